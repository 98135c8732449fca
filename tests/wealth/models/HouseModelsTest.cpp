/*
 * Checks the house models for size, for free space at the parking and character points, and for
 * distinct shapes. The tests walk one table of ids and ranges, building each house at the origin
 * of the fixture's world. Free space is tested by standing an imaginary box on a marker and
 * listing the parts whose bounds cut into it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "tests/wealth/models/ModelTestKit.h"
#include "wealth/catalog/Catalogues.h"
#include "wealth/catalog/ItemModels.h"

namespace tt {
namespace {
using namespace tt::modeltest;

using eng::GameObject;
using eng::Vec3;

// Boxes overlap only if they do so on all three axes. The comparisons are strict, so boxes that
// merely touch do not count.
bool Overlaps(const eng::Bounds3& a, const eng::Bounds3& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y &&
         a.min.z < b.max.z && b.min.z < a.max.z;
}

// A box of `size` standing on `foot`.
eng::Bounds3 Standing(Vec3 foot, Vec3 size) {
  // The foot is the middle of the bottom face: a size of (2, 1.6, 4.8) at the origin spans x from
  // -1 to 1, y from 0 to 1.6 and z from -2.4 to 2.4.
  return {.min = foot - Vec3(size.x / 2, 0, size.z / 2),
          .max = foot + Vec3(size.x / 2, size.y, size.z / 2),
          .empty = false};
}

// Names of the parts (other than things lying flat on the ground) that a box would stand in.
std::string Obstacles(const GameObject* root, const eng::Bounds3& box) {
  // An empty result means the space is free; otherwise the names show up in the failed comparison.
  std::string hits;
  for (const eng::MeshRenderer* r : Parts(root)) {
    const eng::Bounds3 b = eng::ModelKit::WorldBounds(r->gameObject());
    // Parts whose top is no higher than 0.15 are skipped, so paving under the car is no obstacle.
    if (b.max.y > 0.15f && Overlaps(b, box)) hits += " " + r->gameObject()->name;
  }
  return hits;
}

class HouseModelsTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetQuiet(true); }
  eng::World world;
};

struct HouseCase {
  const char* id;
  float minHeight, maxHeight, minWidth, maxWidth;
};
constexpr HouseCase kHouses[] = {
    {"house.cottage", 5.f, 8.f, 8.f, 20.f},    {"house.suburban", 7.f, 12.f, 12.f, 26.f},
    {"house.bungalow", 7.f, 12.f, 10.f, 24.f}, {"house.lodge", 8.f, 14.f, 14.f, 30.f},
    {"house.villa", 6.f, 11.f, 16.f, 34.f},    {"house.penthouse", 50.f, 100.f, 16.f, 40.f},
    {"house.mansion", 11.f, 20.f, 30.f, 60.f}, {"house.castle", 25.f, 50.f, 36.f, 80.f},
};

TEST_F(HouseModelsTest, EveryCatalogueHouseStandsOnTheGroundAtRealSize) {
  std::vector<std::string> ids;
  for (const HouseCase& c : kHouses) ids.push_back(c.id);
  ExpectCoversCatalogue(world, "house", ids);

  for (const HouseCase& c : kHouses) {
    SCOPED_TRACE(c.id);
    GameObject* root = ItemModels::Build(c.id, world);

    const eng::Bounds3 b = eng::ModelKit::WorldBounds(root);
    // The lowest part may reach up to 1 m below ground, but the house may not float above it.
    EXPECT_GE(b.min.y, -1.f);
    EXPECT_LE(b.min.y, 0.f);
    EXPECT_GE(b.max.y, c.minHeight);
    EXPECT_LE(b.max.y, c.maxHeight);
    EXPECT_GE(b.Size().x, c.minWidth);
    EXPECT_LE(b.Size().x, c.maxWidth);
    EXPECT_NEAR(b.Center().x, 0.f, 0.15f * b.Size().x);
    // Looser than across the width: a plot 20 m deep may be off centre by 8 m, one 20 m wide by
    // only 3 m.
    EXPECT_NEAR(b.Center().z, 0.f, 0.4f * b.Size().z);
  }
}

// The home scene parks the car on "Parking" and stands the character on "CharacterPoint": both
// on the ground inside the plot, with room for a car and a person, the person facing the door.
TEST_F(HouseModelsTest, ParkingAndCharacterPointLeaveRoomInFrontOfTheDoor) {
  for (const HouseCase& c : kHouses) {
    SCOPED_TRACE(c.id);
    GameObject* root = ItemModels::Build(c.id, world);
    GameObject* parking = root->FindChild("Parking");
    GameObject* character = root->FindChild("CharacterPoint");
    ASSERT_NE(parking, nullptr);
    ASSERT_NE(character, nullptr);
    // The markers are bare positions without a mesh, so they are neither drawn nor counted among
    // the parts in the way.
    EXPECT_EQ(parking->GetComponent<eng::MeshRenderer>(), nullptr);
    EXPECT_EQ(character->GetComponent<eng::MeshRenderer>(), nullptr);
    const Vec3 car = parking->transform.position(), person = character->transform.position();
    const eng::Bounds3 b = eng::ModelKit::WorldBounds(root);
    for (const Vec3& p : {car, person}) {
      EXPECT_NEAR(p.y, 0.f, 0.06f);
      EXPECT_GT(p.x, b.min.x);
      EXPECT_LT(p.x, b.max.x);
      EXPECT_GT(p.z, b.min.z);
      EXPECT_LT(p.z, b.max.z);
    }

    // The box is longest along z, so the parking space must run front to back.
    EXPECT_EQ(Obstacles(root, Standing(car, Vec3(2.f, 1.6f, 4.8f))), "") << "parts in the car's way";
    EXPECT_EQ(Obstacles(root, Standing(person, Vec3(0.7f, 1.8f, 0.7f))), "")
        << "parts in the character's way";
    // Measured between the two points. Side by side, the half widths of 1 and 0.35 leave more than
    // 1.6 m between car and person.
    EXPECT_GT(glm::distance(car, person), 3.f);

    // A door straight behind the character, a few steps away.
    bool door = false;
    // One suitable door is enough; a house may have others elsewhere.
    for (const eng::MeshRenderer* r : Parts(root)) {
      if (r->gameObject()->name != "Door") continue;
      const Vec3 d = r->gameObject()->transform.position();
      // The door must lie further along +z than the person: with the person at z = -6, a door at z
      // = -3 is 3 m away and passes if it is less than 1 m to the side.
      door = door || (std::abs(d.x - person.x) < 1.f && d.z - person.z > 0.8f && d.z - person.z < 8.f);
    }
    EXPECT_TRUE(door);
  }
}

TEST_F(HouseModelsTest, HousesDifferFromEachOtherAndRebuildFromTheSameMeshes) {
  std::vector<Vec3> shapes;
  for (const HouseCase& c : kHouses) {
    SCOPED_TRACE(c.id);
    ExpectCheapRebuild(world, c.id, 20, 160);
    GameObject* first = ItemModels::Build(c.id, world);

    const Vec3 s = eng::ModelKit::WorldBounds(first).Size();
    // Dividing by the width removes scale: 10 x 5 x 8 and 20 x 10 x 16 both become (1, 0.5, 0.8)
    // and would fail as the same shape.
    const Vec3 shape = s / s.x;
    for (const Vec3& other : shapes) EXPECT_GT(glm::length(shape - other), 0.02f);
    // Added after the comparison, so a house is never measured against itself and each pair is
    // compared once.
    shapes.push_back(shape);
  }
}

}  // namespace
}  // namespace tt
