// Upload virus: the gauge's numbers, the typing rate, the countdown and its alarm, the win that
// a last key at the countdown's end must give, and the end flow through the bonus shell.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bonus/shell/AlarmRoom.h"
#include "bonus/shell/BonusUI.h"
#include "bonus/upload_virus/HackingScript.h"
#include "core/HapticsManager.h"
#include "engine/input/Input.h"
#include "engine/scene3d/Light.h"
#include "services/HapticsRecorder.h"
#include "tests/engine/input/FeedTap.h"
#include "tests/wealth/WealthFixture.h"
#include "wealth/characters/CharacterFigure.h"

using namespace tt;
using tt::testing::WealthFixture;

TEST(HackingScript, TheNeedleTargetSetsTheTypingSpeed) {
  struct Case {
    float from, amount;
    float target, speed, interval;
  };
  const Case cases[] = {
      {-340, 0, -340, 1, 0.5f},         // at the left end: as slow as it gets
      {-150, 0, -150, 38, 1 / 76.f},    //
      {0, 0, 0, 68, 1 / 136.f},         // the centre: the fastest
      {340, 0, 340, 1, 0.5f},           // the right end is as slow as the left
      {300, 125, 340, 1, 0.5f},         // a tap stops at the right end
      {-338, -4, -340, 1, 0.5f},        // the sink stops at the left end
      {-340, 125, -215, 25, 1 / 50.f},  // the first tap
      {-336, 0, -336, 1, 0.5f},         // a crawl near the end is clamped to speed 1
  };
  for (const Case& c : cases) {
    HackingScript h;
    h.arrowTarget = c.from;
    h.SetArrow(c.amount);
    EXPECT_FLOAT_EQ(h.arrowTarget, c.target) << c.from << " + " << c.amount;
    EXPECT_FLOAT_EQ(h.speed, c.speed) << c.from << " + " << c.amount;
    EXPECT_FLOAT_EQ(HackingScript::TypingInterval(h.speed), c.interval) << c.from << " + " << c.amount;
  }
}

namespace {

// The game in a scene of its own over the core: the shell's widgets from the bonus kit, a needle,
// the four screens, a room light with the alarm and a guard below the floor.
struct Hacking : WealthFixture {
  eng::Input* input = nullptr;
  HackingScript* hack = nullptr;
  eng::Animator* light = nullptr;
  eng::GameObject* guard = nullptr;
  std::string code = "int main() {\n  upload();\n}\n";  // 28 characters

  void SetUp() override {
    WealthFixture::SetUp();
    input = w.AddSystem<eng::Input>();
    eng::GameObject* h = w.Create("HapticsManager");
    h->AddComponent<HapticsManager>();
    w.DontDestroyOnLoad(h);
    w.RegisterScene(1, "Gameplay", [](eng::World& wr) { wr.Create("desk"); });
    w.RegisterScene(7, "UploadVirus", [this](eng::World& wr) {
      hack = wr.Create("HackingScript")->AddComponent<HackingScript>();
      hack->hackString = code;
      BonusUI ui = BonusUI::Build(wr, hack, {.title = "Upload", .hint = "Tap", .tutorial = ""},
                                  [this] { hack->StartTyping(); });
      hack->countDownText = ui.Countdown(HackingScript::kCountDown);
      hack->gauge = eng::ui::MakeNode(ui.root, "gauge", eng::ui::Place::Center({800, 200}))->gameObject();
      hack->arrow = eng::ui::MakeNode(hack->gauge, "arrow", eng::ui::Place::Center({20, 200}, {-340, 0}));
      for (int i = 0; i < 2; ++i)
        hack->textScreen.push_back(eng::ui::MakeText(ui.root, "line", eng::ui::Place::Center({400, 40}), ""));
      hack->uploadFiller = eng::ui::MakePanel(ui.root, "uploadFiller", eng::ui::Place::Center({400, 40}), {});
      hack->uploadFiller->raycastTarget = false;
      hack->charAnimator = CharacterFigure::AnimatorOf(CharacterFigure::Build(wr, 0));
      for (int i = 0; i < 4; ++i) hack->screens.push_back(wr.Create("screen" + std::to_string(i)));
      auto* sun = wr.Create("Sun")->AddComponent<eng::Light>();
      light = AlarmRoom::AttachAlarm(*sun, nullptr);
      hack->lightAnimator = light;
      guard = wr.Create("guard");
      guard->transform.localPosition = {2, -0.5f, 3};
      hack->securityGuy = guard;
    });
  }

