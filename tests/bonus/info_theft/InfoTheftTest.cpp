// Info theft on the real scene and the real bonus shell: the code entry, the countdown, input
// outside the search, the view turn, the code drawn, and the end flows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "bonus/info_theft/CodePaperScript.h"
#include "bonus/info_theft/NumPadButton.h"
#include "bonus/info_theft/OfficeManager.h"
#include "bonus/info_theft/PlayerSlideRotate.h"
#include "core/HapticsManager.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Physics.h"
#include "scenes/SceneBuilders.h"
#include "services/HapticsRecorder.h"
#include "services/PublisherRecorder.h"
#include "tests/wealth/WealthFixture.h"

using namespace tt;
using tt::testing::WealthFixture;

namespace {

// PlayGame on day 15 has to load this scene index: SetUp registers the scene under it, and Open
// asserts that it became the active one.
constexpr int kInfoTheft = 6;
constexpr int kW = 540, kH = 960;

// Every test follows the same order: SetUp registers the scene, Open plays day 15 into it and
// fetches the manager, and Start begins the search. A test that leaves out Start looks at the
// state before the search.
struct InfoTheft : WealthFixture {
  OfficeManager* game = nullptr;
  eng::Input* input = nullptr;

  // Input and UI get the same viewport, so that a pointer position means the same point to both.
  void SetUp() override {
    WealthFixture::SetUp();
    input = w.AddSystem<eng::Input>();
    input->SetViewport(kW, kH);
    w.GetSystem<eng::UISystem>()->SetViewport(kW, kH);
    w.AddSystem<eng::Physics>();
    um->ToggleClickBlockerOff();  // as once the publisher is ready
    w.RegisterScene(kInfoTheft, "InfoTheft", [](eng::World& wr) {
      // The builder runs again on each load, and the drag test opens the scene four times. The
      // check on the static instance keeps a second manager from being created.
      if (!HapticsManager::instance) wr.Create("Haptics")->AddComponent<HapticsManager>();
      BuildInfoTheftScene(wr);
    });
  }
  // The haptics manager is reached through a static pointer, so it is destroyed here, while the
  // base fixture still has its world.
  void TearDown() override {
    if (HapticsManager::instance) w.Destroy(HapticsManager::instance->gameObject());
    WealthFixture::TearDown();
  }

  // Day 15 with this much money: the game's scene, its first frame run.
  void Open(int64_t money = 1000000) {
    // Level and money are written both to the preferences and to the live manager, so the two
    // agree. This also puts the day back to 15 when a test calls Open more than once.
    Prefs().SetInt("level", 15);
    Prefs().SetString("longmoney", std::to_string(money));
    um->level = 15;
    um->longMoney = money;
    um->PlayGame();
    Seconds(1.2);  // the fade out, the load and the fade in
    game = OfficeManager::officeManager;
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(w.activeScene(), kInfoTheft);
  }
  void Start() {
    game->StartSearch();
    Frames(1);
  }
  // One character per box, with a star for a digit not yet typed: "12" reads as "12**".
  std::string Boxes() const {
    std::string s;
    for (eng::Text* t : game->pcCodeTexts) s += t->text;
    return s;
  }
  // Counts exact matches of the recorded text, arguments included. Opening the scene may record
  // calls of its own, so tests compare with a count taken beforehand.
  int Haptics(const std::string& call) const {
    return static_cast<int>(std::count(rec.haptics->calls.begin(), rec.haptics->calls.end(), call));
  }
  NumPadButton* Key(const std::string& name) const {
    eng::GameObject* g = w.Find(name);
    return g ? g->GetComponent<NumPadButton>() : nullptr;
  }
  // Degrees that wrap at 360. Tests put differences through std::remainder, which brings them into
  // -180 to 180.
  float Yaw() const { return eng::Camera::main()->transform().eulerAngles().y; }
  // The pointer id is fixed, so a down, its moves and the up count as one finger. Callers run a
  // frame after each event to have it handled.
  void Send(eng::PlatformEvent::Type t, float x, float y) {
    eng::PlatformEvent e;
    e.type = t;
    e.x = x;
    e.y = y;
    e.pointerId = 1;
    e.touch = true;
    input->Feed(e);
  }
};

TEST_F(InfoTheft, KeyPressTable) {
  struct Case {
    const char* name;
    const char* typed;  // before the key
    int key;
    const char* after;
    const char* boxes;
    bool won;
  };
  // All cases share one running game, so the winning case has to stay last: once the game is
  // decided, keys are ignored and any later row would fail.
  const Case cases[] = {
      {"digit appended", "", 4, "4", "4***", false},
      {"zero is a digit", "12", 0, "120", "120*", false},
      {"delete removes the last", "12", OfficeManager::kDelete, "1", "1***", false},
      {"delete on empty", "", OfficeManager::kDelete, "", "****", false},
      {"the spare key does nothing", "12", 10, "12", "12**", false},
      {"other indexes do nothing", "12", -2, "12", "12**", false},
      {"wrong fourth digit: full, no win", "572", 9, "5729", "5729", false},
      {"a fifth digit is ignored", "5729", 8, "5729", "5729", false},
      {"delete after a wrong fourth", "5729", OfficeManager::kDelete, "572", "572*", false},
      {"right fourth digit wins", "572", 8, "5728", "5728", true},
  };
  Open();
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Pins the drawn code, so that "572" plus 8 wins and "572" plus 9 only fills the boxes.
    game->codeString = "5728";
    game->keyedString = c.typed;
    game->KeyPress(c.key);
    EXPECT_EQ(game->keyedString, c.after);
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_EQ(game->IsDecided(), c.won);
    if (c.won) {
      EXPECT_TRUE(game->Won());
    }
  }
}

