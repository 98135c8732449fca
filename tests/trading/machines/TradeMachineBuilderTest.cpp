/*
 * Checks the five trade machine models against what the game's scripts expect of them: object
 * names and parents, chart coordinates, limits, button colours, press travel and footing on the
 * desk. The fixture builds the office and then the models on its machine point, with a new world
 * for each test, so a test may move widgets and buttons without putting them back. Layout is
 * compared in canvas units by way of CanvasRect, while the press and desk tests work on the
 * world-space corners of mesh bounds. Values found in a model's fields are compared with the scene
 * objects themselves, so the two cannot drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene3d/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "tests/trading/machines/MachineTestUtil.h"
#include "trading/level/GameManager.h"
#include "trading/machines/MachineButtonRig.h"
#include "trading/machines/TradeMachineBuilder.h"
#include "trading/office/OfficeBuilder.h"

namespace tt {
namespace {

using eng::GameObject;
using eng::Vec3;

class TradeMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    office = OfficeBuilder::Build(world);
    machines = TradeMachineBuilder::BuildAll(world, office.machinePoint);
  }
  // The canvas rect of a widget, in the chart canvas's design units.
  static eng::Rect CanvasRect(GameObject* g) {
    eng::Rect r;
    eng::Affine2 m;
    eng::RectTransform::ResolveObject(g, r, m);
    // Two opposite corners are carried through the widget's transform and then sorted, so a
    // mirrored widget still gives a positive width and height. Two corners are enough only while
    // widgets are not turned at an angle.
    const eng::Vec2 a = m.Apply(r.min()), b = m.Apply(r.max());
    return eng::Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
  }
  static bool Below(GameObject* child, GameObject* parent) {
    // The walk starts at the child itself, so an object counts as being below itself; it ends with
    // false once it runs out of parents.
    for (GameObject* p = child; p; p = p->parent())
      if (p == parent) return true;
    return false;
  }

  eng::World world;
  OfficeBuilder::Office office;
  std::vector<TradeMachineModel> machines;
};

TEST_F(TradeMachineTest, EveryModelHasThePartsTheScriptsFindByName) {
  // An ASSERT ends this test only. The tests that index the machines directly rely on the same
  // count of five.
  ASSERT_EQ(machines.size(), 5u);
  for (const TradeMachineModel& m : machines) {
    SCOPED_TRACE(m.name);
    EXPECT_EQ(m.machine->name, "TradeMachine" + std::to_string(m.model));
    EXPECT_EQ(m.machine->parent(), office.machinePoint);
    ASSERT_TRUE(m.chartCanvas && m.chartCanvas->isWorld());
    GameObject* canvas = m.chartCanvas->gameObject();
    EXPECT_EQ(canvas->name, "ChartScreen");
    // The chart finds its drawing area and label templates below its own object by name.
    ASSERT_NE(m.chart, nullptr);
    EXPECT_EQ(m.chart->FindChild("TradeWindow"), m.tradeWindow->gameObject());
    GameObject* area = m.tradeWindow->gameObject();
    EXPECT_EQ(area->FindChild("labelTemplateX"), m.labelTemplateX->gameObject());
    EXPECT_EQ(area->FindChild("labelTemplateY"), m.labelTemplateY->gameObject());
    // The templates are patterns to copy, so they stay inactive and do not show up on the chart
    // themselves.
    EXPECT_FALSE(m.labelTemplateX->gameObject()->activeSelf());
    EXPECT_FALSE(m.labelTemplateY->gameObject()->activeSelf());
    struct Named {
      eng::Component* widget;
      const char* name;
    };
    // Widgets of different types are held as plain components so that one loop can check that they
    // exist, carry the right name and sit on this machine's canvas.
    const Named named[] = {{m.backgroundImage, "BackgroundImage"},
                           {m.axisXImage, "axisXImage"},
                           {m.axisYImage, "axisYImage"},
                           {m.redLine, "RedLine"},
                           {m.particle, "particle"},
                           {m.bidMoneyText, "BidMoneyText"},
                           {m.targetFill, "TargetFill"},
                           {m.fillText, "FillText"},
                           {m.sellResult, "SellResult"},
                           {m.bidButtons[0], "BidQuarter"},
                           {m.bidButtons[1], "BidHalf"},
                           {m.bidButtons[2], "BidAllIn"},
                           {m.arrow, "TaxArrow"},
                           {m.buttonText, "TaxRateText"},
                           {m.taxStopButton, "TaxStopButton"},
                           {m.beforeTaxText, "BeforeTaxText"},
                           {m.taxAmountText, "TaxAmountText"},
                           {m.balanceText, "BalanceText"}};
    for (const Named& n : named) {
      ASSERT_NE(n.widget, nullptr) << n.name;
      EXPECT_EQ(n.widget->gameObject()->name, n.name);
      EXPECT_TRUE(Below(n.widget->gameObject(), canvas)) << n.name << " is on the machine's screen";
    }
    // The order matters: index 0 is the bid phase, 1 the trade and 2 the tax.
    const char* screenNames[3] = {"BidScreen", "TradeScreen", "TaxScreen"};
    for (int i = 0; i < 3; ++i) {
      ASSERT_NE(m.screens[size_t(i)], nullptr);
      EXPECT_EQ(m.screens[size_t(i)]->name, screenNames[i]);
      EXPECT_EQ(m.screens[size_t(i)]->parent(), canvas);
    }
    for (eng::Text* t : m.texts) ASSERT_NE(t, nullptr);
    EXPECT_TRUE(Below(m.texts[2]->gameObject(), m.allInButton->gameObject()));
    EXPECT_TRUE(Below(m.texts[3]->gameObject(), m.allInButton->gameObject()));
    // The all-in button is reachable through two fields that must hold the same pointer; the bid
    // buttons run quarter, half, all in.
    EXPECT_EQ(m.allInButton, m.bidButtons[2]);
    EXPECT_EQ(m.allInRv->parent(), m.allInButton->gameObject());
    EXPECT_EQ(m.allInNoRv->parent(), m.allInButton->gameObject());
    // The button tints its target graphic, so that graphic has to sit on the allInRv object and
    // not on allInNoRv, its sibling.
    EXPECT_EQ(m.allInButton->targetGraphic()->gameObject(), m.allInRv) << "the video look greys out";
    EXPECT_EQ(m.menus[0]->name, "TaxMeter");
    EXPECT_EQ(m.menus[1]->name, "TaxResult");
    EXPECT_FALSE(m.menus[1]->activeSelf());
    EXPECT_EQ(m.controls->name, "Controls");
    EXPECT_TRUE(Below(m.buy.object, m.controls));
    EXPECT_TRUE(Below(m.sell.object, m.controls));
  }
}

TEST_F(TradeMachineTest, FindByNameReachesTheShownModel) {
  for (int shown = 0; shown < 5; ++shown) {
    // The models repeat the same object names, so a lookup by name has one right answer only while
    // a single model is active.
    for (auto& m : machines) m.machine->SetActive(m.model == shown);
    const TradeMachineModel& m = machines[size_t(shown)];
    EXPECT_EQ(world.Find("BuyButton"), m.buy.object) << shown;
    EXPECT_EQ(world.Find("SellButton"), m.sell.object) << shown;
    EXPECT_EQ(world.Find("BidAllIn"), m.allInButton->gameObject()) << shown;
    EXPECT_EQ(world.Find("TaxStopButton"), m.taxStopButton->gameObject()) << shown;
  }
}

TEST_F(TradeMachineTest, ChartLayersShareTheDrawingAreaSoChartCoordinatesPlaceThem) {
  for (TradeMachineModel& m : machines) {
    SCOPED_TRACE(m.name);
    const eng::Rect area = CanvasRect(m.tradeWindow->gameObject());
    EXPECT_GT(area.w, 700);
    EXPECT_GT(area.h, 380);
    // A point at (x, y) of the drawing area, the particle there, and the red line at height y.
    m.particle->anchoredPosition = {300, 120};
    m.redLine->anchoredPosition.y = 120;
    const eng::Rect dot = CanvasRect(m.particle->gameObject());
    // This holds only if the particle is anchored to the area's minimum corner. With area.x at 60,
    // a particle at x 300 must be centred at canvas x 360.
    EXPECT_NEAR(dot.center().x, area.x + 300, 0.01f);
    EXPECT_NEAR(dot.center().y, area.y + 120, 0.01f);
    const eng::Rect line = CanvasRect(m.redLine->gameObject());
    EXPECT_NEAR(line.center().y, area.y + 120, 0.01f);
    EXPECT_NEAR(line.w, area.w, 0.01f) << "the marker spans the chart";
    EXPECT_FALSE(m.redLine->gameObject()->activeSelf()) << "hidden until a buy";
    // Templates copied to (x, -7) and (-7, y) hang below and left of the axes.
    EXPECT_EQ(m.labelTemplateX->gameObject()->GetComponent<eng::RectTransform>()->pivot,
              eng::Vec2(0.5f, 1.f));
    // With the pivot at the right middle, a copy at x -7 ends 7 units left of the axis however
    // long its text is.
    EXPECT_EQ(m.labelTemplateY->gameObject()->GetComponent<eng::RectTransform>()->pivot,
              eng::Vec2(1.f, 0.5f));
  }
}

TEST_F(TradeMachineTest, TaxArrowRunsAlongTheWholeScale) {
  for (TradeMachineModel& m : machines) {
    SCOPED_TRACE(m.name);
    // The arrow and the track share a parent, so moving the arrow is measured against a bar that
    // stays still.
    GameObject* scale = m.arrow->gameObject()->parent();
    const eng::Rect track = CanvasRect(scale->FindChild("Track"));
    for (float t : {0.f, 1.f}) {
      // The arrow's x runs from 5 to 395 on a scale 400 units wide, so its centre must fall at
      // shares 0.0125 and 0.9875 of the track.
      m.arrow->anchoredPosition = {5 + t * 390, -21.8f};
      const eng::Rect a = CanvasRect(m.arrow->gameObject());
      const float share = (a.center().x - track.x) / track.w;
      EXPECT_NEAR(share, t == 0 ? 5.f / 400 : 395.f / 400, 1e-3f);
      EXPECT_NEAR(a.center().y, track.center().y, 1.f) << "the arrow crosses the bar";
    }
  }
}

TEST_F(TradeMachineTest, TradeScreenStartsEmptyAndTheBarFillsFromTheLeft) {
  for (const TradeMachineModel& m : machines) {
    SCOPED_TRACE(m.name);
    EXPECT_EQ(m.targetFill->fillMethod, eng::Image::FillMethod::Horizontal);
    EXPECT_EQ(m.targetFill->fillOrigin, eng::Image::FillOrigin::Left);
    EXPECT_EQ(m.targetFill->fillAmount, 0.f);
    EXPECT_TRUE(m.sellResult->text.empty());
    // A scale change works about the pivot, so any other value would make the text slide sideways
    // as it grows.
    EXPECT_EQ(m.sellResult->gameObject()->GetComponent<eng::RectTransform>()->pivot, eng::Vec2(0.5f))
        << "its punch grows from the middle";
  }
}

TEST_F(TradeMachineTest, LimitsMatchTheControllerAndHeightsRiseWithTheModel) {
  for (int i = 0; i < 5; ++i) {
    const TradeMachineModel& m = machines[size_t(i)];
    // The limit is kept both in the model and in GameManager; a change to one without the other
    // fails here.
    EXPECT_EQ(m.maxTradeAmount, GameManager::GetTradeLimit(i)) << i;
    if (i == 0)
      EXPECT_EQ(m.camYDelta, 0.f);
    else
      EXPECT_GT(m.camYDelta, machines[size_t(i) - 1].camYDelta) << i;
    // camYDelta is how much higher this chart stands than model 0's, in world units.
    const float rise =
        m.chartCanvas->transform().position().y - machines[0].chartCanvas->transform().position().y;
    // The rise is measured from model 0 and not from the previous model, because the camera adds
    // camYDelta to one shared base position.
    EXPECT_NEAR(m.camYDelta, rise, 1e-4f) << i;
  }
}

TEST_F(TradeMachineTest, ButtonsLookEnabledAndHaveDullerDisabledColours) {
  // The spread between the strongest and weakest channel is 0 for grey and 1 for a pure primary.
  // An enabled colour of (0.1, 0.8, 0.2) scores 0.7, so its disabled colour must stay below 0.42.
  auto vivid = [](eng::Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
  for (const TradeMachineModel& m : machines)
    for (const MachineButtonParts* b : {&m.buy, &m.sell}) {
      SCOPED_TRACE(m.name + " " + b->object->name);
      ASSERT_NE(b->object->GetComponent<eng::BoxCollider>(), nullptr);
      // The stored renderer has to be the button's own, or a colour change made through it would
      // tint something else.
      ASSERT_EQ(b->renderer, b->object->GetComponent<eng::MeshRenderer>());
      EXPECT_EQ(b->renderer->color, b->enabledColor);
      EXPECT_LT(vivid(b->disabledColor), vivid(b->enabledColor) * 0.6f);
      const bool buy = b == &m.buy;
      EXPECT_GT(buy ? b->enabledColor.g : b->enabledColor.r, 0.7f) << "green to buy, red to sell";
    }
}

// The press of each model's style, as its press script does it, in place on the button.
void Press(PressStyle style, eng::Transform& t) {
  // Two styles move the button by an amount from where it is, and two write a fixed coordinate.
  // The fixed ones give the right travel only from the expected rest pose, and pressing them twice
  // changes nothing more.
  switch (style) {
    case PressStyle::ClickScript:
      t.localPosition.z -= 0.03f;
      break;
    case PressStyle::ClickScriptTM2:
      t.localPosition.y = 0.044f;
      break;
    case PressStyle::ClickScriptTM2a:
      // This step is in world units along the button's own up axis, unlike the other styles, which
      // work in the parent's space.
      t.SetPosition(t.position() - 0.033f * t.up());
      break;
    case PressStyle::ClickScriptTM3:
      t.localPosition.z = 0;
      break;
  }
}

TEST_F(TradeMachineTest, EachPressStylePushesTheButtonIntoItsCollarAndLeavesItProud) {
  // Indexed by model number; models 2 and 4 share a style.
  const PressStyle expected[5] = {PressStyle::ClickScript, PressStyle::ClickScriptTM2,
                                  PressStyle::ClickScriptTM2a, PressStyle::ClickScriptTM3,
                                  PressStyle::ClickScriptTM2a};
  for (TradeMachineModel& m : machines)
    for (MachineButtonParts* b : {&m.buy, &m.sell}) {
      SCOPED_TRACE(m.name + " " + b->object->name);
      EXPECT_EQ(m.pressStyle, expected[m.model]);
      eng::Transform& t = b->object->transform;
      // The rest poses the scripts return to.
      if (m.pressStyle == PressStyle::ClickScriptTM2) {
        // The press writes y 0.044, so the travel is 0.044 in the parent's units only if the
        // button starts at 0.
        EXPECT_NEAR(t.localPosition.y, 0, 1e-6f);
      }
      if (m.pressStyle == PressStyle::ClickScriptTM3) {
        // The press sets z to 0, so this rest value is the whole travel.
        EXPECT_NEAR(t.localPosition.z, 0.022f, 1e-6f);
      }
      const Vec3 out = b->housing->transform.up();  // the collar's outward normal
      auto* collar = b->housing->GetComponent<eng::MeshRenderer>();
      const float scale = OfficeBuilder::kScale;
      const Vec3 rest = t.position();
      // How far the button's furthest point stands beyond the collar's along the outward normal,
      // with the office scale divided out. A button reaching 0.030 past a collar at 0.012 stands
      // 0.018 proud.
      const float proudAtRest = (test::Reach(b->renderer, out) - test::Reach(collar, out)) / scale;
      Press(m.pressStyle, t);
      const Vec3 move = (t.position() - rest) / scale;
      const float depth = glm::length(move);
      EXPECT_GT(depth, 0.008f);
      EXPECT_LT(depth, 0.035f);
      // The cosine allows about 2.5 degrees off the normal. A button that did not move gives 0 /
      // 0, and that NaN fails the comparison too.
      EXPECT_LT(glm::dot(move, out) / depth, -0.999f) << "straight into the collar";
      const float proudPressed = (test::Reach(b->renderer, out) - test::Reach(collar, out)) / scale;
      EXPECT_GT(proudPressed, 0.003f) << "a pressed button still stands out of its collar";
      // The loss in height must equal the button's own travel. If the collar moved along with the
      // button, the two proud values would match and this would fail.
      EXPECT_NEAR(proudAtRest - proudPressed, depth, 1e-4f);
    }
}

TEST_F(TradeMachineTest, MachinesStandOnTheDeskTop) {
  GameObject* top = office.desk->FindChild("Top");
  auto* topMesh = top->GetComponent<eng::MeshRenderer>();
  // Half sizes are taken in the mesh's own space, where the points below are compared as well, so
  // the desk's scale and rotation drop out. Comparing absolute values relies on the mesh being
  // centred on its origin.
  const Vec3 half = (topMesh->mesh->boundsMax - topMesh->mesh->boundsMin) * 0.5f;
  const float deskY = office.machinePoint->transform.position().y;
  for (const TradeMachineModel& m : machines) {
    SCOPED_TRACE(m.name);
    std::vector<eng::MeshRenderer*> parts;
    m.machine->GetComponentsInChildren(parts);
    int resting = 0;
    for (eng::MeshRenderer* r : parts) {
      const auto corners = test::Corners(r);
      float low = 1e9f;
      for (const Vec3& p : corners) low = std::min(low, p.y);
      // Only parts whose lowest corner is within 0.02 m of the desk top, scaled to world units,
      // are tested against its edges; higher parts may overhang.
      if (low > deskY + 0.02f * OfficeBuilder::kScale) continue;  // held up by other parts
      ++resting;
      for (const Vec3& p : corners) {
        Vec3 onTop = top->transform.InverseTransformPoint(p);
        EXPECT_LT(std::abs(onTop.x), half.x + 0.01f) << r->gameObject()->name;
        EXPECT_LT(std::abs(onTop.z), half.z + 0.01f) << r->gameObject()->name;
      }
    }
    // Without this a floating machine would pass, since the loop would skip its parts one after
    // another.
    EXPECT_GT(resting, 0);
  }
}

}  // namespace
}  // namespace tt
