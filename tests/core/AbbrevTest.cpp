#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "core/AbbrevationUtility.h"

using tt::AbbrevationUtility;

namespace {

struct AbbrevCase {
  double n;
  const char* text;
};

// Worked results and edge cases of the money labels.
constexpr AbbrevCase kCases[] = {
    {999, "999"},
    {1000, "1K"},
    {1234, "1.23K"},
    {1999, "2K"},
    {9999, "10K"},
    {12345, "12.3K"},
    {99999, "100K"},
    {123456, "123K"},
    {999999, "1000K"},  // the suffix is chosen before rounding
    {1000000, "1M"},
    {1234567, "1.23M"},
    {10000000, "10M"},
    {12345678, "12.3M"},
    {123456789, "123.5M"},
    {1234567890, "1.2B"},
    {15500000000, "15.5B"},
    {-12345, "-12K"},  // negative numbers get no decimals
    {999999999, "1000M"},
    {10000, "10K"},  // 0 decimals at the exact bounds
    {100000, "100K"},
    {999000, "999K"},
    {1000000.5, "1M"},
    {0, "0"},
    {0.5, "0"},  // halves go to the even neighbour
    {1.5, "2"},
    {2.5, "2"},
    {3.5, "4"},
    {999.5, "1000"},  // below the K threshold before rounding
    {-0.4, "0"},      // never "-0"
    {-2.5, "-2"},
    {-1500, "-2K"},
    {-2500, "-2K"},
    {-999, "-999"},
    {1125, "1.12K"},  // 112.5 hundredths: the even neighbour
    {1375, "1.38K"},
    {10250, "10.2K"},
    {1e12, "1T"},
    {2.5e15, "2.5Qd"},
    {static_cast<double>(INT64_MAX), "9.2Qt"},  // the largest money there is
    {1e21, "1Sx"},
    {1e36, "1Un"},
    {1.5e39, "1500Un"},  // past the last suffix: no exponent
    {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    {std::numeric_limits<double>::infinity(), "Infinity"},
    {-std::numeric_limits<double>::infinity(), "-Infinity"},
};

}  // namespace

TEST(AbbrevationUtility, AbbreviatesEveryCase) {
  for (const AbbrevCase& c : kCases)
    EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(c.n), c.text) << "n = " << c.n;
}

TEST(AbbrevationUtility, RoundsToDigitsWithHalvesToEven) {
  struct Case {
    double value, digits, expected;
  } cases[] = {
      {2.5, 0, 2},         {3.5, 0, 4},      {-2.5, 0, -2},      {-3.5, 0, -4},
      {0.4999, 0, 0},      {1.125, 2, 1.12}, {1.375, 2, 1.38},   {123.456, 1, 123.5},
      {12.3449, 2, 12.34}, {7, 3, 7},        {1234.5, -2, 1200},  // negative digits round to tens,
                                                                  // hundreds...
      {0.125, 2, 0.12},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(AbbrevationUtility::Round(c.value, c.digits), c.expected)
        << c.value << " to " << c.digits << " digits";
}

TEST(AbbrevationUtility, TextOfADoubleIsPlainShortestDecimal) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {{12.3, "12.3"},  {2.0, "2"}, {0.1, "0.1"}, {-7.25, "-7.25"}, {1e21, "1000000000000000000000"},
               {123.5, "123.5"}};
  for (const Case& c : cases) EXPECT_EQ(AbbrevationUtility::ToText(c.v), c.text);
}