  // Day 10 with this much money, on the start panel.
  void Open(int64_t money = 1000000) {
    um->level = 10;
    SetMoney(money);
    um->SaveGameInfo();
    um->ToggleClickBlockerOff();  // the start-up's loader does this in the game
    um->SelectScene(7);
    Seconds(1.5);  // the fade out, the scene, and the fade back in
    ASSERT_EQ(w.activeScene(), 7);
    ASSERT_NE(hack, nullptr);
  }
  void StartGame() {
    hack->StartTyping();
    Frames(1);
  }
  // A tap on the game (the upper middle of the screen, where no widget is).
  void Tap() {
    tt::testkit::FeedTap(*input, {270, 330});
    Frames(1);
  }
  int Screen() const {
    for (size_t i = 0; i < hack->screens.size(); ++i)
      if (Shown(hack->screens[i])) return static_cast<int>(i);
    return -1;
  }
  int Haptics(const std::string& what) const {
    return static_cast<int>(std::count(rec.haptics->calls.begin(), rec.haptics->calls.end(), what));
  }
};

}  // namespace

TEST_F(Hacking, WithoutTapsTheCodeCrawlsAtTwoCharactersASecondAndTheCharacterStandsStill) {
  code = std::string(200, 'x');
  Open();
  EXPECT_EQ(Screen(), 0);
  EXPECT_FALSE(Shown(hack->gauge)) << "the gauge waits for the start";
  StartGame();
  EXPECT_TRUE(Shown(hack->gauge));
  EXPECT_TRUE(Shown(hack->finger)) << "the finger shows what to do";
  Seconds(10);
  // One character each time more than half a second has gathered (33 frames of 1/64 s).
  EXPECT_EQ(hack->letterTyped, 19);
  EXPECT_FLOAT_EQ(hack->arrowTarget, HackingScript::kArrowMin);
  EXPECT_FLOAT_EQ(hack->arrow->anchoredPosition.x, HackingScript::kArrowMin);
  EXPECT_FLOAT_EQ(hack->charAnimator->speed, 0);
  EXPECT_TRUE(hack->charAnimator->IsInState("Typing"));
  EXPECT_TRUE(Shown(hack->finger)) << "the needle never left the left end";
  EXPECT_EQ(hack->textScreen[0]->text, std::string(19, 'x') + "_");
}

TEST_F(Hacking, TapsOnTheGameSpeedTheTypingUpButOnlyWhileTheGameRuns) {
  code = std::string(400, 'x');
  Open();
  Tap();  // on the start panel: not a move yet
  EXPECT_FLOAT_EQ(hack->arrowTarget, HackingScript::kArrowMin);
  StartGame();
  // A quick burst brings the needle in; a steady thumb, about two taps a second, keeps it there.
  for (int i = 0; i < 3; ++i) {
    Tap();
    Seconds(0.15);
  }
  for (int i = 0; i < 10; ++i) {
    Tap();
    Seconds(0.45);
  }
  EXPECT_GT(hack->arrow->anchoredPosition.x, HackingScript::kFingerHideX);
  EXPECT_FALSE(Shown(hack->finger)) << "hidden once the needle is past -150";
  EXPECT_GT(hack->letterTyped, 200) << "well above the idle rate of 2 a second";
  EXPECT_GT(hack->charAnimator->speed, 1) << "typing briskly";
  const float decided = hack->arrowTarget;
  hack->EndLevel(false);
  Tap();
  EXPECT_LE(hack->arrowTarget, decided) << "no move after the end";
}

