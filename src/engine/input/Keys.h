#pragma once
// Key codes of PlatformEvent::key, independent of any backend: ASCII for printable keys
// (letters lower case), a few control codes, and named codes above the ASCII range.
#include <string_view>

namespace eng::Keys {

inline constexpr int kBackspace = 8;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;  // also a phone's back button
inline constexpr int kSpace = 32;
inline constexpr int kLeft = 0x101;
inline constexpr int kRight = 0x102;
inline constexpr int kUp = 0x103;
inline constexpr int kDown = 0x104;

// The code of a key name as scripts write it: one letter or digit ("B", "s", "7"), or
// "Space", "Enter", "Esc" / "Escape" / "Back", "Backspace", "Left", "Right", "Up", "Down"
// (case-insensitive). 0 for anything else.
int FromName(std::string_view name);

}  // namespace eng::Keys
