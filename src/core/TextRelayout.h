#pragma once
// A language switch without a restart: texts are built from phrases once, so after the switch
// every text in the world that still shows a phrase of the old language is written again in the
// new one. A text is the phrase itself ("Settings") or the phrase, a space and more ("Day 5",
// "Rate us ★"); texts the game writes from numbers alone are refreshed by their owners.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "services/ILocalization.h"

namespace eng {
class World;
class Text;
}  // namespace eng

namespace tt {

class TextRelayout {
 public:
  // Before the switch: what each phrase reads in the language being left. A language's own
  // name ("LanguageName") is not captured: the language list shows each name in every language.
  void Capture(const ILocalization& loc);
  // After it: rewrites the matching texts of every object, shown or not. Returns how many.
  int Apply(eng::World& world, ILocalization& loc);

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> phraseOf_;  // old text -> phrase
  std::vector<eng::Text*> texts_;
};

}  // namespace tt
