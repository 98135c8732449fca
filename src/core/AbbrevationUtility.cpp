#include "core/AbbrevationUtility.h"

#include <charconv>
#include <cmath>

namespace tt {
namespace {

// Nearest whole number, halves to even. Written out rather than left to the FPU's rounding
// mode, so the result never depends on global state.
double RoundHalfEven(double x) {
  double r = std::floor(x);
  const double rest = x - r;  // exact: x and floor(x) are less than one apart
  if (rest > 0.5 || (rest == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
  return r;
}

double PowerOfTen(double digits) {
  static constexpr double kPowers[] = {1, 10, 100, 1000, 10000};
  if (digits >= 0 && digits < 5 && digits == std::floor(digits)) return kPowers[static_cast<int>(digits)];
  return std::pow(10.0, digits);
}

// The text of units / 10^digits for a whole number of units below 1e15 in size. Such a
// decimal has at most 15 significant digits, so it is exactly the shortest text of the double
// units / 10^digits, and writing the digits out directly skips the general conversion.
std::string DecimalText(double units, int digits) {
  const bool negative = units < 0;
  auto u = static_cast<uint64_t>(negative ? -units : units);
  while (digits > 0 && u % 10 == 0) {  // no trailing zeros
    u /= 10;
    --digits;
  }
  char buf[24];
  char* p = buf + sizeof buf;
  if (digits > 0) {
    for (int i = 0; i < digits; ++i) {
      *--p = static_cast<char>('0' + u % 10);
      u /= 10;
    }
    *--p = '.';
  }
  do {
    *--p = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (negative) *--p = '-';  // units is whole and below zero, so never "-0"
  return std::string(p, buf + sizeof buf);
}

// Round(value, digits) as text.
std::string RoundedText(double value, int digits) {
  const double p = PowerOfTen(digits);
  const double units = RoundHalfEven(value * p);
  if (std::fabs(units) < 1e15) return DecimalText(units, digits);
  return AbbrevationUtility::ToText(units / p);
}

int DecimalsFor(double n) {
  if (n > 1e3 && n < 1e4) return 2;
  if (n > 1e4 && n < 1e5) return 1;
  if (n > 1e6 && n < 1e7) return 2;
  if (n > 1e7) return 1;
  return 0;
}

}  // namespace

double AbbrevationUtility::Round(double value, double digits) {
  const double p = PowerOfTen(digits);
  return RoundHalfEven(value * p) / p;
}

std::string AbbrevationUtility::ToText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  value += 0.0;  // -0 reads "0"
  // Fixed notation with the fewest digits that read back as the same double; 330 characters
  // hold the largest double written out in full.
  char buf[330];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  return std::string(buf, res.ptr);
}

std::string AbbrevationUtility::SignedDollars(int64_t amount) {
  if (amount == 0) return "$0";
  // Through double, so the most negative amount has a size too.
  const std::string size = AbbreviateNumber(std::fabs(static_cast<double>(amount)));
  return amount > 0 ? "+$" + size + " \u25B2" : "-$" + size + " \u25BC";
}

std::string AbbrevationUtility::AbbreviateNumber(double number) {
  if (!std::isfinite(number)) return ToText(number);
  const int digits = DecimalsFor(number);
  const double magnitude = std::fabs(number);
  for (auto it = abbrevations.rbegin(); it != abbrevations.rend(); ++it) {
    if (magnitude >= it->threshold) {
      std::string text = RoundedText(number / it->threshold, digits);
      text += it->suffix;
      return text;
    }
  }
  return RoundedText(number, 0);
}

}  // namespace tt
