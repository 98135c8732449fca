// The line visual layer: markers, bars, the chain of point objects and bar angles.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UIBuilder.h"
#include "trading/chart/ChartObjectPool.h"
#include "trading/chart/LineGraphVisual.h"

namespace tt {
namespace {

using eng::Vec2;

// Exercises the line visual by adding points through Add and reading back the marker, bar and
// chain link each one carries. The chain tests build their own LineGraphVisual on an area, since
// the visual remembers the previous point and joins the next one to it. ExpectJoins recomputes a
// bar's length, centre and angle from its two end points, so the tests can state points rather
// than rectangles. The pool tests cover the other end of a point's life, where its objects are
// destroyed or handed on to later points.
class LineVisual : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetQuiet(true);
    canvas = eng::ui::MakeWorldCanvas(world, "Screen", {1000, 600}, 1, {1, 0.6f});
    area = eng::ui::MakeNode(canvas->gameObject(), "TradeWindow", eng::ui::Place::Fill());
  }
  LineGraphVisualObject* Add(LineGraphVisual& v, Vec2 p) {
    return static_cast<LineGraphVisualObject*>(v.CreateGraphVisualObject(p, 30, "$1"));
  }
  static Vec2 Pos(eng::RectTransform* rt) { return rt->anchoredPosition; }
  // The angle a bar is drawn at; a bar turned by 180 looks the same.
  static float Drawn(eng::RectTransform* bar) {
    // fmod keeps the sign of its first argument, so 360 is added first to lift a negative angle
    // above zero: -45 becomes 315 and then 135.
    return std::fmod(bar->transform().localEulerAngles().z + 360.f, 180.f);
  }
  // A bar joins a and b: length |a - b|, 7 thick, centred between them.
  static void ExpectJoins(eng::RectTransform* bar, Vec2 a, Vec2 b) {
    // A failed ASSERT returns from this helper alone, which keeps the lines below off a null bar;
    // the calling test goes on.
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->sizeDelta.x, glm::length(b - a), 1e-3f);
    EXPECT_FLOAT_EQ(bar->sizeDelta.y, 7);
    EXPECT_NEAR(Pos(bar).x, (a.x + b.x) / 2, 1e-3f);
    EXPECT_NEAR(Pos(bar).y, (a.y + b.y) / 2, 1e-3f);
    // Folded the same way as Drawn: from {30, 100} to {60, 160} atan2 gives 63.43, while from {30,
    // 100} to {60, 50} it gives -59.04, which becomes 300.96 and then 120.96.
    const float expected = std::fmod(std::atan2(b.y - a.y, b.x - a.x) * 57.29578f + 360.f, 180.f);
    EXPECT_NEAR(std::fmod(Drawn(bar), 180.f), expected, 0.01f);
  }

  eng::World world;
  eng::Canvas* canvas = nullptr;
  eng::RectTransform* area = nullptr;
  const eng::Color line = eng::Color::Hex(0x3DF58A);
};

TEST(LineVisualAngle, IsAtan2OfTheDirectionInDegreesFrom0To360) {
  // {3, -4} shows the wrap: atan2 gives -53.1301, and adding 360 makes 306.8699. The zero vector
  // has no direction and must give 0.
  const struct {
    Vec2 dir;
    float angle;
  } cases[] = {{{1, 0}, 0},  {{0, 1}, 90},    {{-1, 0}, 180},       {{0, -1}, 270},
               {{2, 2}, 45}, {{-1, -1}, 225}, {{3, -4}, 306.8699f}, {{0, 0}, 0}};
  for (const auto& c : cases)
    EXPECT_NEAR(LineGraphVisualObject::AngleOf(c.dir), c.angle, 1e-3f) << c.dir.x << "," << c.dir.y;
}

