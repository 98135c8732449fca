// The finger tutorial: steps that show a text and move a pulsing finger to their point, the
// closing text after step 3, and a finger on a canvas finding a point on the same canvas.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIBuilder.h"
#include "trading/cues/TutorialScript.h"

namespace tt {
namespace {

using eng::Vec3;
// Drives the tutorial through StartTutorial and NextTutorial and steps the world to see what its
// tweens do in between. StartTutorial shows the text at index and sends the finger to the point
// with the same index; the pulse begins when the finger arrives. NextTutorial puts both away,
// stops the pulse and moves index on. Time has to pass between the calls for the finger to arrive,
// and after step 3 for the delayed closing text to come and go.
constexpr double kStep = 1.0 / 64;

struct TutorialScriptTest : ::testing::Test {
  eng::World w;
  TutorialScript* tut = nullptr;

  void SetUp() override {
    eng::Log::SetQuiet(true);
    w.AddSystem<eng::TweenManager>();
    tut = w.Create("Tutorial")->AddComponent<TutorialScript>();
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kStep) w.Step(kStep);
  }
  // Which of the texts are shown, as a string of 0s and 1s.
  std::string Shown() const {
    std::string s;
    for (auto* t : tut->tutorialTexts) s += t->activeSelf() ? '1' : '0';
    return s;
  }
};

TEST_F(TutorialScriptTest, StepsMoveThePulsingFingerAndCloseWithTheLastText) {
  // Five texts to four points: the last text has no point and appears without a StartTutorial
  // call.
  for (int i = 0; i < 5; ++i) {
    tut->tutorialTexts.push_back(w.Create("Text" + std::to_string(i)));
    tut->tutorialTexts.back()->SetActive(false);
  }
  for (int i = 0; i < 4; ++i) {
    tut->points.push_back(w.Create("Point" + std::to_string(i)));
    tut->points.back()->transform.localPosition = Vec3(float(i), 2, -1);
  }
  tut->finger = w.Create("Finger");
  tut->finger->SetActive(false);
  eng::Transform& finger = tut->finger->transform;

  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE(step);
    tut->StartTutorial();
    // A single 1 at the step's place: step 2 expects 00100.
    EXPECT_EQ(Shown(), std::string(5, '0').replace(step, 1, "1"));
    EXPECT_TRUE(tut->finger->activeSelf());
    // The move takes half a second; the extra frame makes sure it has landed.
    Run(0.5 + kStep);
    EXPECT_LT(glm::distance(finger.position(), Vec3(float(step), 2, -1)), 1e-4f);
    Run(0.25);
    EXPECT_LT(finger.localScale.x, 0.95f) << "pulsing once it arrived";
    EXPECT_GT(finger.localScale.x, 0.75f);
    tut->NextTutorial();
    EXPECT_EQ(tut->index, step + 1);
    EXPECT_EQ(Shown().substr(0, 4), "0000");
    EXPECT_FALSE(tut->tutorialTexts[4]->activeSelf()) << "the closing text waits a second";
    EXPECT_FALSE(tut->finger->activeSelf());
    // Closing in the middle of a pulse has to restore the full size, or the next step would begin
    // with a shrunken finger.
    EXPECT_EQ(finger.localScale, Vec3(1));
    Run(0.5);
    EXPECT_EQ(finger.localScale, Vec3(1)) << "the pulse pauses between steps";
  }
  // Together with the half second at the end of the loop, this is one frame over a second since
  // step 3 was closed.
  Run(0.5 + kStep);
  EXPECT_EQ(Shown(), "00001");
  Run(1);
  EXPECT_EQ(Shown(), "00000");
  tut->NextTutorial();  // closes the closing text's step; nothing follows
  // index already equals the number of texts, so it must stay at 5.
  tut->NextTutorial();  // past the last text: nothing at all
  EXPECT_EQ(tut->index, 5);
  Run(2.5);
  EXPECT_EQ(Shown(), "00000");
}

TEST_F(TutorialScriptTest, AStepClosedBeforeTheFingerArrivesStartsNoPulse) {
  tut->tutorialTexts = {w.Create("Text0"), w.Create("Text1")};
  tut->points = {w.Create("Point0"), w.Create("Point1")};
  tut->points[0]->transform.localPosition = Vec3(3, 0, 0);
  tut->finger = w.Create("Finger");
  tut->StartTutorial();
  Run(0.25);
  tut->NextTutorial();
  // Runs past the moment the finger would have arrived. A move left alive would start the pulse
  // then, on a finger already put away.
  Run(1);
  EXPECT_EQ(tut->finger->transform.localScale, Vec3(1));
  EXPECT_FALSE(tut->scaleTween.IsActive());
}

TEST_F(TutorialScriptTest, AFingerOnACanvasGoesToThePointWidget) {
  eng::Canvas* canvas = eng::ui::MakeCanvas(w, "TutorialCanvas");
  eng::GameObject* root = canvas->gameObject();
  eng::Image* panel =
      eng::ui::MakePanel(root, "Panel", eng::ui::Place::At(eng::ui::kTopRight, {-40, -300}, {400, 400}),
                         eng::Color::White(), 20);
  // The half scale and the different parents and anchors mean that copying the point's
  // anchoredPosition to the finger would put it in the wrong place.
  panel->transform().localScale = Vec3(0.5f);
  eng::GameObject* point = eng::ui::MakeNode(panel->gameObject(), "Point",
                                             eng::ui::Place::At(eng::ui::kBottomLeft, {60, 80}, {10, 10}))
                               ->gameObject();
  eng::GameObject* finger =
      eng::ui::MakeNode(root, "Finger", eng::ui::Place::At(eng::ui::kBottom, {0, 300}, {120, 160}))
          ->gameObject();
  tut->tutorialTexts = {w.Create("Text0")};
  tut->points = {point};
  tut->finger = finger;
  tut->StartTutorial();
  Run(0.5 + kStep);
  eng::Rect rect;
  eng::Affine2 fingerMap, pointMap;
  // Both widgets are resolved to maps into a common space, and the test compares where each map
  // puts its own origin. The rect is filled by both calls and not used.
  eng::RectTransform::ResolveObject(finger, rect, fingerMap);
  eng::RectTransform::ResolveObject(point, rect, pointMap);
  EXPECT_LT(glm::distance(fingerMap.Apply({0, 0}), pointMap.Apply({0, 0})), 0.01f);
}

}  // namespace
}  // namespace tt
