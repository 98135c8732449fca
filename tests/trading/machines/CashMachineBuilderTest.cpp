/*
 * Builds the cash machine in its office and measures the finished meshes, so a change of
 * proportions fails here when the card, notes or button would no longer fit their openings. The
 * movements of an exchange are applied by hand to the transforms and the world is not stepped.
 * Movements are given in world or parent units, while most limits are in the machine's own metres,
 * reached through Local(). Part names are checked too, as other tests and scripts rely on the
 * parts being the right ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene3d/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "tests/trading/machines/MachineTestUtil.h"
#include "trading/machines/CashMachineBuilder.h"
#include "trading/office/OfficeBuilder.h"

namespace tt {
namespace {

using eng::GameObject;
using eng::Vec3;

class CashMachineTest : public ::testing::Test {
 protected:
  // The office comes first because the machine is attached to its cashMachinePoint.
  void SetUp() override {
    office = OfficeBuilder::Build(world);
    atm = CashMachineBuilder::Build(world, office.cashMachinePoint);
  }
  // Machine coordinates, metres (front towards -z).
  Vec3 Local(const Vec3& world) const { return atm.root->transform.InverseTransformPoint(world); }
  // Lowest and highest local z any part of this object reaches (its children included).
  void DepthRange(GameObject* g, float& front, float& back) const {
    std::vector<eng::MeshRenderer*> parts;
    g->GetComponentsInChildren(parts);
    // Starting values beyond any real corner. An object without meshes would keep them, with front
    // greater than back.
    front = 1e9f, back = -1e9f;
    for (auto* r : parts)
      for (const Vec3& p : test::Corners(r)) {
        // The front faces -z, so the smallest z is the point nearest the viewer.
        front = std::min(front, Local(p).z);
        back = std::max(back, Local(p).z);
      }
  }
  // The image's centre carried through its resolved transform, which makes images under different
  // parents comparable.
  float CanvasX(eng::Image* img) const {
    eng::Rect r;
    eng::Affine2 m;
    eng::RectTransform::ResolveObject(img->gameObject(), r, m);
    return m.Apply(r.center()).x;
  }

  eng::World world;
  OfficeBuilder::Office office;
  CashMachine atm;
};

TEST_F(CashMachineTest, HasEveryPartTheExchangeScriptDrives) {
  struct Part {
    GameObject* object;
    const char* name;
  };
  const Part parts[] = {{atm.root, "CashMachine"},
                        {atm.screen->gameObject(), "AtmScreen"},
                        {atm.menus[0], "InsertCardScreen"},
                        {atm.menus[1], "ExchangeScreen"},
                        {atm.menus[2], "CompleteScreen"},
                        {atm.card, "Card"},
                        {atm.slot->gameObject(), "SlotGlow"},
                        {atm.exchangeButton, "ExchangeButton"},
                        {atm.buttonAttention, "ExchangeHint"},
                        {atm.dispenser, "Dispenser"},
                        {atm.money, "Banknote"},
                        {atm.euroText->gameObject(), "EuroText"},
                        {atm.dollarText->gameObject(), "DollarText"},
                        {atm.resultMoney->gameObject(), "ResultMoney"},
                        {atm.exchangeTypeText->gameObject(), "ExchangeTypeText"},
                        {atm.red->gameObject(), "GaugeRed"},
                        {atm.green->gameObject(), "GaugeGreen"}};
  for (const Part& p : parts) {
    // Stops the test at a null part, since the next line reads its name. The name then catches two
    // parts of the same type that were swapped, which a null check would let through.
    ASSERT_NE(p.object, nullptr) << p.name;
    EXPECT_EQ(p.object->name, p.name);
  }
  EXPECT_EQ(atm.root->parent(), office.cashMachinePoint);
  EXPECT_TRUE(atm.menus[0]->activeSelf());
  EXPECT_FALSE(atm.menus[1]->activeSelf());
  EXPECT_FALSE(atm.menus[2]->activeSelf());
  EXPECT_FALSE(atm.money->activeSelf()) << "a template";
  EXPECT_EQ(atm.money->parent(), atm.dispenser);
  EXPECT_FALSE(atm.buttonAttention->activeSelf()) << "shown in the exchange step";
  EXPECT_EQ(atm.slot->color, eng::Color(0, 1, 0, 1)) << "the colour an attempt remembers";
  EXPECT_NE(atm.exchangeButton->GetComponent<eng::BoxCollider>(), nullptr);
  // The stored renderer has to be the button's own, so that changes made through it show on the
  // part that is pressed.
  EXPECT_EQ(atm.exchangeButtonRenderer, atm.exchangeButton->GetComponent<eng::MeshRenderer>());
}

// Red lies on the left and fills from its right edge, green on the right and fills from its left
// edge. Both therefore grow away from the shared middle, and both start empty, which is how a rate
// of 1 looks.
TEST_F(CashMachineTest, GaugeHalvesGrowOutwardsFromTheMiddle) {
  EXPECT_LT(CanvasX(atm.red), CanvasX(atm.green)) << "red on the low side";
  for (eng::Image* half : {atm.red, atm.green}) {
    EXPECT_EQ(half->fillMethod, eng::Image::FillMethod::Horizontal);
    EXPECT_EQ(half->fillAmount, 0.f);
  }
  EXPECT_EQ(atm.red->fillOrigin, eng::Image::FillOrigin::Right);
  EXPECT_EQ(atm.green->fillOrigin, eng::Image::FillOrigin::Left);
}

TEST_F(CashMachineTest, HoldingPushesTheCardIntoTheSlot) {
  float bodyFront, bodyBack;
  DepthRange(world.Find("CardReader")->FindChild("Body"), bodyFront, bodyBack);
  float front, back;
  DepthRange(atm.card, front, back);
  EXPECT_LT(front, bodyFront - 0.05f) << "sticks out to be pushed";
  EXPECT_GT(back, bodyFront) << "its end is in the slot";
  // The card goes along world +x for 0.23 world units of holding.
  atm.card->transform.SetPosition(atm.card->transform.position() + Vec3(0.23f, 0, 0));
  float pushedFront, pushedBack;
  DepthRange(atm.card, pushedFront, pushedBack);
  EXPECT_GT(pushedFront, front + 0.06f) << "world +x is into the machine";
  EXPECT_LT(pushedFront, bodyFront) << "still a little of it showing";
  // In line with the slot's mouth all the way.
  GameObject* mouth = world.Find("CardReader")->FindChild("Mouth");
  // Half the scale serves as the mouth's half size, which holds for a box mesh one unit wide.
  const Vec3 m = Local(mouth->transform.position()), half = mouth->transform.localScale * 0.5f;
  const Vec3 c = Local(atm.card->transform.position());
  EXPECT_NEAR(c.y, m.y, half.y);
  // The card's offset from the middle plus 0.045 on its side must stay within half the mouth. Even
  // a perfectly centred card thus needs a mouth wider than 0.09.
  EXPECT_LT(std::abs(c.x - m.x) + 0.045f, half.x) << "the card is narrower than the mouth";
}

TEST_F(CashMachineTest, NotesComeOutOfTheDispenserOverTheTray) {
  float frameFront, frameBack;
  DepthRange(world.Find("DispenserFrame"), frameFront, frameBack);
  float trayTop = -1e9f;
  for (const Vec3& p : test::Corners(world.Find("Tray")->GetComponent<eng::MeshRenderer>()))
    trayTop = std::max(trayTop, Local(p).y);
  // The first and the tenth note are the ends of the stack, raised by 0.01 and 0.1 world units. If
  // both lie between the tray and 0.06 above it, the notes between them do as well.
  for (int count : {1, 10}) {
    SCOPED_TRACE(count);
    GameObject* note = CashMachineBuilder::Banknote(world, atm.dispenser);
    EXPECT_EQ(note->name, "Money");
    // The template under the same dispenser is switched off, so a new note has to come switched
    // on.
    EXPECT_TRUE(note->activeInHierarchy());
    float front, back;
    DepthRange(note, front, back);
    EXPECT_GT(back, frameFront) << "a new note starts in the mouth";
    note->transform.SetPosition(note->transform.position() + Vec3(-0.22f, 0.01f * float(count), 0));
    DepthRange(note, front, back);
    EXPECT_LT(front, frameFront - 0.05f) << "world -x is out towards the viewer";
    const float y = Local(note->transform.position()).y;
    EXPECT_GT(y, trayTop);
    EXPECT_LT(y, trayTop + 0.06f);
    world.Destroy(note);
  }
}

TEST_F(CashMachineTest, ExchangeButtonDipsIntoItsCollarOnAPress) {
  auto* collar = world.Find("ButtonCollar")->GetComponent<eng::MeshRenderer>();
  auto* cap = atm.exchangeButtonRenderer;
  const Vec3 up(0, 1, 0);
  const float before = test::Reach(cap, up);
  // The drop is in the space of the button's parent, so it is not the visible dip. That is
  // measured from the cap's highest point before and after, and divided by the office scale to get
  // metres: between 1 and 3 cm.
  atm.exchangeButton->transform.localPosition.y -= 0.044f;
  const float dip = (before - test::Reach(cap, up)) / OfficeBuilder::kScale;
  EXPECT_GT(dip, 0.01f);
  EXPECT_LT(dip, 0.03f);
  // Even fully pressed, the cap's top stays above the collar's, so the button does not vanish into
  // it.
  EXPECT_GT(test::Reach(cap, up), test::Reach(collar, up)) << "still proud";
}

}  // namespace
}  // namespace tt
