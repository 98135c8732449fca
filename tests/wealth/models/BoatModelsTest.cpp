#include <gtest/gtest.h>

#include <algorithm>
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

class BoatModelsTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetQuiet(true); }
  eng::World world;
};

// Real-world sizes: the hull's length along z, the overall height from keel to masthead.
struct BoatCase {
  const char* id;
  float minLength, maxLength, minHeight, maxHeight;
  int hulls;
};
constexpr BoatCase kBoats[] = {
    {"boat.jetski", 2.8f, 3.8f, 0.9f, 1.6f, 1},    {"boat.speedboat", 6.f, 9.f, 1.5f, 3.f, 1},
    {"boat.fishing", 9.f, 14.f, 5.f, 12.f, 1},     {"boat.sailboat", 10.f, 14.f, 14.f, 24.f, 1},
    {"boat.catamaran", 11.f, 16.f, 15.f, 25.f, 2}, {"boat.motoryacht", 20.f, 30.f, 6.f, 12.f, 1},
    {"boat.megayacht", 50.f, 70.f, 15.f, 28.f, 1}, {"boat.superyacht", 90.f, 130.f, 22.f, 40.f, 1},
};

TEST_F(BoatModelsTest, EveryCatalogueBoatIsBuiltAtRealSizeAroundTheWaterline) {
  std::vector<std::string> ids;
  for (const BoatCase& c : kBoats) ids.push_back(c.id);
  ExpectCoversCatalogue(world, "boat", ids);

  for (const BoatCase& c : kBoats) {
    SCOPED_TRACE(c.id);
    GameObject* root = ItemModels::Build(c.id, world);

    const eng::Bounds3 b = eng::ModelKit::WorldBounds(root);
    const Vec3 size = b.Size();
    EXPECT_GE(size.z, c.minLength);
    EXPECT_LE(size.z, c.maxLength);
    EXPECT_GE(size.y, c.minHeight);
    EXPECT_LE(size.y, c.maxHeight);
    // Centred on the origin, and afloat: some of it under the water, most of it above.
    EXPECT_NEAR(b.Center().x, 0.f, 0.05f * size.x);
    EXPECT_NEAR(b.Center().z, 0.f, 0.1f * size.z);
    EXPECT_LT(b.min.y, -0.05f);
    EXPECT_GT(b.max.y, -b.min.y);
  }
}

// The hull comes to a point at -z (the bow) and is full width at +z (the transom); a catamaran
// has two of them side by side.
TEST_F(BoatModelsTest, HullsPointTheirBowTowardsMinusZ) {
  for (const BoatCase& c : kBoats) {
    SCOPED_TRACE(c.id);
    GameObject* root = ItemModels::Build(c.id, world);
    int hulls = 0;
    for (const eng::MeshRenderer* r : Parts(root)) {
      if (r->gameObject()->name != "Hull") continue;
      ++hulls;
      const eng::Mat4 m = r->gameObject()->transform.WorldMatrix();
      std::vector<Vec3> points;
      for (const eng::Vertex3D& v : r->mesh->vertices) points.push_back(Vec3(m * eng::Vec4(v.pos, 1.f)));
      float minZ = 1e9f, maxZ = -1e9f, minX = 1e9f, maxX = -1e9f;
      for (const Vec3& p : points) {
        minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      }
      const float beam = maxX - minX, centre = (minX + maxX) / 2, slice = 0.02f * (maxZ - minZ);
      float bowHalf = 0, sternHalf = 0;
      for (const Vec3& p : points) {
        if (p.z < minZ + slice) bowHalf = std::max(bowHalf, std::abs(p.x - centre));
        if (p.z > maxZ - slice) sternHalf = std::max(sternHalf, std::abs(p.x - centre));
      }
      EXPECT_LT(bowHalf, 0.2f * beam);
      EXPECT_GT(sternHalf, 0.4f * beam);
    }
    EXPECT_EQ(hulls, c.hulls);
  }
}

TEST_F(BoatModelsTest, BoatsDifferFromEachOtherAndRebuildFromTheSameMeshes) {
  std::vector<Vec3> sizes;
  for (const BoatCase& c : kBoats) {
    SCOPED_TRACE(c.id);
    ExpectCheapRebuild(world, c.id, 10, 160);
    GameObject* first = ItemModels::Build(c.id, world);

    // Proportions, not just scale: a scaled copy of another boat would not count as different.
    const Vec3 s = eng::ModelKit::WorldBounds(first).Size();
    const Vec3 shape = s / s.z;
    for (const Vec3& other : sizes) EXPECT_GT(glm::length(shape - other), 0.02f);
    sizes.push_back(shape);
  }
}

}  // namespace
}  // namespace tt
