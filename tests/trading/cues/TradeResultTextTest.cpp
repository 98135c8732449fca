// The floating trade result: its label and colour, the one-second rise, and the way back.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIBuilder.h"
#include "trading/cues/TradeResultText.h"

namespace tt {
namespace {

// A power of two, so the times Run adds up carry no rounding error: half a second is 32 steps and
// the whole one-second rise is 64.
constexpr double kStep = 1.0 / 64;

TEST(TradeResultTextLabelTest, SignDollarAndAbbreviatedSize) {
  struct Case {
    int64_t value;
    const char* label;
  } cases[] = {
      {0, "$0"},
      {35, "+$35 \u25B2"},
      {-350, "-$350 \u25BC"},
      {12345, "+$12.3K \u25B2"},
      {-1234567, "-$1.23M \u25BC"},
      {std::numeric_limits<int64_t>::max(), "+$9.2Qt \u25B2"},
      {std::numeric_limits<int64_t>::min(), "-$9.2Qt \u25BC"},
  };
  // Zero carries neither sign nor arrow. The smallest int64_t has no positive counterpart, so a
  // Label that merely negated its argument would overflow on the last case.
  for (const Case& c : cases) EXPECT_EQ(TradeResultText::Label(c.value), c.label) << c.value;
}

struct TradeResultTextTest : ::testing::Test {
  eng::World w;
  eng::Text* text = nullptr;
  TradeResultText* result = nullptr;
  const eng::Vec2 rest{40, 200};

  void SetUp() override {
    eng::Log::SetQuiet(true);
    w.AddSystem<eng::TweenManager>();
    eng::Canvas* canvas = eng::ui::MakeCanvas(w, "HUD");
    text = eng::ui::MakeText(canvas->gameObject(), "TradeResult", eng::ui::Place::Center({500, 120}, rest),
                             "", {.size = 72, .bold = true});
    result = text->gameObject()->AddComponent<TradeResultText>();
    w.Step(kStep);  // Start
  }
  // The small tolerance keeps a sum that lands on the end from adding a step. A time between two
  // steps is rounded up: 0.55 s runs 36 steps.
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kStep) w.Step(kStep);
  }
  eng::Vec2 Pos() const { return text->gameObject()->GetComponent<eng::RectTransform>()->anchoredPosition; }
};

TEST_F(TradeResultTextTest, HiddenAtRestUntilATradeEnds) {
  EXPECT_EQ(result->text, text);
  EXPECT_EQ(result->startPos, rest);
  EXPECT_FALSE(text->enabled());
}

TEST_F(TradeResultTextTest, ResultsRiseInGreenOrRedThenHideAndGoBack) {
  struct Case {
    const char* name;
    std::function<void(TradeResultText&)> show;
    const char* label;
    eng::Color color;
  } cases[] = {
      {"gain", [](TradeResultText& r) { r.SetText(1234); }, "+$1.23K \u25B2", TradeResultText::kGain},
      {"loss", [](TradeResultText& r) { r.SetText(-20); }, "-$20 \u25BC", TradeResultText::kLoss},
      {"even", [](TradeResultText& r) { r.SetText(0); }, "$0", eng::Color::White()},
      {"great", [](TradeResultText& r) { r.GreatTrade(); }, "Great!",
       eng::Color::White()},  // keeps its colour
  };
  text->color = TradeResultText::kGain;
  // The order of the cases matters: GreatTrade leaves the colour alone, so the white expected
  // there is what the even case just before it set.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.show(*result);
    EXPECT_TRUE(text->enabled());
    EXPECT_EQ(text->text, c.label);
    EXPECT_EQ(text->color, c.color);
    Run(0.5);
    EXPECT_GT(Pos().y, rest.y + 100) << "on its way up";
    EXPECT_LT(Pos().y, rest.y + 300);
    EXPECT_EQ(Pos().x, rest.x);
    // 32 + 31 = 63 steps, one short of the end, so the text must still be visible and almost at
    // the top.
    Run(0.5 - kStep);
    EXPECT_TRUE(text->enabled());
    EXPECT_NEAR(Pos().y, rest.y + 300, 5);
    Run(3 * kStep);
    EXPECT_FALSE(text->enabled());
    EXPECT_EQ(Pos(), rest);
  }
}

TEST_F(TradeResultTextTest, ANewResultIsNotHiddenByTheEndOfTheOlderRise) {
  result->SetText(5);
  Run(0.625);
  result->SetText(-7);
  // 40 + 32 = 72 steps after the first result, past its 64, but only halfway through the second.
  // An end callback left over from the first rise would hide the text here.
  Run(0.5);  // the first rise would have ended here
  EXPECT_TRUE(text->enabled());
  EXPECT_EQ(text->text, "-$7 \u25BC");
  Run(0.55);
  EXPECT_FALSE(text->enabled());
  EXPECT_EQ(Pos(), rest);
}

}  // namespace
}  // namespace tt
