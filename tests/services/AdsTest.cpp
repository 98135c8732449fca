/*
 * Drives LocalAds through whole rewarded videos: the load, the overlay with its countdown, and the
 * reports to its handlers. The fixture steps a world at 60 frames a second, the handlers add a
 * line to events for each report, and Take hands over the lines so far and empties the list, so an
 * expectation covers just the time since the last one. Make must come before any use of ads. The
 * last two tests do without the fixture and check the mode names and the call recorder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"
#include "services/AdsMode.h"
#include "services/AdsRecorder.h"
#include "services/LocalAds.h"
#include "services/Services.h"

using tt::AdsMode;
using tt::LocalAds;
using Events = std::vector<std::string>;

namespace {

// A LocalAds in a headless world with a UI system, every report kept as a line of `events`.
class AdsLocal : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetQuiet(true);
    NewWorld();
  }
  // The old world is destroyed before the next is built, so the two never exist at once; assigning
  // make_unique directly would build the new one first. ui is borrowed from the world, so it is
  // cleared with it. ads is left alone, which lets a test take the world away from a running
  // video.
  void NewWorld() {
    ui = nullptr;
    world.reset();
    world = std::make_unique<eng::World>();
    ui = world->AddSystem<eng::UISystem>(*world);
    ui->SetViewport(1080, 1920);
  }
  void Make(AdsMode mode = AdsMode::Available) {
    ads = std::make_unique<LocalAds>(mode);
    tt::IAds::Handlers h;
    h.availabilityChanged = [this](bool on) { events.push_back(on ? "available" : "unavailable"); };
    h.opened = [this] { events.push_back("opened"); };
    h.clicked = [this] { events.push_back("clicked"); };
    h.started = [this] { events.push_back("started"); };
    h.ended = [this] { events.push_back("ended"); };
    h.closed = [this] { events.push_back("closed"); };
    h.rewarded = [this](const std::string& p) { events.push_back("rewarded(" + p + ")"); };
    // The error text is checked here and then dropped, so tests compare only that a failure was
    // reported.
    h.showFailed = [this](const std::string& error) {
      EXPECT_FALSE(error.empty()) << "a failure always says why";
      events.push_back("showFailed");
    };
    ads->SetHandlers(std::move(h));
  }
  // Initialised, with its first video loaded and the reports so far dropped.
  void Ready(AdsMode mode = AdsMode::Available) {
    Make(mode);
    ads->Initialize();
    Run(LocalAds::kLoadSeconds + 0.1);
    events.clear();
  }
  // Rounds to whole frames and counts them, so no error from adding up 1/60 builds up: 0.9 s is 54
  // frames and 1.0 / 60 is one.
  void Run(double seconds) {
    for (long i = std::lround(seconds * 60); i > 0; --i) world->Step(1.0 / 60);
  }
  Events Take() { return std::exchange(events, {}); }

  eng::Text* TextOf(const std::string& name) const {
    eng::GameObject* g = world->Find(name);
    return g ? g->GetComponent<eng::Text>() : nullptr;
  }
  float Progress() const { return world->Find("AdProgress")->GetComponent<eng::Image>()->fillAmount; }
  // Skips objects that are destroyed but not yet freed, so the count drops as soon as an overlay
  // is given up.
  int Overlays() const {
    return static_cast<int>(
        std::count_if(world->roots().begin(), world->roots().end(),
                      [](eng::GameObject* g) { return g->name == "AdOverlay" && !g->destroyed(); }));
  }
  void TapAt(eng::Vec2 design) {
    const eng::Vec2 px = ui->DesignToPixels(design);
    ui->PointerDown(px, 1);
    ui->PointerUp(px, 1);
  }
  // A failed ASSERT leaves only this helper; the calling test goes on without the tap.
  void Tap(const std::string& widget) {
    eng::WidgetInfo w;
    ASSERT_TRUE(ui->FindWidget(widget, w)) << widget;
    ASSERT_TRUE(w.visible) << widget;
    TapAt({w.x + w.w / 2, w.y + w.h / 2});
  }

  std::unique_ptr<eng::World> world;
  eng::UISystem* ui = nullptr;
  std::unique_ptr<LocalAds> ads;
  Events events;
};

}  // namespace

TEST_F(AdsLocal, LoadsOnceOnTheUnscaledClock) {
  Make();
  world->time.timeScale = 0;  // a paused game must not hold the load back
  ads->ShowRewarded("Level_Complete");
  EXPECT_EQ(Take(), Events{"showFailed"}) << "nothing is loaded before Initialize";

  ads->Initialize();
  Run(0.9);
  EXPECT_EQ(Take(), Events{});
  EXPECT_FALSE(ads->IsRewardedAvailable());
  Run(0.2);
  EXPECT_EQ(Take(), Events{"available"});
  EXPECT_TRUE(ads->IsRewardedAvailable());

  ads->Initialize();  // a second start changes nothing
  Run(3);
  EXPECT_EQ(Take(), Events{});
}

TEST_F(AdsLocal, AFullVideoCountsDownOnUnscaledTimeThenRewardsClosesAndReloads) {
  Ready();
  world->RegisterScene(1, "Next", [](eng::World&) {});
  ads->ShowRewarded("Level_Complete");
  // The extra parentheses keep the macro from splitting the list at its commas. The loaded video
  // counts as used before the overlay opens, hence unavailable comes first.
  EXPECT_EQ(Take(), (Events{"unavailable", "opened", "started"}));
  EXPECT_FALSE(ads->IsRewardedAvailable());
  world->time.timeScale = 0;  // what the game does while a video shows

  ASSERT_EQ(Overlays(), 1);
  ASSERT_NE(TextOf("AdTitle"), nullptr);
  EXPECT_EQ(TextOf("AdTitle")->text, "Sponsored video");
  std::vector<eng::WidgetInfo> widgets;
  ui->ListWidgets(widgets);
  EXPECT_TRUE(std::none_of(widgets.begin(), widgets.end(), [](const eng::WidgetInfo& w) {
    return w.canvas == "AdOverlay" && w.text.find("Level_Complete") != std::string::npos;
  })) << "the placement id is for the log, not the player";
  EXPECT_EQ(TextOf("AdCountdown")->text, "5");
  EXPECT_FLOAT_EQ(Progress(), 0);

  ads->ShowRewarded("Store_Coins");  // refused: one video at a time
  EXPECT_EQ(Take(), Events{"showFailed"});
  EXPECT_EQ(Overlays(), 1);
  world->LoadScene(1);  // the overlay outlives the scene
  ASSERT_EQ(Overlays(), 1);

  Run(2.5);
  EXPECT_EQ(TextOf("AdCountdown")->text, "3");
  EXPECT_NEAR(Progress(), 0.5f, 0.02f);
  Run(2.4);
  EXPECT_EQ(Take(), Events{});
  EXPECT_TRUE(ads->showing());
  Run(0.2);
  EXPECT_EQ(Take(), (Events{"ended", "rewarded(Level_Complete)", "closed"}));
  EXPECT_EQ(Overlays(), 0);
  EXPECT_FALSE(ads->showing());

  // The reload takes about a second from the close at 5 s: it is not done at 5.9 s and is done by
  // 6.2 s.
  Run(0.8);
  EXPECT_EQ(Take(), Events{});
  Run(0.3);
  EXPECT_EQ(Take(), Events{"available"});
}

TEST_F(AdsLocal, TheOverlayTakesEveryTapAndItsCloseButtonEndsWithoutReward) {
  Ready();
  int gameTaps = 0;
  eng::Canvas* game = eng::ui::MakeCanvas(*world, "GameCanvas", 1000);
  // The button fills its canvas, so a tap that the overlay lets through would be counted.
  eng::ui::MakeButton(game->gameObject(), "GameButton", eng::ui::Place::Fill(), "PLAY", {},
                      [&] { ++gameTaps; });
  ads->ShowRewarded("Store_Coins");
  Take();
  Run(1);

  for (eng::Vec2 p : {eng::Vec2{540, 1800}, eng::Vec2{30, 960}, eng::Vec2{540, 700}}) TapAt(p);
  Tap("AdLearnMore");
  EXPECT_EQ(gameTaps, 0) << "taps under the overlay reach the game";
  EXPECT_EQ(Take(), Events{"clicked"});
  EXPECT_TRUE(ads->showing());

  Tap("AdCloseButton");
  EXPECT_EQ(Take(), Events{"closed"});
  EXPECT_EQ(Overlays(), 0);
  Run(6);  // the closed video never rewards later
  EXPECT_EQ(Take(), Events{"available"});
  TapAt({540, 960});
  // The button does work once the overlay is gone, so the zero above was the overlay's doing.
  EXPECT_EQ(gameTaps, 1);
}

TEST_F(AdsLocal, EveryModeAnswersEveryRequest) {
  struct Step {
    double seconds;
    Events expected;  // reported during these seconds
  };
  // One mode from load to request and on through the spans in later, which follow each other; an
  // empty list means silence. Abandon closes its video between 1.4 and 1.6 s, with no ended or
  // rewarded. Fail opens nothing and reports a frame after the call, not from inside it.
  struct Case {
    AdsMode mode;
    Events loaded;  // after Initialize and a second
    Events atOnce;  // from inside ShowRewarded
    bool overlay;
    std::vector<Step> later;
  } cases[] = {
      {AdsMode::Unavailable, {"unavailable"}, {"showFailed"}, false, {{6, {}}}},
      {AdsMode::Abandon,
       {"available"},
       {"unavailable", "opened", "started"},
       true,
       {{1.4, {}}, {0.2, {"closed"}}, {1.0, {"available"}}, {4, {}}}},
      {AdsMode::Fail,
       {"available"},
       {"unavailable"},
       false,
       {{1.0 / 60, {"showFailed"}}, {1.05, {"available"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(tt::AdsModeName(c.mode));
    NewWorld();
    Make(c.mode);
    ads->Initialize();
    Run(1.1);
    EXPECT_EQ(Take(), c.loaded);
    ads->ShowRewarded("Level_Fail");
    EXPECT_EQ(Take(), c.atOnce);
    EXPECT_EQ(Overlays(), c.overlay ? 1 : 0);
    // Stops the game clock, so the reports below have to come on unscaled time.
    world->time.timeScale = 0;
    for (const Step& s : c.later) {
      Run(s.seconds);
      EXPECT_EQ(Take(), s.expected) << "within " << s.seconds << " s";
    }
    EXPECT_FALSE(ads->showing());
    EXPECT_EQ(Overlays(), 0);
    EXPECT_EQ(ads->IsRewardedAvailable(), c.mode != AdsMode::Unavailable);
  }
}

TEST_F(AdsLocal, TeardownNeverLeavesARequestUnansweredNorCallsADeadService) {
  // The world goes while a video shows: the request is still answered, without a reward.
  Ready();
  ads->ShowRewarded("Welcome_Back");
  Take();
  Run(2);
  // The service outlives the world here. The report must come during this call, as no frame runs
  // before it is checked.
  NewWorld();
  EXPECT_EQ(Take(), Events{"closed"});
  EXPECT_FALSE(ads->showing());

  // The reload was lost with that world; the next request starts it over.
  ads->ShowRewarded("Welcome_Back");
  EXPECT_EQ(Take(), Events{"showFailed"});
  Run(1.1);
  EXPECT_EQ(Take(), Events{"available"});

  // The service goes while a video shows, or while a video loads: nothing calls it back.
  ads->ShowRewarded("Welcome_Back");
  ads.reset();
  Run(1.0 / 60);
  EXPECT_EQ(Overlays(), 0) << "its overlay goes with it";
  // Runs past the end of the 5 s video, where a timer still holding the dead service would go off.
  Run(6);
  Make();
  ads->Initialize();
  // The service goes with its first load still pending; the 2 s after this cover the moment when
  // it would have finished.
  ads.reset();
  Run(2);
}

TEST_F(AdsLocal, WithoutAWorldItLoadsAtOnceAndRefusesToShow) {
  ui = nullptr;
  world.reset();
  ASSERT_FALSE(eng::World::HasCurrent());
  Make();
  // With no world there are no frames to wait for, so the load completes inside the call.
  ads->Initialize();
  EXPECT_EQ(Take(), Events{"available"});
  ads->ShowRewarded("Level_Complete");
  EXPECT_EQ(Take(), Events{"showFailed"});
  EXPECT_TRUE(ads->IsRewardedAvailable()) << "a refused request uses up no video";
}

TEST_F(AdsLocal, ComingBackFromTheBackgroundDoesNotSkipTheVideo) {
  Ready();
  ads->ShowRewarded("All_In");
  Take();
  Run(1);
  ads->OnApplicationPause(true);
  world->SetApplicationPaused(true);
  // Has to run while paused: if it counted, 60 s would use up the 5 s video at once. The countdown
  // then stands at 4, as one second was watched, and 4 s more finish it.
  world->Step(60);  // the first frame back spans a minute away
  ads->OnApplicationPause(false);
  world->SetApplicationPaused(false);
  EXPECT_EQ(Take(), Events{});
  ASSERT_TRUE(ads->showing());
  EXPECT_EQ(TextOf("AdCountdown")->text, "4");
  Run(4);
  EXPECT_EQ(Take(), (Events{"ended", "rewarded(All_In)", "closed"}));
}


TEST(AdsMode, ParsesExactlyTheFourNames) {
  struct Case {
    const char* text;
    bool ok;
    AdsMode mode;
  } cases[] = {
      {"available", true, AdsMode::Available},
      {"unavailable", true, AdsMode::Unavailable},
      {"abandon", true, AdsMode::Abandon},
      {"fail", true, AdsMode::Fail},
      {"Fail", false, {}},
      {"fail ", false, {}},
      {"", false, {}},
      {"avail", false, {}},
  };
  for (const Case& c : cases) {
    // Starts from a known value, so a refused text can be seen to leave it alone. The mode column
    // is not read for those rows.
    AdsMode out = AdsMode::Abandon;
    EXPECT_EQ(tt::ParseAdsMode(c.text, out), c.ok) << c.text;
    EXPECT_EQ(out, c.ok ? c.mode : AdsMode::Abandon) << c.text << ": untouched unless parsed";
    if (c.ok) {
      EXPECT_STREQ(tt::AdsModeName(c.mode), c.text);
    }
  }
}

// Calls made on the service are only written down, while the Raise methods play the provider's
// part: they run the handlers and also change what IsRewardedAvailable returns.
TEST(AdsRecorder, RecordsCallsAndRaisesWhatTheTestSays) {
  auto rec = tt::Services::InstallRecorders();
  tt::IAds& ads = tt::Services::ads();
  Events events;
  tt::IAds::Handlers h;
  h.availabilityChanged = [&](bool on) { events.push_back(on ? "available" : "unavailable"); };
  h.opened = [&] { events.push_back("opened"); };
  h.started = [&] { events.push_back("started"); };
  h.ended = [&] { events.push_back("ended"); };
  h.rewarded = [&](const std::string& p) { events.push_back("rewarded(" + p + ")"); };
  h.closed = [&] { events.push_back("closed"); };
  h.showFailed = [&](const std::string& e) { events.push_back("showFailed(" + e + ")"); };
  ads.SetHandlers(std::move(h));

  ads.Initialize();
  EXPECT_FALSE(ads.IsRewardedAvailable());
  rec.ads->RaiseAvailability(true);
  EXPECT_TRUE(ads.IsRewardedAvailable());
  ads.ShowRewarded("Level_Complete");
  ads.OnApplicationPause(true);
  ads.OnApplicationPause(false);
  EXPECT_EQ(events, Events{"available"}) << "a call alone raises nothing";
  // Plays a whole video in one call: six reports, from unavailable to closed.
  rec.ads->RaiseFullShow("Level_Complete");
  rec.ads->RaiseShowFailed("no fill");
  rec.ads->RaiseClicked();  // no handler set: nothing happens
  EXPECT_FALSE(ads.IsRewardedAvailable());
  EXPECT_EQ(events, (Events{"available", "unavailable", "opened", "started", "ended",
                            "rewarded(Level_Complete)", "closed", "showFailed(no fill)"}));
  // The Raise methods leave no entry here, and the pause flag is written as 1 or 0.
  EXPECT_EQ(rec.ads->calls, (Events{"Initialize", "ShowRewarded(Level_Complete)", "OnApplicationPause(1)",
                                    "OnApplicationPause(0)"}));
}
