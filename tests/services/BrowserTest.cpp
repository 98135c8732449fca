/*
 * Checks which addresses a browser service passes on and what it answers. The local one takes an
 * opener callback, so the test sees each address that gets through and chooses the opener's
 * result. The recorder is reached through `Services` and logs calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "services/BrowserRecorder.h"
#include "services/LocalBrowser.h"
#include "services/Services.h"

TEST(BrowserLocal, OpensOnlyWebAddresses) {
  eng::Log::SetQuiet(true);
  std::vector<std::string> opened;
  // Captured by reference, so changing it later changes the opener's answer.
  bool systemOpens = true;
  tt::LocalBrowser browser([&](const std::string& url) {
    opened.push_back(url);
    return systemOpens;
  });
  struct Case {
    const char* url;
    bool web;
  } cases[] = {
      {"https://studio.example/privacy", true},
      {"http://studio.example", true},
      {"HTTPS://STUDIO.EXAMPLE", true},
      {"https://", false},  // nothing after the scheme
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"httpx://studio.example", false},
      {"studio.example/privacy", false},
      {" https://studio.example", false},
  };
  for (const Case& c : cases) {
    opened.clear();
    // The scheme is matched without regard to case, but a leading space is not trimmed away.
    EXPECT_EQ(browser.OpenUrl(c.url), c.web) << c.url;
    EXPECT_EQ(opened.size(), c.web ? 1u : 0u) << c.url << ": only web addresses reach the system";
  }
  systemOpens = false;  // the system had nothing to open it with
  EXPECT_FALSE(browser.OpenUrl("https://studio.example"));
}

TEST(BrowserRecorder, RecordsEveryAddress) {
  auto rec = tt::Services::InstallRecorders();
  EXPECT_TRUE(tt::Services::browser().OpenUrl("https://a.example"));
  EXPECT_FALSE(tt::Services::browser().OpenUrl("file:///x"));
  // Makes even a web address fail.
  rec.browser->opens = false;
  EXPECT_FALSE(tt::Services::browser().OpenUrl("https://b.example"));
  // Refused addresses are logged as well.
  EXPECT_EQ(rec.browser->calls, (std::vector<std::string>{"OpenUrl(https://a.example)", "OpenUrl(file:///x)",
                                                          "OpenUrl(https://b.example)"}));
}