TEST_F(Hacking, TheCountdownTurnsRedAtFiveWithTheAlarmAndTimeUpLosesOnce) {
  code = std::string(200, 'x');
  Open();
  StartGame();
  const eng::Color white = hack->countDownText->color;
  // A step takes 65 frames of 1/64 s (more than a whole second); StartGame ran the first frame.
  Frames(14 * 65 - 1);
  EXPECT_EQ(hack->countDownText->text, "6");
  EXPECT_FALSE(light->GetBool("Alarm"));
  EXPECT_TRUE(hack->countDownText->color == white);
  Frames(65);
  EXPECT_EQ(hack->countDownText->text, "5");
  Frames(2);
  EXPECT_FALSE(hack->countDownText->color == white) << "red from five";
  EXPECT_TRUE(light->GetBool("Alarm")) << "the warning sets the alarm off";
  Frames(5 * 65 - 2);
  EXPECT_EQ(hack->countDownText->text, "0");
  EXPECT_FALSE(hack->IsDecided());
  Frames(1);
  ASSERT_TRUE(hack->IsDecided());
  EXPECT_FALSE(hack->Won());
  EXPECT_FALSE(Shown(hack->gauge));
  EXPECT_EQ(Screen(), 2);
  EXPECT_EQ(hack->rewardMoney, 0);
  EXPECT_FALSE(hack->EndLevel(true)) << "a decided game stays decided";
  hack->TimeUp();
  EXPECT_FALSE(hack->Won());
  // The guard comes in to his height in a second; the menu follows at 2 s.
  Seconds(1.05);
  EXPECT_NEAR(guard->transform.position().y, HackingScript::kGuardHeight, 1e-4);
  EXPECT_FLOAT_EQ(guard->transform.position().x, 2);
  EXPECT_FALSE(Shown(hack->endLevelMenu));
  Seconds(1);
  EXPECT_TRUE(Shown(hack->endLevelMenu));
  EXPECT_EQ(hack->levelResultText->text, "FAILED!");
  EXPECT_FALSE(Shown(hack->button3x));
  EXPECT_TRUE(light->GetBool("Alarm"));
}

TEST_F(Hacking, ALastKeyInTheFrameTheClockRunsOutUploadsAndWinsOnly) {
  struct Case {
    float timer;  // gathered toward the next key before the frame
    bool won;
  };
  // 0.49 + 1/64 passes the half-second interval of speed 1: the last key goes in that frame.
  for (const Case c : {Case{0.49f, true}, Case{0.f, false}}) {
    Open();
    StartGame();
    hack->index = hack->letterTyped = hack->stringLength - 1;
    hack->countDown = 0;
    hack->timer = c.timer;
    Frames(1);
    EXPECT_EQ(hack->uploading, c.won) << c.timer;
    EXPECT_EQ(hack->IsDecided(), !c.won) << "lost at once, or not yet decided";
    Seconds(2.1);
    ASSERT_TRUE(hack->IsDecided());
    EXPECT_EQ(hack->Won(), c.won) << c.timer;
    EXPECT_EQ(Screen(), c.won ? 3 : 2);
    EXPECT_EQ(hack->levelResultText->text, c.won ? "Success!" : "FAILED!");
    EXPECT_EQ(hack->rewardMoney, c.won ? 200000 : 0);
    Seconds(1);
    EXPECT_EQ(hack->Won(), c.won) << "decided once";
    um->SelectScene(1);
    Seconds(0.6);
    hack = nullptr;
  }
}

