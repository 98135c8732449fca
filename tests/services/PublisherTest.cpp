/*
 * Checks the publisher's start-up, its callbacks and its desktop answers, along with the privacy
 * address read from the configuration. The fixture wires counters to the callbacks before a test
 * calls Initialize, so the loaded report raised during that call is caught. With a World present
 * the ready callback waits for Step; without one it runs inside Initialize. The recorder test
 * instead raises ready by hand and compares the recorded calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/LocalPublisher.h"
#include "services/PublisherRecorder.h"
#include "services/ServiceConfig.h"
#include "services/Services.h"
#include "tests/services/ServiceTestUtil.h"

using tt::LocalPublisher;

namespace {

// A local publisher with every notification counted.
class PublisherLocal : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetQuiet(true);
    Wire(*pub);
  }
  // The callbacks capture the fixture, so several publishers wired in one test add to the same
  // counters.
  void Wire(tt::IPublisher& p) {
    p.onLoaded = [this](bool ok, std::string err) {
      loaded.push_back(ok);
      errors.push_back(err);
    };
    p.onReady = [this] { ++ready; };
    p.onShowPrivacyScreen = [this] { ++privacyScreens; };
  }
  std::unique_ptr<LocalPublisher> pub = std::make_unique<LocalPublisher>("https://studio.example/privacy");
  std::vector<bool> loaded;
  std::vector<std::string> errors;
  int ready = 0, privacyScreens = 0;
};

}  // namespace

TEST_F(PublisherLocal, LoadsAtOnceAndIsReadyAfterAShortUnscaledDelay) {
  eng::World world;
  world.time.timeScale = 0;  // the ready call runs on real time
  pub->Initialize();
  EXPECT_EQ(loaded, std::vector<bool>{true});
  EXPECT_EQ(errors, std::vector<std::string>{""});
  EXPECT_EQ(ready, 0);
  // Ready has not come at 0.25 seconds but has by 0.25 + 0.05 = 0.30, so the delay ends between
  // the two.
  world.Step(0.25);
  EXPECT_EQ(ready, 0);
  EXPECT_FALSE(pub->ready());
  world.Step(0.05);
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(pub->ready());

  // Called after ready and followed by a whole second of steps, so a repeated loaded report or a
  // newly scheduled ready would raise the counts.
  pub->Initialize();  // a second start changes nothing
  world.Step(1);
  EXPECT_EQ(loaded.size(), 1u);
  EXPECT_EQ(ready, 1);
}

TEST_F(PublisherLocal, ReadyAtOnceWithoutAWorldAndNeverAfterItIsGone) {
  // The test depends on no World being left alive by earlier tests; otherwise ready would be
  // delayed instead of immediate.
  ASSERT_FALSE(eng::World::HasCurrent());
  pub->Initialize();
  EXPECT_EQ(ready, 1);

  eng::World world;
  auto other = std::make_unique<LocalPublisher>("");
  Wire(*other);
  other->Initialize();
  // Destroyed while its ready call is still waiting in the World. The count is already 1 from the
  // first publisher, so a late call would make it 2.
  other.reset();
  world.Step(1);
  EXPECT_EQ(ready, 1);
}

TEST_F(PublisherLocal, DesktopAnswers) {
  EXPECT_FALSE(pub->TrackingAuthorizationRequired());
  pub->RequestTrackingAuthorization();  // nothing to ask: no callback, no crash
  EXPECT_EQ(privacyScreens, 0);
  pub->OpenPrivacySettings();
  EXPECT_EQ(privacyScreens, 1);
  EXPECT_EQ(pub->PrivacyPolicyUrl(), "https://studio.example/privacy");
  pub->LevelCompleted(4);
  pub->LevelFailed(5);
  // Initialize was not called here, so any loaded report would have come from the other calls.
  EXPECT_EQ(loaded.size(), 0u);
}

TEST(PublisherConfig, ReadsThePrivacyPolicyUrl) {
  eng::Log::SetQuiet(true);
  const tt::ServiceConfig shipped = tt::ServiceConfig::Load(std::string(TT_ASSET_DIR) + "/config.json");
  // Searching backwards from position 0 can match just at the start, which makes this a prefix
  // test.
  EXPECT_EQ(shipped.privacyPolicyUrl.rfind("https://", 0), 0u) << shipped.privacyPolicyUrl;

  services_test::TempDir dir;
  // One file is cut off, one has a number where text belongs, and a third name has no file; each
  // must load as an empty address.
  dir.Write("broken.json", R"({"privacyPolicyUrl": )");
  dir.Write("wrong.json", R"({"privacyPolicyUrl": 7})");
  for (const char* name : {"broken.json", "wrong.json", "missing.json"})
    EXPECT_EQ(tt::ServiceConfig::Load(dir.path() + "/" + name).privacyPolicyUrl, "") << name;
}

TEST(PublisherRecorder, RecordsCallsAndRaisesWhatTheTestSays) {
  auto rec = tt::Services::InstallRecorders();
  int ready = 0, screens = 0;
  tt::IPublisher& p = tt::Services::publisher();
  p.onReady = [&] { ++ready; };
  p.onShowPrivacyScreen = [&] { ++screens; };
  rec.publisher->trackingRequired = true;
  p.Initialize();
  EXPECT_EQ(ready, 0);  // only when the test says
  rec.publisher->RaiseReady();
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(p.TrackingAuthorizationRequired());
  p.RequestTrackingAuthorization();
  p.LevelCompleted(3);
  p.LevelFailed(4);
  p.OpenPrivacySettings();
  // Unlike ready, the privacy screen callback is raised by the recorder during the call itself.
  EXPECT_EQ(screens, 1);
  EXPECT_EQ(
      rec.publisher->calls,
      (std::vector<std::string>{"Initialize", "TrackingAuthorizationRequired", "RequestTrackingAuthorization",
                                "LevelCompleted(3)", "LevelFailed(4)", "OpenPrivacySettings"}));
}
