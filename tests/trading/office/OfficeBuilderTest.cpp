/*
 * Checks the built office: names and parents, where the anchors stand, what the camera poses show,
 * how the clock hands turn and how much geometry is drawn. Positions are compared in office metres
 * by undoing the root's transform, so the limits read as real sizes. Visibility goes through one
 * probe camera that is re-aimed for each point. The sizes of the desk, 1.7 by 0.78 m, are written
 * into the tests as numbers and must follow any change to its model.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene3d/Camera.h"
#include "engine/scene3d/MeshRenderer.h"
#include "trading/office/OfficeBuilder.h"
#include "trading/office/OfficeProps.h"

namespace tt {
namespace {

using eng::GameObject;
using eng::Vec3;

constexpr int kW = 1080, kH = 1920;

class OfficeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    office = OfficeBuilder::Build(world);
    camera = world.Create("Probe")->AddComponent<eng::Camera>();
    camera->isMain = false;
  }
  // Office coordinates (metres) of a world point.
  Vec3 Local(const Vec3& p) const { return office.root->transform.InverseTransformPoint(p); }
  Vec3 Local(GameObject* g) const { return Local(g->transform.position()); }
  // The floor's extent in office coordinates.
  void Room(Vec3& lo, Vec3& hi) const {
    const eng::Transform& floor = world.Find("Floor")->transform;
    // The scale serves as the size, which holds for a mesh one unit wide and centred on its
    // origin: a scale of 6 at position 0 gives -3 to 3. The floor's parent must also share the
    // office's axes and origin.
    lo = floor.localPosition - floor.localScale * 0.5f;
    hi = floor.localPosition + floor.localScale * 0.5f;
  }
  // Pixel position and depth of a world point seen from a camera pose on a 9:16 screen.
  Vec3 Seen(const Vec3& position, const Vec3& euler, float fov, const Vec3& p) {
    // The camera is moved on each call, so points seen from different poses can be compared freely
    // once their pixels are returned.
    camera->transform().localPosition = position;
    camera->transform().SetLocalEulerAngles(euler);
    camera->fieldOfView = fov;
    return camera->WorldToScreenPoint(p, kW, kH);
  }
  Vec3 Seen(const OfficeBuilder::CameraPose& pose, const Vec3& p) {
    return Seen(pose.position, pose.eulerAngles, pose.fieldOfView, p);
  }
  static bool OnScreen(const Vec3& s, float margin = 0) {
    // The depth test comes first because a point behind the camera can still project to a pixel
    // inside the picture.
    return s.z > 0 && s.x >= margin && s.x <= kW - margin && s.y >= margin && s.y <= kH - margin;
  }
  // How straight a model on this anchor, front towards its -z, faces a point (1 = head on).
  static float Facing(GameObject* anchor, const Vec3& p) {
    Vec3 to = p - anchor->transform.position();
    // Height is dropped so that a camera looking down from above still counts as head on. The
    // point must not be straight above the anchor, as nothing would be left to normalise.
    to.y = 0;
    // The result is a cosine, so the 0.99 asked for by the tests allows about 8 degrees to either
    // side.
    return glm::dot(glm::normalize(to), -anchor->transform.forward());
  }

  eng::World world;
  OfficeBuilder::Office office;
  eng::Camera* camera = nullptr;
};

TEST_F(OfficeTest, MainObjectsAreNamedAndTheClockHandsAreItsChildren) {
  for (const char* name :
       {"Office", "Room", "Desk", "Chair", "WallClock", "HourHand", "MinuteHand", "Window", "City", "Plant",
        "Shelf", "Rug", "Poster", "CharacterPoint", "MachinePoint", "CashMachinePoint", "OfficeLight"})
    EXPECT_NE(world.Find(name), nullptr) << name;
  EXPECT_EQ(office.root, world.Find("Office"));
  EXPECT_EQ(office.desk, world.Find("Desk"));
  EXPECT_EQ(office.chair, world.Find("Chair"));
  EXPECT_EQ(office.wallClock, world.Find("WallClock"));
  EXPECT_EQ(office.hourHand->parent(), office.wallClock);
  EXPECT_EQ(office.minuteHand->parent(), office.wallClock);
}

TEST_F(OfficeTest, AnchorsSitOnTheDeskAndFloorInsideTheRoom) {
  Vec3 lo, hi;
  Room(lo, hi);
  const Vec3 machine = Local(office.machinePoint);
  EXPECT_NEAR(machine.y, OfficeProps::kDeskTop, 1e-4f) << "on the desk top";
  // The anchor is the machine's middle, so half its width is added: x may be at most 0.5 m from
  // the desk's centre.
  EXPECT_LT(std::abs(machine.x) + 0.35f, 0.85f) << "a 0.7 m machine fits on the 1.7 m top";
  EXPECT_LT(std::abs(machine.z) + 0.2f, 0.39f);
  struct Case {
    const char* name;
    GameObject* anchor;
  };
  for (const Case& c :
       {Case{"character", office.characterPoint}, Case{"cash machine", office.cashMachinePoint}}) {
    SCOPED_TRACE(c.name);
    const Vec3 p = Local(c.anchor);
    EXPECT_NEAR(p.y, 0.f, 1e-4f) << "on the floor";
    EXPECT_GT(p.x, lo.x + 0.4f);
    EXPECT_LT(p.x, hi.x - 0.4f);
    EXPECT_GT(p.z, lo.z + 0.4f);
    EXPECT_LT(p.z, hi.z - 0.4f);
    // An anchor fails only when it is inside the widened desk on both axes, within 1.05 m in x and
    // 0.59 m in z. A point at x 0, z 0.8 passes.
    EXPECT_FALSE(std::abs(p.x) < 0.85f + 0.2f && std::abs(p.z) < 0.39f + 0.2f) << "clear of the desk";
  }
  EXPECT_GT(Local(office.characterPoint).z, 0.39f) << "behind the desk";
  // The anchor carries the office scale, so a machine built beneath it in metres comes out at
  // world size.
  EXPECT_NEAR(office.machinePoint->transform.lossyScale().x, OfficeBuilder::kScale, 1e-4f);
}

TEST_F(OfficeTest, DeskViewShowsTheWholeDeskAndTheCharacterFacingIt) {
  const auto& pose = office.deskCameraPose;
  const eng::Transform& desk = office.desk->transform;
  // These are the top and foot of the desk's edge at z -0.39, kept at least 10 pixels inside the
  // picture.
  for (Vec3 corner : {Vec3(-0.85f, 0.78f, -0.39f), Vec3(0.85f, 0.78f, -0.39f), Vec3(-0.85f, 0, -0.39f),
                      Vec3(0.85f, 0, -0.39f)})
    EXPECT_TRUE(OnScreen(Seen(pose, desk.TransformPoint(corner)), 10)) << corner.x << "," << corner.y;
  const eng::Transform& stand = office.characterPoint->transform;
  EXPECT_TRUE(OnScreen(Seen(pose, stand.TransformPoint(Vec3(0, 1.8f, 0))), 40)) << "the head";
  EXPECT_GT(Facing(office.characterPoint, pose.position), 0.99f);
  // The character is not hidden behind the machine's spot.
  const Vec3 head = Seen(pose, stand.TransformPoint(Vec3(0, 1.5f, 0)));
  const Vec3 machine = Seen(pose, office.machinePoint->transform.TransformPoint(Vec3(0, 0.4f, 0)));
  // The two must be more than 270 pixels apart across the picture; their heights are not compared.
  EXPECT_GT(std::abs(head.x - machine.x), kW * 0.25f);
}

TEST_F(OfficeTest, MachineAndCashMachineFaceTheirViews) {
  const auto& pose = office.machineCameraPose;
  const Vec3 screen =
      office.machinePoint->transform.TransformPoint(Vec3(0, OfficeBuilder::kMachineScreenHeight, 0));
  const Vec3 centre = Seen(pose, screen);
  EXPECT_NEAR(centre.x, kW / 2, 2);
  EXPECT_NEAR(centre.y, kH / 2, 2);
  EXPECT_NEAR(pose.eulerAngles.x, 10, 1e-3f);
  EXPECT_NEAR(pose.eulerAngles.y, 90, 1e-3f) << "the trade views look along +x";
  EXPECT_GT(Facing(office.machinePoint, pose.position), 0.99f);
  // The fixed exchange view of the camera rig finds the cash machine's screen, about 1.35 m up.
  const Vec3 exchange(7.988f, 5.36f, -2.215f), exchangeEuler(11.3f, -270, 0);
  const Vec3 atm = Seen(exchange, exchangeEuler, 63.5f,
                        office.cashMachinePoint->transform.TransformPoint(Vec3(0, 1.35f, 0)));
  // The margin is 324 pixels, so the screen must appear between x 324 and 756 and between y 324
  // and 1596.
  EXPECT_TRUE(OnScreen(atm, kW * 0.3f));
  EXPECT_GT(Facing(office.cashMachinePoint, exchange), 0.99f);
}

TEST_F(OfficeTest, ClockHandsTurnClockwiseWithNegativeAngles) {
  auto tip = [&](GameObject* hand) {
    // The bar's position is read in the clock's own space, so it follows the hand's turn but not
    // the way the clock hangs on the wall.
    return office.wallClock->transform.InverseTransformPoint(hand->FindChild("Bar")->transform.position());
  };
  for (GameObject* hand : {office.hourHand, office.minuteHand}) {
    hand->transform.SetLocalEulerAngles(Vec3(0));
    EXPECT_GT(tip(hand).y, 0.02f) << hand->name << " at 12";
    EXPECT_NEAR(tip(hand).x, 0, 1e-4f);
    // A turn of -90 degrees about z carries +y onto +x.
    hand->transform.SetLocalEulerAngles(Vec3(0, 0, -90));
    // Seen from the room (looking along the clock's +z), +x is to the right: 3 o'clock.
    EXPECT_GT(tip(hand).x, 0.02f) << hand->name << " at 3";
    EXPECT_LT(tip(hand).z, 0) << "in front of the face";
  }
}

TEST_F(OfficeTest, StaysWithinItsPrimitiveBudgetAndSharesMeshes) {
  std::vector<eng::MeshRenderer*> parts;
  office.root->GetComponentsInChildren(parts);
  EXPECT_LT(parts.size(), 400u);
  size_t triangles = 0;
  for (auto* p : parts) triangles += p->mesh->indices.size() / 3;
  EXPECT_LT(triangles, 30000u) << "drawn on the CPU by the software rasteriser";
  const size_t meshes = eng::Primitives::cachedCount();
  // A second office in the same world must find its meshes in the cache. It comes last, because
  // from here on the office's names exist twice and the part count above would no longer describe
  // a fresh world.
  OfficeBuilder::Build(world);
  EXPECT_EQ(eng::Primitives::cachedCount(), meshes);
}

}  // namespace
}  // namespace tt
