// The game core: money and bitcoin in the store, the load of every scene, the week, play,
// settings and review, with recorders in place of the outside services.
#include <gtest/gtest.h>

#include "core/GamePrefs.h"
#include "core/HapticsManager.h"
#include "core/Loader.h"
#include "core/SaveCodec.h"
#include "core/TradeLevel.h"
#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"
#include "scenes/PersistentUI.h"
#include "services/BrowserRecorder.h"
#include "services/HapticsRecorder.h"
#include "services/ReviewRecorder.h"
#include "services/Services.h"

using namespace tt;

namespace {
// Frame counts below become time through this step: 70 frames are about 1.17 s, 150 are 2.5 s.
constexpr double kFrame = 1.0 / 60;

// Counts the calls that reach StartGame, so a test can tell whether PlayGame got through to the
// trade level or was stopped on the way.
struct FakeTrade : TradeLevel {
  int starts = 0;
  void StartGame() override { ++starts; }
};

// The store is declared before the world, so the world and its components are destroyed first.
// TearDown runs before either goes, which means the prefs are already uninstalled when the
// components die.
struct CoreFixture : ::testing::Test {
  eng::PrefStore store;
  eng::World w;
  Services::Recorders rec{};
  // Both pointers are filled by the builder of scene 0 and stay null until Boot() has run. The
  // world owns the objects.
  UIManager* um = nullptr;
  HapticsManager* hm = nullptr;

  void SetUp() override {
    eng::Log::SetQuiet(true);
    store.OpenInMemory();
    InstallPrefs(&store);
    rec = Services::InstallRecorders();
    w.AddSystem<eng::UISystem>();
    w.AddSystem<eng::TweenManager>();
    // The UIManager must exist before the layout is built, because the layout is handed a pointer
    // to it. Tests go on using um and hm after loading other scenes, so they rely on these objects
    // outliving a scene change.
    w.RegisterScene(0, "None", [this](eng::World& wr) {
      hm = wr.Create("HapticsManager")->AddComponent<HapticsManager>();
      eng::Canvas* c = eng::ui::MakeCanvas(wr, "UIManager");
      um = c->gameObject()->AddComponent<UIManager>();
      um->ui = BuildPersistentLayout(c->gameObject(), 1, um);
    });
    w.RegisterScene(1, "Gameplay", [](eng::World& wr) { wr.Create("desk"); });
    w.RegisterScene(17, "ChooseCharacter", [](eng::World& wr) { wr.Create("stage"); });
  }
  void TearDown() override {
    // The pointer is static and the play test aims it at a local object that is gone by now, so
    // leaving it set would hand a dangling pointer to the next test.
    TradeLevel::current = nullptr;
    InstallPrefs(nullptr);
  }
  void Boot() { w.LoadScene(0); }
  int Requests() const { return Count("RequestReviewFlow"); }
  int Launches() const { return Count("LaunchReviewFlow"); }
  // Matches by prefix: rfind with position 0 can only find the text at the very start, so a
  // recorded call with more text after its name still counts.
  int Count(const std::string& prefix) const {
    int n = 0;
    for (auto& c : rec.review->calls) n += c.rfind(prefix, 0) == 0;
    return n;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w.Step(kFrame);
  }
  // SelectScene, then long enough for the fade-out, load and fade-in.
  void Go(int scene) {
    um->SelectScene(scene);
    Frames(70);
  }
};
}  // namespace

TEST_F(CoreFixture, FreshInstallLoadsTheFloorsAndDefaults) {
  Boot();
  Go(1);
  EXPECT_EQ(um->level, 1);
  EXPECT_EQ(um->weekDay, 1);
  EXPECT_EQ(um->myBTC, 0);
  EXPECT_EQ(um->longMoney, 100);
  EXPECT_EQ(um->ui.moneyText->text, "$100");
  EXPECT_EQ(um->ui.btcAmount->text, "0.00");
  EXPECT_EQ(um->ui.levelText->text, "Day 1");
  EXPECT_FALSE(store.HasKey("longmoney")) << "the floor reaches the store with the next write, not at load";
}

TEST_F(CoreFixture, StoredMoneyTextsLoadSafely) {
  // Text that is no whole number in range loads as the floor of 100, and so do amounts below it.
  // Spaces around a number are accepted, and the largest int64 passes untouched while a 20-digit
  // number does not.
  struct Case {
    const char* stored;
    int64_t loaded;
  } cases[] = {{"99", 100},   {"100", 100}, {"-5000", 100}, {"12abc", 100}, {"", 100},
               {" 2500 ", 2500}, {"9223372036854775807", INT64_MAX}, {"99999999999999999999", 100}};
  Boot();
  for (auto& c : cases) {
    store.SetString("longmoney", c.stored);
    Go(1);
    EXPECT_EQ(um->longMoney, c.loaded) << "\"" << c.stored << "\"";
  }
}

