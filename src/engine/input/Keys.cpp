/*
 * Turns key names from scripts into key codes: a lone letter or digit becomes its own lower-case
 * ASCII code, and anything else is looked up in a small table of names, ignoring case.
 */
#include "engine/input/Keys.h"

#include <array>
#include <cctype>
#include <utility>

namespace eng::Keys {
namespace {
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}
}  // namespace

int FromName(std::string_view name) {
  // The cast keeps negative chars out of isalnum, which is undefined for them; "B" gives 98, "7"
  // gives 55.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return std::tolower(static_cast<unsigned char>(name[0]));
  static constexpr std::array<std::pair<std::string_view, int>, 10> kNamed{{
      {"Space", kSpace},
      {"Enter", kEnter},
      {"Esc", kEscape},
      {"Escape", kEscape},
      {"Back", kEscape},
      {"Backspace", kBackspace},
      {"Left", kLeft},
      {"Right", kRight},
      {"Up", kUp},
      {"Down", kDown},
  }};
  for (const auto& [n, code] : kNamed)
    if (SameLetters(name, n)) return code;
  return 0;
}

}  // namespace eng::Keys
