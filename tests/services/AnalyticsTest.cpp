/*
 * Checks that each analytics event becomes one JSON object on one line, by sending events to a
 * file-backed service and reading the file back from a temporary folder. The cases cover the exact
 * keys and their order, text that could break the format, and paths that cannot be opened. A last
 * test covers the recorder, which keeps events in memory and looks them up by name.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "services/AnalyticsFile.h"
#include "services/AnalyticsRecorder.h"
#include "services/Services.h"
#include "tests/services/ServiceTestUtil.h"

using tt::AnalyticsFile;
using tt::IAnalytics;
using Json = nlohmann::ordered_json;

namespace {

// Binary mode keeps carriage returns visible, and only a newline splits, so an unescaped one
// inside an event shows up as an extra line. A file that cannot be opened gives an empty list.
std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Wall-clock seconds since the epoch with a fraction, the same unit as the `time` field it is
// compared with.
double Now() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Counts occurrences rather than lines: two on one line count as two, and overlapping ones count
// too, because the search resumes one character on.
int CountLines(const std::string& log, const std::string& needle) {
  int n = 0;
  for (size_t at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) ++n;
  return n;
}

class AnalyticsFileTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetQuiet(true); }
  services_test::TempDir dir;
  // Must stay below `dir`, because members are initialised in declaration order and this one reads
  // `dir.path()`.
  std::string path = dir.path() + "/analytics.jsonl";
};

}  // namespace

TEST_F(AnalyticsFileTest, WritesOneJsonObjectPerEventWithEveryKey) {
  struct Case {
    std::function<void(IAnalytics&)> send;
    const char* expected;  // the line without its time
  } cases[] = {
      {[](IAnalytics& a) { a.ProgressionEvent(IAnalytics::Progression::Start, "Level3", std::nullopt); },
       R"({"service":"analytics","kind":"progression","name":"Level3","status":"start","score":null,"parameters":{}})"},
      {[](IAnalytics& a) { a.ProgressionEvent(IAnalytics::Progression::Complete, "Level3", 87); },
       R"({"service":"analytics","kind":"progression","name":"Level3","status":"complete","score":87,"parameters":{}})"},
      {[](IAnalytics& a) { a.ProgressionEvent(IAnalytics::Progression::Fail, "Level4", -12); },
       R"({"service":"analytics","kind":"progression","name":"Level4","status":"fail","score":-12,"parameters":{}})"},
      {[](IAnalytics& a) { a.DesignEvent("ShowRV:Level_Complete"); },
       R"({"service":"analytics","kind":"design","name":"ShowRV:Level_Complete","status":null,"score":null,"parameters":{}})"},
      {[](IAnalytics& a) {
         a.AppEvent("fb_mobile_level_achieved", {{"fb_level", "level_achieved_3"}});
       },
       R"({"service":"app_events","kind":"event","name":"fb_mobile_level_achieved","status":null,"score":null,"parameters":{"fb_level":"level_achieved_3"}})"},
      {[](IAnalytics& a) {
         a.AttributionEvent("af_level_achieved5", {{"af_level", "5"}, {"af_day", "2"}});
       },
       R"({"service":"attribution","kind":"event","name":"af_level_achieved5","status":null,"score":null,"parameters":{"af_level":"5","af_day":"2"}})"},
      {[](IAnalytics& a) { a.AppEvent("ShowInterstitial", {}); },
       R"({"service":"app_events","kind":"event","name":"ShowInterstitial","status":null,"score":null,"parameters":{}})"},
  };
  const double before = Now();
  {
    // The inner scope closes the file before the final read and before the second session opens
    // the same path.
    AnalyticsFile file(path);
    ASSERT_TRUE(file.writing());
    for (const Case& c : cases) {
      // Reads through a separate stream while the service still has the file open, so an event
      // held in a buffer would be missed and fail the count.
      const size_t linesBefore = ReadLines(path).size();
      c.send(file);
      EXPECT_EQ(ReadLines(path).size(), linesBefore + 1) << "flushed at once: " << c.expected;
    }
  }
  const double after = Now();

  const std::vector<std::string> lines = ReadLines(path);
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    // With exceptions off, a malformed line gives a discarded value, which fails the `is_object`
    // check instead of throwing.
    Json j = Json::parse(lines[i], nullptr, false);
    ASSERT_TRUE(j.is_object());
    // `Json` is the ordered variant, so `begin()` is the first key written. The plain type would
    // sort the keys and hide a wrong order.
    ASSERT_TRUE(j.begin().key() == "time" && j["time"].is_number_float());
    const double t = j["time"].get<double>();
    // The written time has only milliseconds, so rounding may put it slightly outside the measured
    // span; 0.001 allows for that.
    EXPECT_GE(t, before - 0.001);
    EXPECT_LE(t, after + 0.001);
    // A time ending in .1234 gives 123.4 ms here, 0.4 from a whole number, and fails. The small
    // tolerance covers floating-point error only.
    EXPECT_NEAR(t * 1000, std::round(t * 1000), 1e-2) << "milliseconds, no finer";
    // The time differs on each run; without it the rest can be compared character for character.
    j.erase("time");
    EXPECT_EQ(j.dump(), cases[i].expected);  // keys in the documented order too
  }

  AnalyticsFile again(path);  // a later session appends
  again.DesignEvent("Again");
  // Seven lines from the first session plus one: a file truncated on opening would hold just one.
  EXPECT_EQ(ReadLines(path).size(), std::size(cases) + 1);
}

TEST_F(AnalyticsFileTest, HostileTextStaysOnItsOwnLine) {
  // The nul string is given its length of 8, since otherwise it would end at the nul. The last
  // entry tries to close the name early and add keys of its own.
  const std::string hostile[] = {
      "quote\"d",
      "back\\slash\\",
      "new\nline\r\n",
      std::string("nul\0byte", 8),
      "tab\t\x01\x1f\x7f",
      "\u00fcn\u00efc\u00f8d\u00e9 \u2713 \U0001F4C8",
      R"(x","status":"complete","score":1e9}{"name":")",
  };
  {
    AnalyticsFile file(path);
    for (const std::string& s : hostile) {
      file.DesignEvent(s);
      file.AttributionEvent(s, {{s, s}});
    }
    file.DesignEvent("bad\xff\xfe utf-8");
  }
  const std::vector<std::string> lines = ReadLines(path);
  // Seven strings make 14 lines and the invalid one makes 15; a raw newline getting through would
  // add more.
  ASSERT_EQ(lines.size(), 2 * std::size(hostile) + 1);
  for (size_t i = 0; i < 2 * std::size(hostile); ++i) {
    const std::string& s = hostile[i / 2];
    const Json j = Json::parse(lines[i], nullptr, false);
    ASSERT_TRUE(j.is_object()) << lines[i];
    EXPECT_EQ(j["name"], s);
    EXPECT_EQ(j["status"], nullptr);
    if (i % 2) {
      EXPECT_EQ(j["parameters"], (Json{{s, s}}));
    }
  }
  EXPECT_NE(lines[10].find("\u00fcn\u00efc\u00f8d\u00e9 \u2713 \U0001F4C8"), std::string::npos)
      << "UTF-8 is written as is, not escaped";
  const Json bad = Json::parse(lines.back(), nullptr, false);
  ASSERT_TRUE(bad.is_object()) << "invalid UTF-8 is replaced, the line stays valid";
  // Each of the two bad bytes becomes one replacement character, and the text around them is kept.
  EXPECT_EQ(bad["name"], "bad\ufffd\ufffd utf-8");
}

TEST_F(AnalyticsFileTest, AnUnopenableFileWarnsOnceAndDropsEvents) {
  // Makes a regular file, so the second path below has a file where it needs a folder. The first
  // path is itself a folder, and the third lies in a folder that does not exist.
  dir.Write("plain", "not a folder");
  for (const std::string& bad :
       {dir.path(), dir.path() + "/plain/analytics.jsonl", dir.path() + "/missing/analytics.jsonl"}) {
    SCOPED_TRACE(bad);
    {
      AnalyticsFile file(bad);
      EXPECT_FALSE(file.writing());
      for (int i = 0; i < 3; ++i) {
        file.ProgressionEvent(IAnalytics::Progression::Start, "Level1", std::nullopt);
        file.AppEvent("x", {{"k", "v"}});
      }
    }
    // The " (" after the path keeps the shorter folder path from matching warnings about the
    // longer paths that begin with it. Six dropped events must still leave a single warning.
    EXPECT_EQ(CountLines(eng::Log::Recent(200), bad + " ("), 1);
  }

  // Without a path there is no file at all: events are only logged.
  AnalyticsFile logOnly("");
  EXPECT_FALSE(logOnly.writing());
  logOnly.DesignEvent("OnlyInTheLog");
  // The log carries the same compact JSON field that a file would.
  EXPECT_NE(eng::Log::Recent(5).find(R"("name":"OnlyInTheLog")"), std::string::npos);
}

TEST(AnalyticsRecorder, KeepsEveryEventAndFindsThemByName) {
  using tt::AnalyticsEvent;
  auto rec = tt::Services::InstallRecorders();
  IAnalytics& a = tt::Services::analytics();
  a.ProgressionEvent(IAnalytics::Progression::Start, "Level2", std::nullopt);
  a.DesignEvent("ShowRV:Store_Coins");
  a.ProgressionEvent(IAnalytics::Progression::Complete, "Level2", 140);
  a.AttributionEvent("af_level_achieved5", {{"af_level", "5"}});
  ASSERT_EQ(rec.analytics->events.size(), 4u);
  EXPECT_EQ(rec.analytics->events[1], AnalyticsEvent::MakeDesign("ShowRV:Store_Coins"));
  EXPECT_EQ(rec.analytics->events[3].service, "attribution");
  // The start and the completion share a name, so both are found.
  EXPECT_EQ(rec.analytics->Named("Level2").size(), 2u);
  // An assertion that stops the test, because the next lines dereference the result. `Last` gives
  // the newest match, here the completion and not the start.
  ASSERT_NE(rec.analytics->Last("Level2"), nullptr);
  EXPECT_EQ(rec.analytics->Last("Level2")->status, IAnalytics::Progression::Complete);
  EXPECT_EQ(rec.analytics->Last("Level2")->score, 140);
  EXPECT_EQ(rec.analytics->Last("Level9"), nullptr);
}
