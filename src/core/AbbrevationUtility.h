#pragma once
// Short texts for amounts: 12345 -> "12.3K", 1234567890 -> "1.2B". Every money, price, profit,
// rent and reward label goes through AbbreviateNumber, often every frame, so it allocates
// nothing beyond the returned string and makes no locale or stream calls.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tt {

class AbbrevationUtility {
 public:
  struct Abbrevation {
    double threshold;
    std::string_view suffix;
  };
  // Thresholds and their suffixes, ascending.
  static constexpr std::array<Abbrevation, 12> abbrevations{{
      {1e3, "K"},
      {1e6, "M"},
      {1e9, "B"},
      {1e12, "T"},
      {1e15, "Qd"},
      {1e18, "Qt"},
      {1e21, "Sx"},
      {1e24, "Sp"},
      {1e27, "Oc"},
      {1e30, "No"},
      {1e33, "De"},
      {1e36, "Un"},
  }};

  // How amounts are written, the player's choice: Short (the default, below), Full digits
  // with grouping ("1,250", "3,400,000") or Scientific from a million on ("3.40e6"; grouped
  // digits below). One setting for every label, so it lives here with the formatting.
  enum class Notation { Short, Full, Scientific };
  static void SetNotation(Notation n) { notation_ = n; }
  static Notation notation() { return notation_; }

  // The text of `number` in the current notation. Short:: a rounded mantissa and the suffix of the largest threshold
  // not above |number| (chosen before rounding, so 999999 is "1000K"), or the number itself
  // rounded to a whole below 1000. Decimals: 2 in (1e3, 1e4) and (1e6, 1e7), 1 in (1e4, 1e5)
  // and above 1e7, else 0 (negative numbers always 0). NaN and infinities read "NaN",
  // "Infinity" and "-Infinity".
  static std::string AbbreviateNumber(double number);
  // Whole digits with a ',' between groups of three: 1234567 -> "1,234,567".
  static std::string Grouped(double number);
  // Two decimals of the mantissa and the power of ten: 3400000 -> "3.40e6".
  static std::string Scientific(double number);
  // A gain or a loss in dollars, told apart without colour: "+$35 ▲", "-$1.2K ▼", "$0".
  static std::string SignedDollars(int64_t amount);
  // `value` rounded to `digits` decimal places, an exact half going to the even neighbour
  // (of value * 10^digits).
  static double Round(double value, double digits);
  // The text of a double: plain decimal digits, no exponent, no group separators, no trailing
  // zeros, '.' as the decimal mark, whatever the system locale (one text on every device).
  static std::string ToText(double value);

 private:
  static inline Notation notation_ = Notation::Short;
  static std::string Short(double number);
};

}  // namespace tt
