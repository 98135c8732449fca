/*
 * Checks the estate models row by row from one table. The placement test builds each building
 * under a holder object and compares the whole model's bounds with those of its named parts, so
 * size, ground contact, lot and street side are all judged from geometry. The shape test then
 * compares what the buildings are made of. Both loops destroy a model once its checks are done.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "tests/wealth/models/ModelTestKit.h"
#include "wealth/catalog/ItemModels.h"

namespace tt {
namespace {
using namespace tt::modeltest;

using eng::GameObject;
using eng::Vec3;

// World-space bounds of the parts with this name.
// Real-world size ranges (width, height, depth in metres) and a part that must lie on the street
// side (-z), or on the far side where the front is symmetric.
struct EstateCase {
  const char* id;
  Vec3 min, max;
  // Null skips the check for that side: the stadium names only a back part, the gas station names
  // both.
  const char *front, *back;
};
const EstateCase kEstates[] = {
    {"estate.kiosk", {4.f, 2.5f, 3.f}, {7.f, 4.5f, 6.f}, "Hatch", nullptr},
    {"estate.coffee", {9.f, 5.f, 9.f}, {15.f, 11.f, 15.f}, "Door", nullptr},
    {"estate.laundromat", {10.f, 4.5f, 8.f}, {16.f, 9.f, 14.f}, "Washer", nullptr},
    {"estate.cornerstore", {10.f, 7.f, 10.f}, {16.f, 14.f, 16.f}, "CornerDoor", nullptr},
    {"estate.gasstation", {20.f, 5.f, 16.f}, {36.f, 10.f, 30.f}, "Pump", "Shop"},
    {"estate.apartments", {20.f, 18.f, 15.f}, {36.f, 40.f, 30.f}, "Entrance", nullptr},
    {"estate.offices", {25.f, 35.f, 20.f}, {50.f, 80.f, 45.f}, "Doors", nullptr},
    {"estate.mall", {70.f, 10.f, 60.f}, {140.f, 30.f, 130.f}, "Bay", "Hall"},
    {"estate.hotel", {45.f, 35.f, 30.f}, {80.f, 75.f, 60.f}, "Carpet", nullptr},
    {"estate.stadium", {180.f, 35.f, 150.f}, {300.f, 80.f, 260.f}, nullptr, "Scoreboard"},
    {"estate.skyscraper", {40.f, 200.f, 40.f}, {80.f, 350.f, 80.f}, "Entrance", nullptr},
    {"estate.spacetower", {40.f, 150.f, 40.f}, {70.f, 220.f, 70.f}, "Lift", nullptr},
};

class RealEstateModelsTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetQuiet(true); }
  eng::World world;
};

TEST_F(RealEstateModelsTest, EveryCatalogueBuildingHasItsOwnModel) {
  std::vector<std::string> ids;
  for (const EstateCase& c : kEstates) ids.push_back(c.id);
  ExpectCoversCatalogue(world, "realestate", ids);
}

TEST_F(RealEstateModelsTest, BuildingsStandOnTheirLotAtRealSizeFacingTheStreet) {
  // A parent of its own lets the test see that Build attaches the model where it is told to.
  GameObject* holder = world.Create("Holder");
  for (const EstateCase& c : kEstates) {
    SCOPED_TRACE(c.id);
    GameObject* m = ItemModels::Build(c.id, world, holder);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name, c.id);
    EXPECT_EQ(m->transform.parent(), &holder->transform);
    const eng::Bounds3 b = eng::ModelKit::WorldBounds(m);
    const Vec3 size = b.Size();
    for (int k = 0; k < 3; ++k) {
      // Both limits are inclusive, and k runs over x, y and z, that is width, height and depth.
      EXPECT_GE(size[k], c.min[k]) << "axis " << k;
      EXPECT_LE(size[k], c.max[k]) << "axis " << k;
    }
    EXPECT_NEAR(b.min.y, 0.f, 0.01f) << "on the ground";
    EXPECT_NEAR(b.Center().x, 0.f, 0.02f * size.x);
    EXPECT_NEAR(b.Center().z, 0.f, 0.02f * size.z);
    // Nothing overhangs the paved lot.
    const eng::Bounds3 lot = BoundsOf(m, "Kerb");
    ASSERT_FALSE(lot.empty);
    // The whole model includes the kerb, so its bounds can only be equal or larger. A roof
    // reaching 5 cm past the kerb moves b and breaks the 1 cm limit.
    EXPECT_NEAR(lot.min.x, b.min.x, 0.01f);
    EXPECT_NEAR(lot.max.x, b.max.x, 0.01f);
    EXPECT_NEAR(lot.min.z, b.min.z, 0.01f);
    EXPECT_NEAR(lot.max.z, b.max.z, 0.01f);
    if (c.front) {
      const eng::Bounds3 f = BoundsOf(m, c.front);
      ASSERT_FALSE(f.empty) << c.front;
      // The front is held to a stricter rule than the back: even its farthest edge must be on the
      // street side, while a back part may cross the middle as long as its centre is behind it.
      EXPECT_LT(f.max.z, 0.f) << c.front << " faces the street";
    }
    if (c.back) {
      const eng::Bounds3 f = BoundsOf(m, c.back);
      ASSERT_FALSE(f.empty) << c.back;
      EXPECT_GT(f.Center().z, 0.f) << c.back << " stands at the back";
    }
    world.Destroy(m);
  }
}

TEST_F(RealEstateModelsTest, EveryBuildingHasItsOwnShapeAndStaysCheapToBuild) {
  std::set<std::string> shapes;
  for (const EstateCase& c : kEstates) {
    ExpectCheapRebuild(world, c.id, 30, 160);
    GameObject* m = ItemModels::Build(c.id, world);
    // Buildings differ in what they are made of, whatever their size.
    std::string parts = ShapeKey(m, 1.f);
    // Cuts what follows the last comma and keeps the comma, so "a,b,9" becomes "a,b,". A key
    // without a comma would be erased whole, because npos + 1 wraps to 0, and would then equal any
    // other such key.
    parts.erase(parts.rfind(',') + 1);
    EXPECT_TRUE(shapes.insert(parts).second) << c.id << " is built like another building";
    world.Destroy(m);
  }
}

}  // namespace
}  // namespace tt