// Absurd saves (hand edits, old versions) are brought into range as they are read, so the
// sums made from them later cannot overflow.
TEST_F(CoreFixture, AbsurdStoredLevelsAndBitcoinAreClampedAsTheyLoad) {
  // A level that fits an int but is too high comes down to kMaxLevel, whereas one beyond int range
  // loads as 1. Bitcoin is held between 0 and kMaxBitcoin.
  struct Case {
    const char* what;
    int64_t level;
    const char* btc;
    int32_t loadedLevel;
    double loadedBtc;
  } cases[] = {
      {"ordinary", 42, "1.5", 42, 1.5},
      {"level at the int ceiling", INT32_MAX, "0", UIManager::kMaxLevel, 0},
      {"level just past the last", int64_t(UIManager::kMaxLevel) + 1, "0", UIManager::kMaxLevel, 0},
      {"level beyond int", int64_t(INT32_MAX) + 5, "0", 1, 0},
      {"bitcoin near the double ceiling", 7, "1e308", 7, UIManager::kMaxBitcoin},
      {"negative bitcoin", 7, "-3.25", 7, 0},
  };
  Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store.SetInt("level", c.level);
    store.SetString("btcAmount", c.btc);
    Go(1);
    EXPECT_EQ(um->level, c.loadedLevel);
    EXPECT_EQ(um->myBTC, c.loadedBtc);
  }
}

TEST_F(CoreFixture, MoneyAndBitcoinOperationsWriteThrough) {
  Boot();
  Go(1);
  um->SpendMoney(500);  // 100 held: nothing spent, still written
  EXPECT_EQ(um->longMoney, 100);
  EXPECT_EQ(store.GetString("longmoney", ""), "100");
  // 100 + 12245 = 12345, stored in full but shown shortened to one decimal.
  um->AddMyMoney(12245);
  EXPECT_EQ(store.GetString("longmoney", ""), "12345");
  EXPECT_EQ(um->ui.moneyText->text, "$12.3K");
  um->AddMyMoney(INT64_MAX);  // saturates instead of wrapping negative
  EXPECT_EQ(um->longMoney, INT64_MAX);
  um->myBTC = 2.0;
  // Spending more than is held leaves the amount alone, so 2.0 survives the 2.5. The next call
  // does go through: 2.0 - 0.75 = 1.25.
  um->SpendBitcoin(2.5);
  EXPECT_EQ(um->myBTC, 2.0);
  um->SpendBitcoin(0.75);
  EXPECT_EQ(store.GetString("btcAmount", ""), "1.25");
  // Two decimals are shown up to 999, but 999.5 is already shown as a whole number, rounded to
  // 1000. From the thousands on the K form takes over: 1234.5 gives 1.23K.
  struct Label {
    double btc;
    const char* text;
  } labels[] = {{999.5, "1000"}, {999, "999.00"}, {0.126, "0.13"}, {1234.5, "1.23K"}};
  for (auto& l : labels) {
    um->myBTC = l.btc;
    um->SetMoneyText();
    EXPECT_EQ(um->ui.btcAmount->text, l.text) << l.btc;
  }
}

TEST_F(CoreFixture, BitcoinIsStoredInvariantlyAndReadWithEitherMark) {
  // In doubles 0.1 + 0.2 is slightly more than 0.3, so the formatter has to drop that noise.
  EXPECT_EQ(SaveCodec::FormatBitcoin(0.1 + 0.2), "0.3");
  EXPECT_EQ(SaveCodec::FormatBitcoin(1234.5), "1234.5");
  // The -1 stands for a failed parse, so a refusal cannot pass for the expected number.
  EXPECT_EQ(SaveCodec::ParseBitcoin("1,5").value_or(-1), 1.5);
  EXPECT_EQ(SaveCodec::ParseBitcoin("2.25").value_or(-1), 2.25);
  for (const char* bad : {"1,2,3", "1.2,3", "abc", "", "nan", "inf"})
    EXPECT_FALSE(SaveCodec::ParseBitcoin(bad).has_value()) << bad;
  Boot();
  store.SetString("btcAmount", "3,75");
  Go(1);
  EXPECT_EQ(um->myBTC, 3.75);
}

TEST_F(CoreFixture, OldCharacterStringsAreMigratedOnEveryLoad) {
  Boot();
  // The load turns the first flag on, 0100 to 1100, and a selection of 9, past the four flags,
  // comes back as 0.
  store.SetString("char", "0100");
  store.SetInt("charselected", 9);
  Go(1);
  EXPECT_EQ(store.GetString("char", ""), "1100");
  EXPECT_EQ(store.GetInt("charselected", -1), 0);
  store.DeleteKey("char");
  Go(1);
  EXPECT_FALSE(store.HasKey("char")) << "an empty string is left alone";
}

