#pragma once
// Text forms of money and bitcoin in the preference store, read defensively: a save may hold
// whatever an old version, a crash or a curious player left there.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tt::SaveCodec {

// Plain decimal digits with a leading '-' when negative.
std::string FormatMoney(int64_t value);
// The whole text must be a decimal int64 (surrounding spaces allowed); nullopt otherwise,
// also on overflow.
std::optional<int64_t> ParseMoney(std::string_view text);

// Invariant form: a dot, up to 15 significant digits, no exponent at ordinary magnitudes,
// no trailing zeros. Non-finite values are written as 0.
std::string FormatBitcoin(double value);
// Accepts a dot or a comma as the decimal mark (saves written under another locale);
// nullopt for anything else, and for non-finite results.
std::optional<double> ParseBitcoin(std::string_view text);

// a + b, held at the int64 limits instead of wrapping.
int64_t SaturatingAdd(int64_t a, int64_t b);

}  // namespace tt::SaveCodec