TEST_F(InfoTheft, RightCodeWinsWithOneSecondLeft) {
  Open();
  Start();
  // The clock starts at 20 and a step takes just over a second, so 19 steps have passed and 1 is
  // left.
  Seconds(19.5);
  ASSERT_EQ(game->countDown, 1);
  // The paper has not been clicked here: the right code alone wins, found or not.
  for (char d : game->codeString) Key(std::string("NumKey") + d)->Press();
  EXPECT_TRUE(game->IsDecided());
  EXPECT_TRUE(game->Won());
  Seconds(3);
  EXPECT_EQ(game->countDown, 1);  // the clock stopped at the win
  EXPECT_TRUE(Shown(game->screens[1]));
  EXPECT_FALSE(Shown(game->screens[2]));
}

TEST_F(InfoTheft, CountdownWarnsAtFiveTicksFromFourAndTimesUpOnce) {
  Open();
  Start();
  const int before = Haptics("Impact(Medium)");
  // 14 steps in 14.6 s leave 6. The next wait makes it 15 steps and 5 left, the one after that 20
  // steps and 0.
  Seconds(14.6);
  EXPECT_EQ(game->countDown, 6);
  EXPECT_NE(game->countDownText->color, game->warnColor);
  EXPECT_EQ(Haptics("Impact(Medium)"), before);
  Seconds(1.1);
  EXPECT_EQ(game->countDown, 5);
  EXPECT_EQ(game->countDownText->text, "5");
  EXPECT_EQ(game->countDownText->color, game->warnColor);
  EXPECT_TRUE(game->lightAnimator->GetBool("Alarm"));
  EXPECT_EQ(Haptics("Impact(Medium)"), before);  // 5 is not yet a ticking step
  Seconds(5.2);
  EXPECT_EQ(game->countDown, 0);
  EXPECT_EQ(Haptics("Impact(Medium)"), before + 5);  // 4, 3, 2, 1, 0
  EXPECT_TRUE(game->IsDecided());
  EXPECT_FALSE(game->Won());
  // Decided once: the clock stays at 0 and a late TimeUp changes nothing.
  game->TimeUp();
  Seconds(3);
  EXPECT_EQ(game->countDown, 0);
  EXPECT_FALSE(game->Won());
  EXPECT_FALSE(game->searchStarted);
  EXPECT_EQ(Haptics("Impact(Medium)"), before + 5);
}

