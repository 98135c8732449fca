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
  switch (notation_) {
    case Notation::Short:
      return Short(number);
    case Notation::Full:
      return Grouped(number);
    case Notation::Scientific:
      return std::fabs(number) >= 1e6 ? Scientific(number) : Grouped(number);
  }
  return Short(number);
}

std::string AbbrevationUtility::Grouped(double number) {
  if (!std::isfinite(number)) return ToText(number);
  const std::string digits = RoundedText(number, 0);
  const size_t first = digits[0] == '-' ? 1 : 0;
  const size_t n = digits.size() - first;
  std::string out;
  out.reserve(digits.size() + n / 3);
  out.append(digits, 0, first);
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[first + i];
  }
  return out;
}

std::string AbbrevationUtility::Scientific(double number) {
  if (!std::isfinite(number)) return ToText(number);
  const double whole = RoundHalfEven(std::fabs(number));
  if (whole < 100) return Grouped(number);  // no three digits to show
  int exponent = 0;
  uint64_t hundreds = 0;  // the mantissa's three digits, 100 to 999
  if (whole < 9e15) {
    // Whole dollars: the digits by integer arithmetic, so 9,995,000 rounds as written (to 1.00e7).
    const auto u = static_cast<uint64_t>(whole);
    int digits = 0;
    for (uint64_t v = u; v > 0; v /= 10) ++digits;
    exponent = digits - 1;
    uint64_t div = 1;  // what lies below the three digits shown
    for (int i = 3; i < digits; ++i) div *= 10;
    hundreds = u / div;
    const uint64_t rest = u % div;
    if (rest * 2 > div || (rest * 2 == div && hundreds % 2 == 1)) ++hundreds;
  } else {
    exponent = static_cast<int>(std::floor(std::log10(whole)));
    hundreds = static_cast<uint64_t>(RoundHalfEven(whole / std::pow(10.0, exponent - 2)));
  }
  if (hundreds >= 1000) {  // 9.995 rounds up to 10.00: one power more instead
    hundreds /= 10;
    ++exponent;
  }
  std::string out = number < 0 ? "-" : "";
  out += static_cast<char>('0' + hundreds / 100);
  out += '.';
  out += static_cast<char>('0' + hundreds / 10 % 10);
  out += static_cast<char>('0' + hundreds % 10);
  out += 'e';
  out += std::to_string(exponent);
  return out;
}

std::string AbbrevationUtility::Short(double number) {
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