TEST(AbbrevationUtility, IgnoresTheSystemLocale) {
  const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
  const std::string before = std::setlocale(LC_ALL, nullptr);
  auto pick = [&]() -> const char* {
    for (const char* n : names)
      if (std::setlocale(LC_ALL, n)) return n;
    return nullptr;
  };
  const char* used = pick();
  if (!used) {
    // None compiled on this machine: make a German one of our own from the locale sources.
    const std::string dir = std::filesystem::temp_directory_path() / ("locales-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    if (std::system(("localedef -i de_DE -f UTF-8 " + dir + "/de_DE.UTF-8 >/dev/null 2>&1").c_str()) == 0) {
      ::setenv("LOCPATH", dir.c_str(), 1);
      used = pick();
    }
  }
  if (!used) GTEST_SKIP() << "no locale with a decimal comma, and none could be made (needs the locales package)";
  const std::string text = AbbrevationUtility::AbbreviateNumber(1234);
  std::setlocale(LC_ALL, before.c_str());
  ::unsetenv("LOCPATH");
  EXPECT_EQ(text, "1.23K") << "under " << used;
}

// The digit writer must give the same text as the general form of Round's result, over every
// magnitude and both signs (the definition: text of Round(n / k, digits) and the suffix).
TEST(AbbrevationUtility, DigitsMatchTheTextOfTheRoundedValue) {
  auto reference = [](double n) {
    const double a = std::fabs(n);
    const int digits = (n > 1e3 && n < 1e4) || (n > 1e6 && n < 1e7) ? 2
                       : (n > 1e4 && n < 1e5) || n > 1e7            ? 1
                                                                    : 0;
    for (auto it = AbbrevationUtility::abbrevations.rbegin(); it != AbbrevationUtility::abbrevations.rend();
         ++it)
      if (a >= it->threshold)
        return AbbrevationUtility::ToText(AbbrevationUtility::Round(n / it->threshold, digits)) +
               std::string(it->suffix);
    return AbbrevationUtility::ToText(AbbrevationUtility::Round(n, 0));
  };
  uint64_t x = 88172645463325252ull;  // xorshift: a fixed spread of mantissas
  for (int e = 0; e < 42; ++e)
    for (int k = 0; k < 200; ++k) {
      x ^= x << 13, x ^= x >> 7, x ^= x << 17;
      const double n = (1.0 + static_cast<double>(x % 1000000) / 1e5) * std::pow(10.0, e);
      ASSERT_EQ(AbbrevationUtility::AbbreviateNumber(n), reference(n)) << n;
      ASSERT_EQ(AbbrevationUtility::AbbreviateNumber(-n), reference(-n)) << -n;
    }
}

// The other two notations: full digits grouped in threes, and scientific from a million on.
TEST(AbbrevationUtility, FullAndScientificNotations) {
  using N = AbbrevationUtility::Notation;
  struct Case {
    double n;
    const char* full;
    const char* scientific;
  } cases[] = {
      {0, "0", "0"},
      {999, "999", "999"},
      {1250, "1,250", "1,250"},
      {2.5, "2", "2"},  // whole dollars, halves to even as in the short form
      {999999.5, "1,000,000", "1,000,000"},
      {1000000, "1,000,000", "1.00e6"},
      {3400000, "3,400,000", "3.40e6"},
      {9995000, "9,995,000", "1.00e7"},  // the mantissa rounds up to 10: one power more
      {1234567890, "1,234,567,890", "1.23e9"},
      {-1234567, "-1,234,567", "-1.23e6"},
      {-999, "-999", "-999"},
      {1e21, "1,000,000,000,000,000,000,000", "1.00e21"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    AbbrevationUtility::SetNotation(N::Full);
    EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(c.n), c.full);
    AbbrevationUtility::SetNotation(N::Scientific);
    EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(c.n), c.scientific);
  }
  // Money labels and signed amounts follow the notation too.
  EXPECT_EQ(AbbrevationUtility::SignedDollars(-3400000), "-$3.40e6 \u25BC");
  AbbrevationUtility::SetNotation(N::Full);
  EXPECT_EQ(AbbrevationUtility::SignedDollars(12345), "+$12,345 \u25B2");
  AbbrevationUtility::SetNotation(N::Short);
  EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(3400000), "3.4M") << "back to the default";
}