TEST_F(InfoTheft, KeysAfterTimeUpChangeNothing) {
  Open();
  Start();
  game->StopRotation();  // the keypad in
  Seconds(0.6);
  // Measured once the keypad has had time to come in, as the height the key must return to.
  const float rest = Key("NumKey3")->transform().localPosition.y;
  Key("NumKey3")->Press();
  ASSERT_EQ(game->keyedString, "3");
  float lowest = rest;  // down 1.5 in 0.15 s, then back up in 0.15 s
  // 24 frames at 64 a second are 0.375 s, enough for the whole 0.3 s press.
  for (int i = 0; i < 24; ++i, Frames(1)) lowest = std::min(lowest, Key("NumKey3")->transform().localPosition.y);
  // At an even speed the key moves about 0.16 a frame, so the lowest sampled frame can miss the
  // true bottom by about half of that. The tolerance covers this.
  EXPECT_NEAR(lowest, rest - NumPadButton::kDepth, 0.11f);
  EXPECT_NEAR(Key("NumKey3")->transform().localPosition.y, rest, 1e-4f);
  Seconds(20);
  ASSERT_TRUE(game->IsDecided());
  const int clicks = Haptics("Impact(Medium)");
  const float y = Key("NumKey7")->transform().localPosition.y;
  for (const char* k : {"NumKey7", "NumKeyDelete"}) EXPECT_FALSE(Key(k)->Press());
  // Goes past the button straight to the manager, which has to refuse the digit by itself.
  game->KeyPress(1);
  Frames(4);
  EXPECT_EQ(game->keyedString, "3");
  EXPECT_EQ(Boxes(), "3***");
  EXPECT_FALSE(game->Won());
  EXPECT_EQ(Haptics("Impact(Medium)"), clicks);
  EXPECT_EQ(Key("NumKey7")->transform().localPosition.y, y);
}

TEST_F(InfoTheft, PaperCountsOnlyDuringTheSearch) {
  Open();
  eng::GameObject* paper = game->paper;
  ASSERT_NE(paper, nullptr);
  const int entering = Haptics("Continuous(0.8, 0.1, 0.1)");
  // Calls the handler directly, so the result depends on the state of the search and not on where
  // the paper lies on screen.
  paper->GetComponent<CodePaperScript>()->OnPointerDown(eng::PointerEvent{});
  Seconds(1);
  EXPECT_EQ(game->keyPad->transform.localPosition.z, OfficeManager::kKeyPadOut);
  EXPECT_EQ(Haptics("Continuous(0.8, 0.1, 0.1)"), entering);
  EXPECT_TRUE(Shown(game->startMenu));

  Start();
  EXPECT_FALSE(game->IsFound());
  paper->GetComponent<CodePaperScript>()->OnPointerDown(eng::PointerEvent{});
  EXPECT_TRUE(game->IsFound());
  EXPECT_EQ(Haptics("Continuous(0.8, 0.1, 0.1)"), entering + 1);
  EXPECT_EQ(game->tutorialText->text, "Enter Code");
  Seconds(1.1);
  EXPECT_NEAR(game->keyPad->transform.localPosition.z, OfficeManager::kKeyPadIn, 1e-4);
  const eng::Vec3 e = eng::Camera::main()->transform().eulerAngles();
  EXPECT_NEAR(e.x, 21.93f, 0.05f);
  // The angle may be reported as 217.8, which is the same direction as -142.2. The remainder makes
  // both compare as 0.
  EXPECT_NEAR(std::remainder(e.y - -142.2f, 360.f), 0, 0.05f);
}

