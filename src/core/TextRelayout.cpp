#include "core/TextRelayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace tt {

void TextRelayout::Capture(const ILocalization& loc) {
  phraseOf_.clear();
  // The first phrase of a text wins: two phrases that read alike read alike in most languages.
  loc.ForEachPhrase([this](std::string_view phrase, std::string_view text) {
    if (!text.empty() && phrase != "LanguageName") phraseOf_.emplace(std::string(text), std::string(phrase));
  });
}

int TextRelayout::Apply(eng::World& world, ILocalization& loc) {
  int changed = 0;
  texts_.clear();
  for (eng::GameObject* root : world.roots()) root->GetComponentsInChildren(texts_, /*includeInactive=*/true);
  for (eng::Text* t : texts_) {
    const std::string_view s = t->text;
    if (s.empty()) continue;
    if (auto it = phraseOf_.find(s); it != phraseOf_.end()) {
      std::string now = loc.Get(it->second, s);
      if (now != t->text) {
        t->text = std::move(now);
        ++changed;
      }
      continue;
    }
    // The longest phrase that the text starts with, up to a space.
    for (size_t space = s.rfind(' '); space != std::string_view::npos && space > 0;
         space = s.rfind(' ', space - 1)) {
      auto it = phraseOf_.find(s.substr(0, space));
      if (it == phraseOf_.end()) continue;
      std::string now = loc.Get(it->second, s.substr(0, space));
      now.append(s.substr(space));
      if (now != t->text) {
        t->text = std::move(now);
        ++changed;
      }
      break;
    }
  }
  return changed;
}

}  // namespace tt
