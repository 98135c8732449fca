/*
 * Checks the car models against a table of size ranges and end parts, and the tapered block mesh
 * on its own. Each car test walks the table, builds the model by id and inspects the resulting
 * object tree, either by part name or through the shared model checks. The table must list the
 * same ids as the car catalogue, so a car added to one and not the other fails the coverage test.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
#include "wealth/models/ModelShapes.h"

namespace tt {

namespace {
using namespace tt::modeltest;

using eng::GameObject;
using eng::Vec3;

// Depth first, starting with g itself, and returns the first match or null. Where several parts
// share a name, such as headlights, only the first one is seen.
const GameObject* FindNamed(const GameObject* g, const std::string& name) {
  if (g->name == name) return g;
  for (const eng::Transform* child : g->transform.children())
    if (const GameObject* hit = FindNamed(child->gameObject(), name)) return hit;
  return nullptr;
}

// Real-world size ranges (width, height, length in metres) and a part at each end.
struct CarCase {
  const char* id;
  Vec3 min, max;
  const char *front, *back;
};
// The end parts differ from car to car because the test needs one that sits close to that car's
// extreme front or back.
const CarCase kCars[] = {
    {"car.hatchback", {1.6f, 1.3f, 3.3f}, {2.2f, 1.7f, 4.2f}, "Headlight", "Taillight"},
    {"car.pickup", {1.8f, 1.7f, 5.0f}, {2.4f, 2.1f, 6.0f}, "Grille", "Tailgate"},
    {"car.sedan", {1.7f, 1.3f, 4.5f}, {2.2f, 1.6f, 5.2f}, "Headlight", "Taillight"},
    {"car.convertible", {1.7f, 1.2f, 4.3f}, {2.2f, 1.6f, 5.2f}, "Grille", "SpareWheel"},
    {"car.suv", {1.8f, 1.8f, 4.6f}, {2.4f, 2.2f, 5.4f}, "Grille", "LightBar"},
    {"car.muscle", {1.8f, 1.2f, 4.5f}, {2.3f, 1.45f, 5.3f}, "Grille", "Ducktail"},
    {"car.limousine", {1.8f, 1.3f, 7.5f}, {2.3f, 1.7f, 9.5f}, "Grille", "Taillight"},
    {"car.sports", {1.8f, 1.0f, 4.2f}, {2.3f, 1.3f, 4.9f}, "Splitter", "Wing"},
    {"car.racer", {1.7f, 0.8f, 5.0f}, {2.2f, 1.2f, 6.0f}, "FrontWing", "RearWing"},
    {"car.hyper", {1.9f, 0.95f, 4.4f}, {2.4f, 1.25f, 5.1f}, "Splitter", "Wing"},
};

class CarModelsTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetQuiet(true); }
  eng::World world;
};

TEST_F(CarModelsTest, EveryCatalogueCarHasItsOwnModelNamedAfterIt) {
  std::vector<std::string> ids;
  for (const CarCase& c : kCars) ids.push_back(c.id);
  ExpectCoversCatalogue(world, "car", ids);
}

TEST_F(CarModelsTest, CarsStandOnTheGroundCentredAtRealSizeWithTheFrontTowardsMinusZ) {
  for (const CarCase& c : kCars) {
    SCOPED_TRACE(c.id);
    const GameObject* car = ItemModels::Build(c.id, world);
    const eng::Bounds3 b = eng::ModelKit::WorldBounds(car);
    const Vec3 size = b.Size(), centre = b.Center();
    EXPECT_NEAR(b.min.y, 0.f, 0.01f);
    EXPECT_NEAR(centre.x, 0.f, 0.02f * size.x);
    EXPECT_NEAR(centre.z, 0.f, 0.05f * size.z);
    ExpectSizeWithin(size, c.min, c.max);
    const GameObject *front = FindNamed(car, c.front), *back = FindNamed(car, c.back);
    // Stops the whole test when a part is absent, since the next lines read both positions.
    ASSERT_TRUE(front && back);
    // The car is centred, so its ends lie near half its length from the origin. Requiring 0.3 puts
    // the part's origin in the outer fifth: beyond 1.2 m on a car 4 m long.
    EXPECT_LT(front->transform.position().z, -0.3f * size.z);
    EXPECT_GT(back->transform.position().z, 0.3f * size.z);
  }
}

// Counts g itself too; the comparison supplies the starting 0 or 1.
size_t CountNamed(const GameObject* g, const std::string& name) {
  size_t n = g->name == name;
  for (const eng::Transform* child : g->transform.children()) n += CountNamed(child->gameObject(), name);
  return n;
}

TEST_F(CarModelsTest, EachCarHasTheFeatureItsNameCallsFor) {
  struct Feature {
    const char* id;
    const char* part;
    size_t count;
  };
  // A count of 0 demands that the part is absent, as with the roof of an open car.
  const Feature features[] = {
      {"car.pickup", "BedFloor", 1},  {"car.convertible", "Roof", 0}, {"car.convertible", "Windscreen", 1},
      {"car.racer", "Roof", 0},       {"car.racer", "Helmet", 1},     {"car.sports", "Wing", 1},
      {"car.limousine", "Pillar", 4}, {"car.suv", "RoofRail", 2},     {"car.muscle", "Scoop", 1},
  };
  // The models built here stay in the world together, but counting walks down from one root, so
  // they do not mix.
  for (const Feature& f : features)
    EXPECT_EQ(CountNamed(ItemModels::Build(f.id, world), f.part), f.count) << f.id << " " << f.part;
  for (const CarCase& c : kCars) EXPECT_EQ(CountNamed(ItemModels::Build(c.id, world), "Wheel"), 4u) << c.id;
}

TEST_F(CarModelsTest, NoTwoCarsShareAShape) {
  std::set<std::string> shapes;
  // Sizes in the key are cut to whole tenths of a metre, so a width of 1.84 m becomes 18. Two cars
  // with the same part names must therefore differ in at least one of these steps; insert reports
  // false when the key is already there.
  for (const CarCase& c : kCars)
    EXPECT_TRUE(shapes.insert(ShapeKey(ItemModels::Build(c.id, world), 0.1f)).second)
        << c.id << " looks like another car";
}

TEST_F(CarModelsTest, RebuildsShareMeshesAndNoPartIsMirrored) {
  for (const CarCase& c : kCars) ExpectCheapRebuild(world, c.id, 20, 150);
}

TEST(TaperedBlockTest, FacesPointOutwardsAndEachShapeIsMadeOnce) {
  struct Shape {
    float topWidth, topFront, topBack;
  };
  // A cabin, a wedge whose top is an edge, a swept wing whose tip overhangs the root, a sliver.
  const Shape shapes[] = {{0.86f, -0.2f, 0.45f}, {1.f, 0.5f, 0.5f}, {0.4f, 0.3f, 0.65f}, {0.9f, -0.5f, 0.5f}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(testing::Message() << s.topWidth << " " << s.topFront << " " << s.topBack);
    const eng::MeshPtr mesh = TaperedBlock(s.topWidth, s.topFront, s.topBack);
    // The same arguments must return the very same mesh, not an equal copy.
    EXPECT_EQ(mesh, TaperedBlock(s.topWidth, s.topFront, s.topBack));
    EXPECT_FLOAT_EQ(mesh->boundsMin.y, -0.5f);
    EXPECT_FLOAT_EQ(mesh->boundsMax.y, 0.5f);
    Vec3 middle(0);
    // The average of the vertices serves as an inside point from which outward is judged.
    for (const eng::Vertex3D& v : mesh->vertices) middle += v.pos / float(mesh->vertices.size());
    // Eight triangles is what the wedge needs: two each for bottom, front and back, and one for
    // each side.
    ASSERT_GE(mesh->indices.size(), 3u * 8);
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
      const Vec3 a = mesh->vertices[mesh->indices[i]].pos, b = mesh->vertices[mesh->indices[i + 1]].pos,
                 c = mesh->vertices[mesh->indices[i + 2]].pos;
      // The winding order gives the normal, which must point away from the middle. The strict
      // comparison also rejects a triangle without area, so the wedge may not keep a collapsed top
      // face.
      EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.f - middle), 0.f) << "triangle " << i / 3;
    }
  }
  // Only the last argument differs, so a cache lookup that ignored it would fail here.
  EXPECT_NE(TaperedBlock(0.86f, -0.2f, 0.45f), TaperedBlock(0.86f, -0.2f, 0.4f));
}

}  // namespace
}  // namespace tt