// A drag over half the screen width turns the view by about rotationSpeed / deltaSpeed degrees
// (the full width turns twice that), and a finger that then rests lets the view rest; the same
// on a small and a large screen.
TEST_F(InfoTheft, HalfWidthDragThenHoldStillStopsTheTurn) {
  struct Case {
    int width;
    float deltaSpeed;
  };
  // NAN marks "not measured yet". The first case fills it in, and the 1080 px case with the same
  // deltaSpeed is held against it.
  float firstWidth = NAN;
  for (Case c : {Case{540, 5}, Case{1080, 5}, Case{1080, 4}, Case{540, 6}}) {
    SCOPED_TRACE(std::to_string(c.width) + " px, deltaSpeed " + std::to_string(c.deltaSpeed));
    const int h = c.width * 16 / 9;
    input->SetViewport(c.width, h);
    w.GetSystem<eng::UISystem>()->SetViewport(c.width, h);
    Open();
    auto* turn = eng::Camera::main()->gameObject()->GetComponent<PlayerSlideRotate>();
    turn->deltaSpeed = c.deltaSpeed;
    Start();
    ASSERT_TRUE(Shown(game->finger));
    // Starts at 0.3 of the width, so that half a width further, at 0.8, the finger is still on the
    // screen.
    const float y0 = Yaw(), x0 = 0.3f * c.width, py = 0.62f * h;
    Send(eng::PlatformEvent::PointerDown, x0, py);
    Frames(1);
    for (int i = 1; i <= 16; ++i) {
      Send(eng::PlatformEvent::PointerMove, x0 + 0.5f * c.width * i / 16, py);
      Frames(1);
    }
    EXPECT_FALSE(Shown(game->finger));  // the first real turn
    // The view chases the finger over several frames, so the turn is measured only after it has
    // had time to settle. The finger stays down, and the further second below must add nothing.
    Seconds(2);  // held still
    const float settled = std::remainder(Yaw() - y0, 360.f);
    // "About": at 64 frames a second the stepwise chase turns some 9 % short of the ideal.
    EXPECT_NEAR(settled, 360.f / c.deltaSpeed, 0.12f * 360.f / c.deltaSpeed);
    if (c.deltaSpeed == 5) {
      if (std::isnan(firstWidth)) firstWidth = settled;
      EXPECT_NEAR(settled, firstWidth, 1e-3f);  // the same on every screen width
    }
    Seconds(1);
    EXPECT_NEAR(std::remainder(Yaw() - y0, 360.f), settled, 1e-3f);
    Send(eng::PlatformEvent::PointerUp, x0 + 0.5f * c.width, py);
    Frames(2);
    // Leaves the game scene, so that the next case opens a fresh one at its own screen size.
    um->SelectScene(1);
    Seconds(1.2);
  }
}

TEST_F(InfoTheft, ViewLockedBeforeStartAndOnceFound) {
  Open();
  const float y0 = Yaw();
  auto drag = [&] {
    // Moves 300 of the 540 px, over half the width. A view that was free to turn would go far
    // beyond the tolerance.
    Send(eng::PlatformEvent::PointerDown, 100, 600);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
      Send(eng::PlatformEvent::PointerMove, 100.f + 30 * i, 600);
      Frames(1);
    }
    Send(eng::PlatformEvent::PointerUp, 400, 600);
    Frames(2);
  };
  drag();
  EXPECT_NEAR(Yaw(), y0, 1e-3f);
  Start();
  game->StopRotation();
  // StopRotation itself swings the camera to the keypad, so the resting angle is read only after
  // that move has ended.
  Seconds(1.1);
  const float found = Yaw();
  drag();
  EXPECT_NEAR(Yaw(), found, 1e-3f);
}

