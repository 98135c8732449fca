/*
 * Checks the small timed and conditional UI components by stepping a world by hand and reading the
 * state they leave on their objects. The fixture supplies the world, a tween manager and recorded
 * services, and time moves only when a test calls Run. Steps are 0.125 s, so a test can look at
 * the last frame before a deadline and at the deadline itself. Several tests also hide and show an
 * object again, because the components restart or stop their timing on activation changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Blink.h"
#include "core/BuildVariant.h"
#include "core/ButtonShineMover.h"
#include "core/ConditionalHide.h"
#include "core/DelayShowText.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIBuilder.h"
#include "services/LocalizationRecorder.h"
#include "services/Services.h"

using namespace eng;
using tt::Blink;
using tt::DelayShowText;
using tt::Services;

namespace {

// A world with tweens, stepped by hand in binary-exact steps so timings land on a frame.
class CoreWidgets : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    world.AddSystem<TweenManager>();
    rec = Services::InstallRecorders();
  }
  // Steps until the asked time is covered, rounding up to a whole step: Run(0.3) makes three steps
  // of 0.125. The small margin absorbs rounding in the sum; with a step of 0.1, ten additions give
  // just under 1.0 and would otherwise cause an eleventh step.
  void Run(double seconds, double step = 0.125) {
    for (double t = 0; t < seconds - 1e-9; t += step) world.Step(step);
  }
  // An object with a text and then the component under test.
  template <class C>
  C* TextWith(const std::string& text) {
    GameObject* g = world.Create("Label");
    // The text must be there before the component is added, since DelayShowText has its text
    // pointer set by the time AddComponent returns.
    g->AddComponent<Text>()->text = text;
    return g->AddComponent<C>();
  }

  World world;
  Services::Recorders rec{};
};

}  // namespace

TEST_F(CoreWidgets, BlinkTogglesOnlyOnceMoreThanHalfASecondHasPassed) {
  Blink* blink = TextWith<Blink>("Tap!");
  Text* text = blink->gameObject()->GetComponent<Text>();
  Run(0.5);  // exactly 0.5 s: not yet
  EXPECT_TRUE(text->enabled());
  Run(0.125);
  EXPECT_FALSE(text->enabled());
  // The timer restarts from 0 and drops the 0.125 s overshoot. Carrying it over would reach 0.625
  // after another 0.5 s and toggle too early, which the next check rules out. At this step size
  // each phase therefore lasts 0.625 s.
  EXPECT_EQ(blink->timer, 0.f);
  Run(0.5);
  EXPECT_FALSE(text->enabled());
  Run(0.125);
  EXPECT_TRUE(text->enabled());
}

TEST_F(CoreWidgets, DelayShowTextShowsNoThanksOneSecondAfterEveryShowing) {
  DelayShowText* delay = TextWith<DelayShowText>("No, Thanks");
  Text* text = delay->text;
  ASSERT_NE(text, nullptr);
  GameObject* g = delay->gameObject();

  // Hiding means an empty text that also takes no taps, while the object itself stays active and
  // keeps counting.
  auto expectHidden = [&](const char* when) {
    EXPECT_EQ(text->text, "") << when;
    EXPECT_FALSE(text->raycastTarget) << when;
  };
  auto expectShown = [&](const char* when) {
    EXPECT_EQ(text->text, "No, Thanks") << when;
    EXPECT_TRUE(text->raycastTarget) << when;
  };

  expectHidden("when first shown");
  Run(0.875);
  expectHidden("before 1 s");
  Run(0.125);
  expectShown("at 1 s");

  // Shown again: hidden again for a full second.
  g->SetActive(false);
  g->SetActive(true);
  expectHidden("when shown again");
  Run(1.0);
  expectShown("1 s after being shown again");

  // Hidden half-way: the old countdown must not cut the next showing short.
  g->SetActive(false);
  g->SetActive(true);
  Run(0.5);
  g->SetActive(false);
  Run(0.25);
  g->SetActive(true);
  // The abandoned countdown had 0.5 s left, or 0.25 s if hidden time counted. Both would have
  // ended within these 0.875 s, so a text that is still hidden proves the count began anew.
  Run(0.875);
  expectHidden("0.875 s after the last showing");
  Run(0.125);
  expectShown("1 s after the last showing");
}

TEST_F(CoreWidgets, DelayShowTextTakesItsTextFromTheLocalization) {
  rec.loc->texts["NoThanks"] = "Nein, danke";
  DelayShowText* delay = TextWith<DelayShowText>("");
  Run(1.0);
  EXPECT_EQ(delay->text->text, "Nein, danke");
  // One lookup is enough for the whole showing; the frames in between must not ask the
  // localization again.
  EXPECT_EQ(rec.loc->calls, std::vector<std::string>{"Get(NoThanks)"});
}

TEST_F(CoreWidgets, ButtonShineMoverLoopsFromItsStartAndStopsWhereItIsWhenHidden) {
  struct Setup {
    const char* name;
    GameObject* obj;
    std::function<float()> x;  // the coordinate the sweep moves
    float start, end;
  };
  // A plain object: world X 50 (parent at 100, local -50), so the sweep ends at local 250.
  GameObject* parent = world.Create("Parent");
  // The local end is the starting world X plus moveAmount: 50 + 200 = 250 for the plain object and
  // 240 + 60 = 300 for the widget. The two spaces differ, so the distance covered is not
  // moveAmount but 300 and 600 units.
  parent->transform.localPosition.x = 100;
  GameObject* plain = world.Create("Shine", parent);
  plain->transform.localPosition.x = -50;
  // A widget: pivot at canvas X 240 (540 - 300), so the sweep ends at anchored X 300.
  Canvas* canvas = ui::MakeCanvas(world, "Canvas");
  RectTransform* button = ui::MakeNode(canvas->gameObject(), "Button", ui::Place::Center({640, 180}));
  RectTransform* shine = ui::MakeNode(button->gameObject(), "Shine", ui::Place::Center({60, 180}, {-300, 0}));
  Setup setups[] = {
      {"plain", plain, [plain] { return plain->transform.localPosition.x; }, -50, 250},
      {"widget", shine->gameObject(), [shine] { return shine->anchoredPosition.x; }, -300, 300},
  };
  const float amounts[] = {200, 60};
  for (int i = 0; i < 2; ++i) {
    // The object is inactive while the fields are set, so the mover first becomes active with its
    // final amount and duration.
    setups[i].obj->SetActive(false);
    auto* mover = setups[i].obj->AddComponent<tt::ButtonShineMover>();
    mover->moveAmount = amounts[i];
    mover->duration = 1;
    setups[i].obj->SetActive(true);
  }

  auto at = [](const Setup& s, float f) { return s.start + (s.end - s.start) * f; };
  Run(1.0);
  for (auto& s : setups) EXPECT_FLOAT_EQ(s.x(), s.start) << s.name << ": waits 1 s";
  Run(0.5);
  for (auto& s : setups) EXPECT_NEAR(s.x(), at(s, 0.5f), 1e-3) << s.name << ": linear";
  // Time is now 2.25 s: 1 s of waiting, one full sweep and a quarter of the next. The wait
  // therefore comes once and not before each loop. The plain object stands at -50 + 300 * 0.25 =
  // 25.
  Run(0.75);
  for (auto& s : setups) EXPECT_NEAR(s.x(), at(s, 0.25f), 1e-3) << s.name << ": second sweep from the start";
  Run(0.25);
  for (auto& s : setups) {
    s.obj->SetActive(false);
    EXPECT_FALSE(s.obj->GetComponent<tt::ButtonShineMover>()->myTween.IsActive()) << s.name;
  }
  // Hidden at 2.5 s, half-way through the second sweep. Another second would bring a live tween
  // back to the same point, so the inactive tween checked above is what shows that it stopped.
  Run(1.0);
  for (auto& s : setups) EXPECT_NEAR(s.x(), at(s, 0.5f), 1e-3) << s.name << ": stopped where it was";
}

TEST_F(CoreWidgets, ConditionalHideHidesOnlyInTheChinaVersion) {
  for (bool china : {false, true}) {
    tt::BuildVariant::chinaVersion = china;
    GameObject* g = world.Create("Button");
    g->AddComponent<tt::ConditionalHide>();
    EXPECT_EQ(g->activeSelf(), !china) << "chinaVersion " << china;
  }
  // The flag is static and outlives the test, so it goes back to false for the tests that follow.
  tt::BuildVariant::chinaVersion = false;
}
