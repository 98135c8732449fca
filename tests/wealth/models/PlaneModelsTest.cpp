/*
 * Measures the object trees that ItemModels::Build returns for plane ids, without drawing them.
 * One table of ids, size ranges and part names feeds the coverage, size, uniqueness and rebuild
 * tests, while the feature, engine and tail cone tests state their own expectations. Parts are
 * looked up by exact name through Named, so the part names used in the models are under test as
 * well. The nose points to -z and the ground is y = 0.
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

namespace tt {
namespace {
using namespace tt::modeltest;

using eng::GameObject;
using eng::Vec3;

// Walks depth first and adds a parent before its children, so the hits come in tree order; the
// tests below rely on that when they take [0] or back(). Gives an empty vector when no name
// matches, and needs a non-null object.
std::vector<const GameObject*> Named(const GameObject* g, const std::string& name) {
  std::vector<const GameObject*> out;
  if (g->name == name) out.push_back(g);
  for (const eng::Transform* child : g->transform.children())
    for (const GameObject* hit : Named(child->gameObject(), name)) out.push_back(hit);
  return out;
}

// Real-world size ranges (span, height, length in metres) and a part near each end.
struct PlaneCase {
  const char* id;
  Vec3 min, max;
  const char *front, *back;
};
const PlaneCase kPlanes[] = {
    {"plane.prop", {9.f, 2.5f, 7.f}, {12.f, 3.8f, 9.5f}, "Propeller", "Fin"},
    {"plane.seaplane", {11.f, 3.5f, 8.5f}, {15.f, 5.f, 11.f}, "Propeller", "Fin"},
    {"plane.helicopter", {9.f, 3.f, 10.f}, {12.f, 4.5f, 14.f}, "Bubble", "Fin"},
    {"plane.bizjet", {15.f, 5.f, 17.f}, {21.f, 7.f, 22.f}, "Cockpit", "Fin"},
    {"plane.airliner", {32.f, 10.5f, 35.f}, {37.f, 13.f, 42.f}, "Cockpit", "Fin"},
    {"plane.jumbo", {58.f, 17.f, 62.f}, {66.f, 20.f, 72.f}, "Cockpit", "Fin"},
};

// GoogleTest makes a new fixture for each test, so planes built in one test are not in the world
// of the next.
class PlaneModelsTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetQuiet(true); }
  eng::World world;
};

TEST_F(PlaneModelsTest, EveryCataloguePlaneHasItsOwnModelNamedAfterIt) {
  std::vector<std::string> ids;
  for (const PlaneCase& c : kPlanes) ids.push_back(c.id);
  ExpectCoversCatalogue(world, "plane", ids);
}

TEST_F(PlaneModelsTest, PlanesStandOnTheGroundCentredAtRealSizeWithTheNoseTowardsMinusZ) {
  for (const PlaneCase& c : kPlanes) {
    SCOPED_TRACE(c.id);
    const GameObject* plane = ItemModels::Build(c.id, world);
    const eng::Bounds3 b = eng::ModelKit::WorldBounds(plane);
    const Vec3 size = b.Size(), centre = b.Center();
    EXPECT_NEAR(b.min.y, 0.f, 0.02f);
    // The centring limits grow with the plane while the ground limit stays at 2 cm: a 60 m span
    // may sit 1.2 m off centre.
    EXPECT_NEAR(centre.x, 0.f, 0.02f * size.x);
    EXPECT_NEAR(centre.z, 0.f, 0.05f * size.z);
    ExpectSizeWithin(size, c.min, c.max);
    const auto front = Named(plane, c.front), back = Named(plane, c.back);
    // A fatal check, because [0] on an empty vector below would be undefined.
    ASSERT_FALSE(front.empty() || back.empty());
    const float zFront = front[0]->transform.position().z, zBack = back[0]->transform.position().z;
    EXPECT_LT(zFront, 0.f);
    EXPECT_GT(zBack, 0.f);
    // Opposite signs alone would accept two parts close to the middle; a 40 m plane needs them
    // more than 16 m apart.
    EXPECT_GT(zBack - zFront, 0.4f * size.z);
  }
}

TEST_F(PlaneModelsTest, EachPlaneHasTheFeatureItsNameCallsFor) {
  struct Feature {
    const char* id;
    const char* part;
    size_t count;
  };
  // A count of 0 demands that the part is absent: the seaplane has two floats and no tyre. Names
  // match whole, so the helicopter's "Blade" count of 4 leaves out its two "TailBlade" parts.
  const Feature features[] = {
      {"plane.prop", "Blade", 2},       {"plane.prop", "Float", 0},
      {"plane.seaplane", "Float", 2},   {"plane.seaplane", "Tyre", 0},
      {"plane.helicopter", "Blade", 4}, {"plane.helicopter", "TailBlade", 2},
      {"plane.helicopter", "Panel", 0}, {"plane.helicopter", "Skid", 2},
      {"plane.bizjet", "Nacelle", 2},   {"plane.bizjet", "Winglet", 2},
      {"plane.airliner", "Nacelle", 2}, {"plane.airliner", "Hump", 0},
      {"plane.jumbo", "Nacelle", 4},    {"plane.jumbo", "Hump", 1},
  };
  for (const Feature& f : features)
    EXPECT_EQ(Named(ItemModels::Build(f.id, world), f.part).size(), f.count) << f.id << " " << f.part;
}

// The business jet carries its engines on the tail and its stabiliser on top of the fin; the
// airliner hangs them under the wings in front of it.
TEST_F(PlaneModelsTest, JetEnginesSitWhereEachTypeCarriesThem) {
  const GameObject* biz = ItemModels::Build("plane.bizjet", world);
  const float bizFin = Named(biz, "Fin")[0]->transform.position().y;
  for (const GameObject* n : Named(biz, "Nacelle")) {
    EXPECT_GT(n->transform.position().z, 0.f);
    EXPECT_GT(n->transform.position().y, eng::ModelKit::WorldBounds(Named(biz, "Fuselage")[0]).Center().y);
  }
  // Takes the last "Wing" in tree order as the stabiliser, so a wing added after it in the model
  // would be measured instead. Its lowest point must lie above the fin's origin.
  EXPECT_GT(eng::ModelKit::WorldBounds(Named(biz, "Wing").back()).min.y, bizFin);
  const GameObject* liner = ItemModels::Build("plane.airliner", world);
  const Vec3 wingRoot = Named(liner, "Wing")[0]->transform.position();
  for (const GameObject* n : Named(liner, "Nacelle")) {
    EXPECT_LT(n->transform.position().y, wingRoot.y - 0.5f);
    EXPECT_LT(n->transform.position().z, wingRoot.z);
    // The absolute value covers the engines on both sides of the centre line.
    EXPECT_GT(std::abs(n->transform.position().x), 3.f);
  }
}

TEST_F(PlaneModelsTest, NoTwoPlanesShareAShape) {
  std::set<std::string> shapes;
  // insert gives false in second when the key is already present, so the message names the later
  // plane of a matching pair.
  for (const PlaneCase& c : kPlanes)
    EXPECT_TRUE(shapes.insert(ShapeKey(ItemModels::Build(c.id, world), 1.f)).second)
        << c.id << " looks like another plane";
}

// A second build must reuse the first one's meshes, stay within a part budget and never mirror
// a part; the tail cone, a mesh of its own, must face outwards everywhere.
TEST_F(PlaneModelsTest, RebuildsShareMeshesNoPartIsMirroredAndTheTailConeFacesOut) {
  for (const PlaneCase& c : kPlanes) ExpectCheapRebuild(world, c.id, 20, 150);
  const auto tail = Named(ItemModels::Build("plane.airliner", world), "Tail");
  ASSERT_EQ(tail.size(), 1u);
  const eng::Mesh& cone = *tail[0]->GetComponent<eng::MeshRenderer>()->mesh;
  EXPECT_FLOAT_EQ(cone.boundsMax.y, 0.5f);
  EXPECT_FLOAT_EQ(cone.boundsMin.z, -0.5f);
  // The mean of the vertices serves as a point inside the cone. Each term is divided before it is
  // added.
  Vec3 middle(0);
  for (const eng::Vertex3D& v : cone.vertices) middle += v.pos / float(cone.vertices.size());
  for (size_t i = 0; i < cone.indices.size(); i += 3) {
    const Vec3 a = cone.vertices[cone.indices[i]].pos, b = cone.vertices[cone.indices[i + 1]].pos,
               c = cone.vertices[cone.indices[i + 2]].pos;
    // The cross product gives the normal that the winding implies, and it must point away from the
    // middle. With the middle at the origin, (1,0,0), (0,1,0), (0,0,1) gives normal (1,1,1) and a
    // product of 1; swapping two corners gives -1. A triangle without area gives 0 and fails too.
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.f - middle), 0.f) << "triangle " << i / 3;
  }
}

}  // namespace
}  // namespace tt
