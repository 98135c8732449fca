/*
 * Checks that the preferred locale is read from the environment, with every variable changed for
 * the test restored afterwards.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "engine/platform/Device.h"

namespace {

// Sets an environment variable for one scope, then puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied because setenv may invalidate getenv's pointer; had_ tells an unset variable from an
    // empty one.
    if (const char* old = getenv(name)) old_ = old, had_ = true;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

}  // namespace

TEST(DeviceLocales, ReadsTheSystemsPreferenceAsLanguageAndCountry) {
  // Cleared because these would take priority over LANG.
  ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), language("LANGUAGE", nullptr);
  ScopedEnv lang("LANG", "de_AT.UTF-8");
  const std::vector<std::string> locales = eng::Device::PreferredLocales();
  ASSERT_FALSE(locales.empty());
  EXPECT_EQ(locales.front(), "de-AT");
}