TEST_F(CoreFixture, ASecondGameCoreDestroysItselfAndTheFirstKeepsItsState) {
  Boot();
  Go(1);
  // A marker value: if the second UIManager replaced or reset the first, 777 would be lost.
  um->freeMoneyRewardAmount = 777;
  UIManager* first = um;
  eng::GameObject* extra = w.Create("second");
  w.Spawn([&] { extra->AddComponent<UIManager>(); });
  Frames(1);
  EXPECT_EQ(UIManager::instance, first);
  EXPECT_EQ(first->freeMoneyRewardAmount, 777);
  EXPECT_EQ(w.Find("second"), nullptr);
}

TEST_F(CoreFixture, UnbuiltScenesAreRefusedBeforeTheFade) {
  Boot();
  Go(1);
  // The fixture registers no Home scene, which makes it a scene the world cannot load.
  um->SelectScene(static_cast<int>(Scenes::Home));
  Frames(40);
  EXPECT_EQ(w.activeScene(), 1);
  EXPECT_FALSE(um->ui.fader->gameObject()->activeSelf()) << "no fade started";
  EXPECT_NE(eng::Log::Recent().find("not part of this build"), std::string::npos);
}

TEST_F(CoreFixture, PlayStartsATradeLevelOrTheBonusSceneOfTheRotation) {
  // Levels 50 and 100 land on the same bonus scene. The choice is asked for directly, as the
  // fixture registers none of these scenes.
  struct Case {
    int level;
    Scenes bonus;
  } rotation[] = {{10, Scenes::UploadVirus}, {45, Scenes::FakeMoney}, {50, Scenes::HighestValueCurrency},
                  {55, Scenes::MatchFlagCurrency}, {100, Scenes::HighestValueCurrency}};
  Boot();
  for (auto& c : rotation) EXPECT_EQ(um->BonusSceneFor(c.level), c.bonus) << c.level;
  Go(1);
  FakeTrade trade;
  TradeLevel::current = &trade;
  um->popUpOn = true;
  um->PlayGame();
  EXPECT_EQ(trade.starts, 0) << "a pop-up blocks play";
  um->popUpOn = false;
  um->weekDay = 6;
  um->PlayGame();
  EXPECT_EQ(trade.starts, 0) << "no play on pay day";
  um->weekDay = 3;
  um->level = 9;
  // Store and field are set to the same amount, so moneyAtStart must be 5000 whichever of the two
  // is read.
  store.SetString("longmoney", "5000");
  um->longMoney = 5000;
  um->PlayGame();
  EXPECT_EQ(trade.starts, 1);
  EXPECT_FALSE(um->gameOver);
  EXPECT_EQ(um->moneyAtStart, 5000);
  EXPECT_FALSE(um->ui.menus[0]->activeSelf());
}

TEST_F(CoreFixture, WinningAdvancesTheLevelAndTheWeekday) {
  Boot();
  Go(1);
  um->weekDay = 5;
  // Opening the win menu is itself what advances the level; no separate IncreaseLevel call is
  // needed here.
  um->ToggleMenu(MenuSelect::endWin);
  EXPECT_EQ(um->level, 2);
  EXPECT_EQ(store.GetInt("level", 0), 2);
  EXPECT_EQ(um->weekDay, 6);
  // Saved with the level: a game closed now never finds a weekday that lags its level.
  EXPECT_EQ(store.GetInt("weekday", 0), 6);
  // From weekday 6 the next step wraps to 1 instead of reaching 7.
  um->IncreaseLevel();
  EXPECT_EQ(um->level, 3);
  EXPECT_EQ(um->weekDay, 1);
  EXPECT_EQ(store.GetInt("weekday", 0), 1);
}

TEST_F(CoreFixture, PayDayClosesTheWeekAndTheNextDeskIsDayOne) {
  Boot();
  // Weekday 6 has to be in the store before the load, since it is the load of the desk that starts
  // pay day. The level stays at 12 throughout: closing the week does not count as a win.
  store.SetInt("weekday", 6);
  store.SetInt("level", 12);
  Go(1);
  Frames(150);  // bar fill, the house punch, then back to the desk (no home scene yet)
  EXPECT_EQ(store.GetInt("weekday", 0), 1);
  EXPECT_EQ(um->weekDay, 1);
  EXPECT_EQ(um->level, 12);
  EXPECT_EQ(w.activeScene(), 1);
}

