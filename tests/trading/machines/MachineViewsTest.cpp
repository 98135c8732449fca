// The camera rig's views of the gameplay scene frame what each phase needs, on every screen
// shape: the chart and the buy and sell buttons, the phase screens, the cash machine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene3d/Physics.h"
#include "tests/trading/machines/MachineTestUtil.h"
#include "trading/machines/CashMachineBuilder.h"
#include "trading/machines/MachineViews.h"
#include "trading/machines/TradeMachineBuilder.h"
#include "trading/office/OfficeBuilder.h"

namespace tt {
namespace {

using eng::GameObject;
using eng::Vec3;
using test::kScreens;
using test::Screen;

// The exchange pose is typed in as numbers, and the same values appear again in TradeEffectsTest
// and OfficeBuilderTest. If the exchange view moves, the three places have to change together.
const Vec3 kExchangePosition{7.988f, 5.36f, -2.215f}, kExchangeEuler{11.3f, -270, 0};
const Vec3 kUpgradePosition{8.17f, 1.99f, -16.52f}, kUpgradeEuler{11.3f, -22.89f, 0};
constexpr float kExchangeFov = 63.5f;

// The fixture builds the scene, aims the probe and measures what it sees. The models from BuildAll
// stand on one anchor and overlap, so a test on a machine calls ShowOnly before it aims or
// presses.
class MachineViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The office comes before the machines because it supplies the anchors they are built on.
    physics = &eng::Physics::Get(world);
    office = OfficeBuilder::Build(world);
    machines = TradeMachineBuilder::BuildAll(world, office.machinePoint);
    atm = CashMachineBuilder::Build(world, office.cashMachinePoint);
    eng::Camera* cam = world.Create("Probe")->AddComponent<eng::Camera>();
    cam->isMain = false;
    probe = std::make_unique<test::ViewProbe>(cam);
  }
  void ShowOnly(int model) {
    for (auto& m : machines) m.machine->SetActive(m.model == model);
  }
  // Screen.shape picks both the camera position and the field of view, so the two tables have to
  // keep the same order: 1080x1620 has shape 2 and uses entry 2 of each. Raising the base by
  // camYDelta keeps a taller model's chart at the height in the picture that model 0's has.
  void AimMachineView(const TradeMachineModel& m, bool trade, Screen s) {
    const MachineViews& v = kMachineViews;
    const Vec3 base = (trade ? v.tradePositions : v.bidPositions)[size_t(s.shape)];
    probe->Aim(base + Vec3(0, m.camYDelta, 0), MachineViews::kRotation, v.fovIndexes[size_t(s.shape)], s);
  }
  // Share of the picture's width the chart screen covers, and its top and bottom as shares of
  // the height (0 at the top).
  struct Frame {
    float width, top, bottom;
  };
  Frame FrameOf(const eng::Canvas* c) {
    // The bounds start inverted, so the first corner replaces all four of them.
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const Vec3& p : test::Corners(c)) {
      const Vec3 s = probe->Seen(p);
      x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
    }
    const float w = float(probe->screen().w), h = float(probe->screen().h);
    // Pixel y grows downwards, so the smallest y is the top edge. On a 1080x1920 screen a chart
    // from y 384 to 1056 gives top 0.2 and bottom 0.55.
    return {(x1 - x0) / w, y0 / h, y1 / h};
  }
  // A press where the camera sees the object's centre reaches that object's collider.
  GameObject* Pressed(GameObject* target) {
    eng::RaycastHit hit;
    // Null means that the ray hit nothing; another object means that something stands in front of
    // the target or its collider lies elsewhere.
    return physics->Raycast(probe->RayAt(target->transform.position()), 1e4f, hit) ? hit.gameObject : nullptr;
  }
  std::string Case(const TradeMachineModel& m, Screen s) {
    return m.name + " on " + std::to_string(s.w) + "x" + std::to_string(s.h);
  }

  // Members are destroyed in reverse order, so the world outlives the probe, which holds a bare
  // pointer to a camera in it.
  eng::World world;
  eng::Physics* physics = nullptr;
  OfficeBuilder::Office office;
  std::vector<TradeMachineModel> machines;
  CashMachine atm;
  std::unique_ptr<test::ViewProbe> probe;
};

