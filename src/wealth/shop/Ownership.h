#pragma once
// Ownership strings: one character per catalogue position, '1' owned, anything else not owned;
// plus one selection key per category (<key> + "selected") holding the position in use.
#include <string>

namespace tt {

struct Consts {
  static constexpr const char* HOUSE = "house";
  static constexpr const char* CAR = "car";
  static constexpr const char* PLANE = "plane";
  static constexpr const char* BOAT = "boat";
  static constexpr const char* REALESTATE = "realestate";
  static constexpr const char* PC = "pc";
  static constexpr const char* CHAR = "char";
  static constexpr const char* SELECTED = "selected";

  // Kinds of income the dashboard reports; 0 to 2 are also dashboard list positions.
  enum class RentableItemType : int { RealEstate = 0, Ship = 1, Plane = 2, Bitcoin = 3, None = 4 };
};

namespace ownership {

// Position p is owned. Positions beyond the string's end are not (a string shortened by hand
// reads as "nothing owned there" rather than out of bounds).
inline bool IsOwned(const std::string& s, int p) {
  return p >= 0 && static_cast<size_t>(p) < s.size() && s[static_cast<size_t>(p)] == '1';
}

// The string with position p owned; a string too short for p is first padded with '0'.
inline std::string WithOwned(std::string s, int p) {
  if (p < 0) return s;
  if (s.size() <= static_cast<size_t>(p)) s.resize(static_cast<size_t>(p) + 1, '0');
  s[static_cast<size_t>(p)] = '1';
  return s;
}

// A fresh string of n positions, the first one owned when firstOwned.
inline std::string Fresh(size_t n, bool firstOwned) {
  std::string s(n, '0');
  if (firstOwned && n > 0) s[0] = '1';
  return s;
}

inline std::string SelectionKey(const std::string& key) { return key + Consts::SELECTED; }

}  // namespace ownership
}  // namespace tt