TEST_F(CoreFixture, LevelOneHidesTheOtherStartButtons) {
  w.RegisterScene(2, "Home", [](eng::World&) {});  // so the home button joins the start menu
  Boot();
  Go(1);
  // With an empty list the loops below would check nothing and still pass.
  ASSERT_FALSE(um->ui.otherButtons.empty());
  for (auto* b : um->ui.otherButtons) EXPECT_FALSE(b->activeSelf());
  // A window that hands back the start menu (the welcome back) keeps them hidden.
  um->TurnUIOff();
  um->TurnUIOn();
  for (auto* b : um->ui.otherButtons) EXPECT_FALSE(b->activeSelf());
  store.SetInt("level", 4);
  Go(1);
  for (auto* b : um->ui.otherButtons) EXPECT_TRUE(b->activeSelf());
}

TEST_F(CoreFixture, HapticsSwitchSilencesEveryPresetAndIsStored) {
  Boot();
  hm->HapticButtonClick();
  hm->HapticMoneyCollect();
  // The two recorded calls show that presets reach the recorder while haptics are on; without them
  // the silence checked later would prove little.
  EXPECT_EQ(rec.haptics->calls.size(), 2u);
  um->OpenSettings();
  EXPECT_EQ(um->ui.hapticSettingText->text, "Vibration On");
  um->ToggleHaptics();
  EXPECT_EQ(um->ui.hapticSettingText->text, "Vibration Off");
  EXPECT_EQ(store.GetInt("haptics", 1), 0);
  // Counted after the switch is thrown, so any call made while toggling does not disturb the
  // comparison.
  size_t before = rec.haptics->calls.size();
  hm->HapticButtonClick();
  hm->HapticCardEntered();
  hm->HapticBuyStuff();
  EXPECT_EQ(rec.haptics->calls.size(), before);
  EXPECT_FALSE(um->ui.dataSettingsButton->activeSelf()) << "no tracking consent is asked for here";
}

TEST_F(CoreFixture, StarsLightUpToTheChosenCount) {
  Boot();
  um->ShowReviewPopup();
  EXPECT_FALSE(um->ui.rateButton->interactable);
  // The order goes down as well as up: 0 after 3 must put lit stars out again. Choosing 0 still
  // leaves the rate button enabled.
  for (int stars : {3, 0, 5}) {
    um->StarCount(stars);
    EXPECT_TRUE(um->ui.rateButton->interactable);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(um->ui.starsLit[i]->gameObject()->activeSelf(), i < stars) << stars;
  }
}

TEST_F(CoreFixture, ReviewIsAskedAtLevelTwoAndLaunchedAtLevelThreeOnlyWhileNotDone) {
  Boot();
  store.SetInt("level", 2);
  Go(1);
  EXPECT_EQ(Requests(), 1);
  EXPECT_TRUE(um->androidReviewReady);
  store.SetInt("level", 3);
  // Taken before the reload, so only launches caused by loading at level 3 are counted.
  int launches = Launches();
  Go(1);
  EXPECT_GT(Launches(), launches);
  um->ShowAndroidReview();
  EXPECT_EQ(store.GetInt("review", 0), 1);
  int requests = Requests();
  store.SetInt("level", 2);
  Go(1);
  EXPECT_EQ(Requests(), requests) << "never again once the player was sent to the review";
  // Clearing the done mark leaves the open pop-up as the only thing that can hold the request
  // back.
  store.SetInt("review", 0);
  um->popUpOn = true;
  Go(1);
  EXPECT_EQ(Requests(), requests) << "not over a pop-up";
}

TEST(LoaderAspect, ScreenShapeClasses) {
  // The class follows height over width: 2.0 gives 0, 1.6 and 1.78 give 1, 1.5 and 1.33 give 2. A
  // size of 0 by 0 gets the middle class, 1.
  struct Case {
    int w, h, cls;
  } cases[] = {{1080, 2160, 0}, {1080, 1728, 1}, {1080, 1620, 2}, {1080, 1920, 1}, {1536, 2048, 2}, {0, 0, 1}};
  for (auto& c : cases) EXPECT_EQ(Loader::AspectClass(c.w, c.h), c.cls) << c.w << "x" << c.h;
}

TEST_F(CoreFixture, PrivacyPolicySaysWhetherABrowserOpensIt) {
  Boot();
  Go(1);
  struct Case {
    bool opens;
    const char* note;
  } cases[] = {{true, "Opening the privacy policy in your browser..."},
               {false, "No browser could open the privacy policy."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    // Sets the answer the recorder gives, so both outcomes are tested without a real browser.
    rec.browser->opens = c.opens;
    um->Privacy();
    EXPECT_TRUE(um->ui.toast->activeInHierarchy());
    EXPECT_EQ(um->ui.toastText->text, c.note);
    // 160 frames are about 2.67 s, just past the toast's time. The second case therefore starts
    // with the toast hidden and has to raise it anew.
    Frames(160);  // 2.5 s later it is gone
    EXPECT_FALSE(um->ui.toast->activeInHierarchy());
  }
}