TEST_F(Hacking, AWinPaysAFifthOnContinueAndGoesOnTwoSecondsLater) {
  Open(1000000);
  StartGame();
  for (int i = 0; i < 120 && !hack->uploading; ++i) {
    if (i % 20 == 0) Tap();
    Frames(1);
  }
  ASSERT_TRUE(hack->uploading) << "28 characters go in within two seconds of tapping";
  EXPECT_EQ(Screen(), 1);
  Seconds(1.5);
  EXPECT_FALSE(hack->IsDecided()) << "the upload takes 2 s";
  EXPECT_NEAR(hack->uploadFiller->fillAmount, 0.75f, 0.02f);
  Seconds(0.6);
  ASSERT_TRUE(hack->Won());
  EXPECT_TRUE(Shown(hack->endLevelMenu)) << "at once";
  EXPECT_FALSE(Shown(hack->banner->gameObject())) << "its banner 2 s later";
  EXPECT_FALSE(light->GetBool("Alarm"));
  Seconds(2.05);
  EXPECT_TRUE(Shown(hack->banner->gameObject()));
  EXPECT_EQ(hack->levelResultText->text, "Success!");
  EXPECT_EQ(hack->rewardAmount->text, "$200K");

  rec.haptics->calls.clear();
  hack->Continue();
  hack->Continue();
  EXPECT_EQ(Haptics("Impact(Medium)"), 1) << "Continue's click, once";
  Seconds(1.1);
  EXPECT_EQ(um->longMoney, 1200000) << "paid a second after Continue";
  EXPECT_EQ(um->level, 10);
  Seconds(1);
  EXPECT_EQ(um->level, 11) << "back to the desk 2 s after Continue";
  Seconds(0.6);
  EXPECT_EQ(w.activeScene(), 1);
  EXPECT_EQ(um->longMoney, 1200000);
  EXPECT_EQ(Haptics("Impact(Light)"), 0) << "going back plays no haptic of its own";
}

TEST_F(Hacking, ALostGamePaysNothingAndContinueLeavesAtOnce) {
  Open(1000000);
  StartGame();
  hack->countDown = 0;
  Frames(1);
  ASSERT_TRUE(hack->IsDecided());
  Seconds(2.05);
  ASSERT_TRUE(Shown(hack->endLevelMenu));
  rec.haptics->calls.clear();
  hack->Continue();
  EXPECT_EQ(um->level, 11) << "at once";
  EXPECT_EQ(Haptics("Impact(Medium)"), 1);
  Seconds(1.7);
  EXPECT_EQ(w.activeScene(), 1);
  EXPECT_EQ(um->longMoney, 1000000);
}

TEST_F(Hacking, TheMonitorShowsTheLastLinesTypedWithTheCursor) {
  code = "ab\ncd\nef";
  Open();
  StartGame();
  struct Case {
    int typed;
    const char *top, *bottom;
  };
  const Case cases[] = {{0, "_", ""},     {2, "ab_", ""}, {3, "ab", "_"},
                        {5, "ab", "cd_"}, {6, "cd", "_"}, {7, "cd", "e_"}};
  for (const Case& c : cases) {
    for (int i = 0; i < 200 && hack->letterTyped < c.typed; ++i) Frames(1);
    ASSERT_EQ(hack->letterTyped, c.typed);
    EXPECT_EQ(hack->textScreen[0]->text, c.top) << c.typed << " typed";
    EXPECT_EQ(hack->textScreen[1]->text, c.bottom) << c.typed << " typed";
  }
}

TEST_F(Hacking, ASlowPhoneTypesAsFastAsOneAtSixtyFramesASecond) {
  code = std::string(400, 'x');
  for (const double frame : {1.0 / 60, 1.0 / 30}) {
    Open();
    StartGame();
    const int before = hack->letterTyped;
    for (int i = 0; i < static_cast<int>(1 / frame + 0.5); ++i) {
      hack->arrowTarget = 0;  // held at the centre: a key each 1/133 s or so
      w.Step(frame);
    }
    EXPECT_NEAR(hack->letterTyped - before, 60, 1) << "one second at " << 1 / frame << " frames a second";
    um->SelectScene(1);
    Seconds(0.6);
  }
}