TEST_F(MachineViewsTest, TradeViewFramesTheChartWithBothButtonsBelowIt) {
  for (const Screen& s : kScreens)
    for (const TradeMachineModel& m : machines) {
      SCOPED_TRACE(Case(m, s));
      ShowOnly(m.model);
      AimMachineView(m, true, s);
      // A margin of 0.015 is 16.2 pixels on these 1080-wide screens, and it applies to the top and
      // bottom edges as well.
      for (const Vec3& corner : test::Corners(m.chartCanvas)) EXPECT_TRUE(probe->OnScreen(corner, 0.015f));
      const Frame f = FrameOf(m.chartCanvas);
      EXPECT_GT(f.width, 0.72f) << "the chart fills most of the width";
      EXPECT_GT(f.top, 0.12f) << "clear of the menu's top rows";
      EXPECT_LT(f.bottom, 0.62f);
      for (const MachineButtonParts* b : {&m.buy, &m.sell}) {
        const Vec3 at = probe->Seen(b->object->transform.position());
        // A larger y is lower in the picture. With the chart's bottom at 0.60, the button's centre
        // must lie between 0.65 and 0.9 of the height, which is 1248 to 1728 pixels on a 1920-high
        // screen.
        EXPECT_GT(at.y / float(s.h), f.bottom + 0.05f) << b->object->name << " below the chart";
        EXPECT_LT(at.y / float(s.h), 0.9f) << b->object->name;
        EXPECT_TRUE(probe->OnScreen(b->object->transform.position(), 0.1f)) << b->object->name;
        EXPECT_EQ(Pressed(b->object), b->object) << b->object->name << " takes a press on its middle";
      }
      const float buyX = probe->Seen(m.buy.object->transform.position()).x;
      EXPECT_LT(buyX, probe->Seen(m.sell.object->transform.position()).x) << "buy on the left";
    }
}

TEST_F(MachineViewsTest, BidViewFramesThePhaseScreensCloser) {
  for (const Screen& s : kScreens)
    for (const TradeMachineModel& m : machines) {
      SCOPED_TRACE(Case(m, s));
      ShowOnly(m.model);
      AimMachineView(m, false, s);
      for (const Vec3& corner : test::Corners(m.chartCanvas)) EXPECT_TRUE(probe->OnScreen(corner, 0.01f));
      // The probe holds one pose at a time, so the bid frame is measured before the probe is
      // re-aimed at the trade view.
      const Frame bid = FrameOf(m.chartCanvas);
      AimMachineView(m, true, s);
      EXPECT_GT(bid.width, FrameOf(m.chartCanvas).width + 0.04f);
      EXPECT_GT(bid.top, 0.12f);
      EXPECT_LT(bid.bottom, 0.75f);
    }
}

TEST_F(MachineViewsTest, ExchangeViewFramesTheCashMachineOnEveryShape) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    probe->Aim(kExchangePosition, kExchangeEuler, kExchangeFov, s);
    for (const Vec3& corner : test::Corners(atm.screen)) EXPECT_TRUE(probe->OnScreen(corner, 0.05f));
    for (GameObject* part : {atm.card, atm.slot->gameObject(), atm.dispenser, atm.exchangeButton})
      EXPECT_TRUE(probe->OnScreen(part->transform.position(), 0.05f)) << part->name;
    EXPECT_EQ(Pressed(atm.exchangeButton), atm.exchangeButton);
  }
}

// The upgrade view (at the start menu's field of view) shows the new machine's display copy on
// the showroom plinth whole, its screen above the pop-up sheet at the bottom of the picture.
TEST_F(MachineViewsTest, UpgradeViewFramesTheNewMachineInTheShowroom) {
  // Switched on here so that the result does not depend on the state the builder leaves the
  // showroom in.
  office.showroom->SetActive(true);
  for (int model = 1; model < TradeMachineBuilder::kModels; ++model) {
    GameObject* piece = TradeMachineBuilder::BuildShowpiece(world, model, office.showroomPoint, "LIMIT");
    const auto* screen = piece->FindChild("ShowpieceScreen")->GetComponent<eng::Canvas>();
    for (const Screen& s : kScreens) {
      SCOPED_TRACE(std::to_string(model) + " on " + std::to_string(s.w) + "x" + std::to_string(s.h));
      probe->Aim(kUpgradePosition, kUpgradeEuler, kMachineViews.fovOriginal[size_t(s.shape)], s);
      for (const Vec3& corner : test::Corners(screen)) EXPECT_TRUE(probe->OnScreen(corner, 0.03f));
      const Frame f = FrameOf(screen);
      EXPECT_GT(f.width, 0.35f);
      EXPECT_GT(f.top, 0.15f) << "clear of the balance bars";
      EXPECT_LT(f.bottom, 0.56f) << "above the pop-up";
      // The base of the piece, not its screen, must be centred: between 0.45 and 0.55 of the
      // width, or 486 to 594 pixels.
      const float x = probe->Seen(piece->transform.position()).x / float(s.w);
      EXPECT_NEAR(x, 0.5f, 0.05f) << "in the middle";
    }
    // The showpieces share one anchor, so this one goes before the next model is built there.
    world.Destroy(piece);
  }
}

}  // namespace
}  // namespace tt