TEST_F(InfoTheft, CodeIsFourDigitsWithoutLeadingZeroAndNever9999) {
  Open();
  EXPECT_EQ(game->codeText->text, game->codeString);
  EXPECT_EQ(game->numpadText->text, game->codeString);
  bool onAPoint = false;
  for (eng::Transform* p : game->paperPoints) onAPoint |= game->paper->parent() == p->gameObject();
  EXPECT_TRUE(onAPoint);
  OfficeManager bare;  // no scene objects: only the draw
  int lo = 10000, hi = 0;
  for (int i = 0; i < 40000; ++i) {
    // Fixed seeds give the same draws on every run, so the exact lowest and highest codes can be
    // expected. With about 9000 possible codes, far fewer seeds could miss an end.
    eng::Random::Seed(static_cast<uint32_t>(i));
    bare.SetUpCode();
    // Stops before the lines below index the string and convert it to a number.
    ASSERT_EQ(bare.codeString.size(), 4u) << bare.codeString;
    ASSERT_NE(bare.codeString[0], '0');
    const int v = std::stoi(bare.codeString);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_EQ(lo, 1000);
  EXPECT_EQ(hi, 9998);
}

TEST_F(InfoTheft, WonGamePaysAFifthAndGoesOn) {
  Open(1000000);
  Start();
  game->StopRotation();
  Seconds(0.6);
  for (char d : game->codeString) Key(std::string("NumKey") + d)->Press();
  ASSERT_TRUE(game->Won());
  EXPECT_TRUE(Shown(game->endLevelMenu));
  EXPECT_FALSE(Shown(game->banner->gameObject()));
  EXPECT_EQ(game->levelResultText->text, "Success!");
  EXPECT_EQ(game->rewardAmount->text, "$200K");
  EXPECT_EQ(game->rewardMoney, 200000);
  EXPECT_FALSE(Shown(game->finger));
  EXPECT_FALSE(game->lightAnimator->GetBool("Alarm"));
  game->TimeUp();  // decided once: a late loss changes nothing
  EXPECT_TRUE(game->Won());
  // The banner and the camera's final zoom come about two seconds after the win, while the menu is
  // there at once.
  Seconds(2.1);
  EXPECT_TRUE(Shown(game->banner->gameObject()));
  EXPECT_NEAR(eng::Camera::main()->fieldOfView, 45, 1e-3f);
  EXPECT_LT(game->keyPad->transform.localPosition.z, OfficeManager::kKeyPadOut + 1e-3f);

  game->Continue();
  // A win is paid out between 1.9 and 2.1 s after Continue: 1000000 plus a fifth, 200000, makes
  // 1200000.
  Seconds(1.9);
  EXPECT_EQ(um->level, 15);
  Seconds(0.2);
  EXPECT_EQ(um->level, 16);
  EXPECT_EQ(um->longMoney, 1200000);
}

TEST_F(InfoTheft, LostGameOpensTheDoorThenTheMenuAndPaysNothing) {
  Open(1000000);
  Start();
  // Stops on the very frame of the loss, so the door and menu times below count from there. The
  // bound of 25 s only keeps a clock that never runs out from looping forever.
  for (int i = 0; i < 25 * 64 && !game->IsDecided(); ++i) Frames(1);  // 20 steps of just over 1 s
  ASSERT_TRUE(game->IsDecided());
  EXPECT_FALSE(game->Won());
  // The paper found too late brings nothing in.
  const int entering = Haptics("Continuous(0.8, 0.1, 0.1)");
  game->paper->GetComponent<CodePaperScript>()->OnPointerDown(eng::PointerEvent{});
  EXPECT_FALSE(game->IsFound());
  EXPECT_EQ(Haptics("Continuous(0.8, 0.1, 0.1)"), entering);
  EXPECT_FALSE(Shown(game->tutorialObject));
  EXPECT_EQ(game->levelResultText->text, "Failed!");
  EXPECT_FALSE(Shown(game->button3x));
  EXPECT_EQ(game->banner->color, game->orange);
  EXPECT_TRUE(Shown(game->screens[2]));
  EXPECT_TRUE(game->lightAnimator->GetBool("Alarm"));
  Seconds(1.9);  // the door waits 1 s, then swings for 1 s
  EXPECT_FALSE(Shown(game->endLevelMenu));
  Seconds(0.2);
  EXPECT_TRUE(Shown(game->endLevelMenu));
  EXPECT_NEAR(game->door->transform.eulerAngles().y, 75, 0.1f);
  EXPECT_NEAR(std::remainder(eng::Camera::main()->transform().eulerAngles().y - -189.85f, 360.f), 0, 0.05f);

  game->Continue();
  // Without a reward the day moves on sooner than after a win, between 0.45 and 0.55 s, and the
  // money stays as it was.
  Seconds(0.45);
  EXPECT_EQ(um->level, 15);
  Seconds(0.1);
  EXPECT_EQ(um->level, 16);
  EXPECT_EQ(um->longMoney, 1000000);
}

}  // namespace