TEST_F(LineVisual, MarkersAreInvisibleDotsAndBarsJoinNeighbours) {
  LineGraphVisual v(area, eng::Image::Shape::Circle, line, line);
  LineGraphVisualObject* a = Add(v, {30, 100});
  LineGraphVisualObject* b = Add(v, {60, 160});
  eng::GameObject* dot = a->marker()->gameObject();
  EXPECT_EQ(dot->name, "dot");
  EXPECT_EQ(dot->GetComponent<eng::Image>()->color.a, 0);
  // With both anchors at the lower left corner, anchoredPosition counts from that corner of the
  // area.
  EXPECT_EQ(a->marker()->anchorMin, Vec2(0, 0));
  EXPECT_EQ(a->marker()->anchorMax, Vec2(0, 0));
  EXPECT_EQ(a->marker()->sizeDelta, Vec2(11, 11));
  // The first point has no neighbour to be joined to, so n points make n - 1 bars.
  EXPECT_EQ(a->bar(), nullptr);
  ASSERT_NE(b->bar(), nullptr);
  EXPECT_EQ(b->lastVisualObject(), a);
  auto* bar = b->bar()->gameObject()->GetComponent<eng::Image>();
  EXPECT_EQ(bar->gameObject()->name, "dotConnection");
  EXPECT_EQ(bar->color, line);
  EXPECT_FALSE(bar->raycastTarget);
  ExpectJoins(b->bar(), {30, 100}, {60, 160});
  EXPECT_EQ(b->GetGraphPosition(), Vec2(60, 160));

  // A new line colour applies to bars made afterwards only.
  v.SetLineColor(eng::Color::Hex(0xE74C3C));
  LineGraphVisualObject* c = Add(v, {90, 100});
  EXPECT_EQ(c->bar()->gameObject()->GetComponent<eng::Image>()->color, eng::Color::Hex(0xE74C3C));
  EXPECT_EQ(bar->color, line);
}

TEST_F(LineVisual, MovingAPointRelaysItsOwnBarAndTheNextOne) {
  LineGraphVisual v(area, eng::Image::Shape::Circle, line, line);
  LineGraphVisualObject* a = Add(v, {30, 100});
  LineGraphVisualObject* b = Add(v, {60, 100});
  LineGraphVisualObject* c = Add(v, {90, 100});
  LineGraphVisualObject* d = Add(v, {120, 100});
  // Taken before the move. This bar depends on c and d, and neither of them moves.
  const Vec2 dBar = Pos(d->bar());
  // Two bars end at b: its own, coming from a, and the one c carries. The move therefore has to
  // reach c as well.
  b->SetGraphVisualObjectInfo({60, 160}, 30, "");
  ExpectJoins(b->bar(), {30, 100}, {60, 160});
  ExpectJoins(c->bar(), {60, 160}, {90, 100});
  EXPECT_EQ(Pos(d->bar()), dBar);  // two points on: untouched
  EXPECT_EQ(a->bar(), nullptr);
}

TEST_F(LineVisual, FirstPointAfterCleanUpStartsANewChainWithoutABar) {
  LineGraphVisual v(area, eng::Image::Shape::Circle, line, line);
  Add(v, {30, 100});
  LineGraphVisualObject* b = Add(v, {60, 200});
  const Vec2 bBar = Pos(b->bar());
  // The visual's CleanUp breaks the link to the last point; b and its bar are still read after it.
  v.CleanUp();
  LineGraphVisualObject* c = Add(v, {90, 50});
  EXPECT_EQ(c->bar(), nullptr);
  EXPECT_EQ(c->lastVisualObject(), nullptr);
  int raised = 0;
  // Subscribed after Add, so placing the point is not counted. The count is checked with no frame
  // stepped in between, so the event has to be raised inside the call.
  c->OnChangedGraphVisualObjectInfo.Subscribe(this, [&](LineGraphVisualObject& sender) {
    EXPECT_EQ(&sender, c);
    ++raised;
  });
  c->SetGraphVisualObjectInfo({90, 80}, 30, "");
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(c->GetGraphPosition(), Vec2(90, 80));
  EXPECT_EQ(Pos(b->bar()), bBar);  // the old chain is not joined to it
}

