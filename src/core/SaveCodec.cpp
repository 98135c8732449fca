/*
 * Converts amounts to text and back without depending on the locale. Both parsers trim the ends
 * and then demand that the number fill the rest, so damaged text yields nullopt rather than a
 * partial value.
 */
#include "core/SaveCodec.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace tt::SaveCodec {
namespace {
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}
}  // namespace

std::string FormatMoney(int64_t value) { return fmt::format("{}", value); }

std::optional<int64_t> ParseMoney(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // For "12a" parsing stops at the 'a', short of the end, so the text is refused instead of read
  // as 12.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::string FormatBitcoin(double value) {
  if (!std::isfinite(value)) return "0";
  // %.15g keeps 15 significant digits and drops trailing zeros; fmt never uses the locale here.
  std::string s = fmt::format("{:.15g}", value);
  // Negative zero would print with a sign, so it is stored as plain zero.
  return s == "-0" ? "0" : s;
}

std::optional<double> ParseBitcoin(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  std::string s(text);
  // One comma and no dot: a decimal comma from another locale.
  size_t comma = s.find(','), dot = s.find('.');
  if (comma != std::string::npos) {
    // "1,5" becomes 1.5, but "1,234.5" and "1,2,3" are refused because the comma may be a group
    // separator.
    if (dot != std::string::npos || s.find(',', comma + 1) != std::string::npos) return std::nullopt;
    s[comma] = '.';
  }
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also accepts "inf" and "nan", hence the finite check.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t r;
  // A sum overflows only when both operands have the same sign, so the sign of b tells which limit
  // was crossed.
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return r;
}

}  // namespace tt::SaveCodec