TEST_F(LineVisual, BarAnglesFollowTheSlope) {
  const struct {
    const char* name;
    Vec2 to;
    float lo, hi;  // drawn angle (mod 180)
  } cases[] = {{"flat", {60, 100}, 0, 0},
               {"up right", {60, 150}, 0.1f, 89.9f},
               {"down right", {60, 50}, 90.1f, 179.9f}};
  for (const auto& c : cases) {
    // A new visual for each slope, so the first Add starts a chain and the second gets the bar to
    // measure.
    LineGraphVisual v(area, eng::Image::Shape::Circle, line, line);
    Add(v, {30, 100});
    LineGraphVisualObject* b = Add(v, c.to);
    const float drawn = Drawn(b->bar());
    EXPECT_TRUE(drawn >= c.lo - 1e-3f && drawn <= c.hi + 1e-3f) << c.name << ": " << drawn;
    v.CleanUp();
  }
}

TEST_F(LineVisual, CleanUpDestroysWithoutAPoolAndRecyclesWithOne) {
  for (bool pooled : {false, true}) {
    SCOPED_TRACE(pooled ? "pooled" : "plain");
    eng::RectTransform* box = eng::ui::MakeNode(canvas->gameObject(), "Area", eng::ui::Place::Fill());
    // The visual is handed nothing but the box, so a pool on that object is what decides between
    // recycling and destroying.
    if (pooled) box->gameObject()->AddComponent<ChartObjectPool>();
    LineGraphVisual v(box, eng::Image::Shape::Circle, line, line);
    Add(v, {30, 100});
    LineGraphVisualObject* b = Add(v, {60, 100});
    eng::GameObject* marker = b->marker()->gameObject();
    eng::GameObject* bar = b->bar()->gameObject();
    // Just the second point is cleaned up, which frees one marker and one bar.
    b->CleanUp();
    EXPECT_EQ(marker->destroyed(), !pooled);
    EXPECT_EQ(bar->destroyed(), !pooled);
    // Without a pool this holds whatever the marker's state; with one it requires the marker to be
    // hidden.
    EXPECT_FALSE(marker->activeSelf() && pooled);
    v.CleanUp();
    Add(v, {30, 100});
    LineGraphVisualObject* again = Add(v, {60, 120});
    if (pooled) {
      // The first point of the new chain takes no bar, so the single freed bar is still there for
      // the second.
      EXPECT_EQ(again->bar()->gameObject(), bar);
      EXPECT_TRUE(bar->activeSelf());
    }
    // A recycled bar has to be laid out anew: it was 30 long and flat, and must now be about 36.06
    // long and sloped.
    ExpectJoins(again->bar(), {30, 100}, {60, 120});
  }
}

TEST_F(LineVisual, PoolHidesWhatABatchDidNotTakeBack) {
  using Kind = ChartObjectPool::Kind;
  auto* pool = area->gameObject()->AddComponent<ChartObjectPool>();
  const ChartObjectPool::Item a{world.Create("dot", area->gameObject())};
  const ChartObjectPool::Item b{world.Create("dot", area->gameObject())};
  pool->Release(Kind::Dot, a);
  EXPECT_FALSE(a.object->activeSelf());  // outside a batch: hidden at once
  EXPECT_EQ(pool->Take(Kind::Dot).object, a.object);
  EXPECT_TRUE(a.object->activeSelf());
  // The one free dot is out again, so the pool gives back an empty item, which tests as false.
  EXPECT_FALSE(pool->Take(Kind::Dot));

  pool->BeginBatch();
  pool->Release(Kind::Dot, a);
  pool->Release(Kind::Dot, b);
  EXPECT_TRUE(a.object->activeSelf() && b.object->activeSelf());  // no flicker inside the batch
  // Of the two free dots, the one released first comes back first.
  EXPECT_EQ(pool->Take(Kind::Dot).object, a.object);
  EXPECT_FALSE(pool->Take(Kind::Bar));  // kinds do not mix
  pool->EndBatch();
  EXPECT_TRUE(a.object->activeSelf());
  EXPECT_FALSE(b.object->activeSelf());
  EXPECT_EQ(pool->freeCount(Kind::Dot), 1u);
}

}  // namespace
}  // namespace tt
