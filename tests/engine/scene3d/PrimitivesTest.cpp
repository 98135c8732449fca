#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "engine/scene3d/MeshBuilder.h"
#include "engine/scene3d/Primitives.h"

using namespace eng;

namespace {

// Positions quantised so that duplicated per-face vertices compare equal.
using Key = std::tuple<long, long, long>;
Key K(const Vec3& p) { return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)}; }

// Every directed edge must meet its reverse exactly once: the surface is closed and every
// triangle winds the same way as its neighbours.
int UnpairedEdges(const Mesh& m) {
  std::map<std::pair<Key, Key>, int> edges;
  for (size_t i = 0; i < m.indices.size(); i += 3)
    for (int e = 0; e < 3; ++e) {
      Key a = K(m.vertices[m.indices[i + e]].pos), b = K(m.vertices[m.indices[i + (e + 1) % 3]].pos);
      edges[{a, b}]++;
    }
  int bad = 0;
  for (auto& [e, n] : edges) {
    auto it = edges.find({e.second, e.first});
    if (n != 1 || it == edges.end() || it->second != 1) ++bad;
  }
  return bad;
}

struct Shape {
  const char* name;
  MeshPtr mesh;
  Vec3 min, max;
  bool closed;
  // Point the surface near p bulges away from; null: the shape is flat, use `facing` instead.
  std::function<Vec3(const Vec3&)> inside;
  Vec3 facing{0.f};
};

Vec3 Origin(const Vec3&) { return Vec3(0.f); }

}  // namespace

TEST(PrimitiveMesh, ShapesAreFlatShadedWoundOutwardsClosedAndBounded) {
  const float h = 0.5f;
  Shape shapes[] = {
      {"box", Primitives::Box(), Vec3(-h), Vec3(h), true, Origin},
      {"rounded box", Primitives::RoundedBox(Vec3(1.f), 0.15f, 2), Vec3(-h), Vec3(h), true, Origin},
      // radius larger than half the thinnest side: clamped, so the middle band has no width
      {"thin rounded box",
       Primitives::RoundedBox({2.f, 0.4f, 1.f}, 0.5f, 3),
       {-1, -0.2f, -h},
       {1, 0.2f, h},
       true,
       Origin},
      {"cylinder", Primitives::Cylinder(8), {-h, -h, -h}, {h, h, h}, true, Origin},
      {"sphere", Primitives::Sphere(12, 8), Vec3(-h), Vec3(h), true, Origin},
      {"capsule", Primitives::Capsule(2.f, 12, 3), {-h, -1, -h}, {h, 1, h}, true, Origin},
      {"short capsule is a ball", Primitives::Capsule(0.3f, 8, 2), Vec3(-h), Vec3(h), true, Origin},
      {"cone", Primitives::Cone(8), {-h, -h, -h}, {h, h, h}, true, Origin},
      {"torus",
       Primitives::Torus(0.15f, 12, 8),
       {-h, -0.15f, -h},
       {h, 0.15f, h},
       true,
       [](const Vec3& p) {  // nearest point of the tube's centre ring
         Vec3 flat(p.x, 0, p.z);
         return glm::normalize(flat) * 0.35f;
       }},
      {"plane", Primitives::Plane(), {-h, 0, -h}, {h, 0, h}, false, nullptr, kUp},
      {"quad", Primitives::Quad(), {-h, -h, 0}, {h, h, 0}, false, nullptr, -kForward},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    const Mesh& m = *s.mesh;
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    Vec3 lo(INFINITY), hi(-INFINITY);
    for (auto& v : m.vertices) {
      lo = glm::min(lo, v.pos);
      hi = glm::max(hi, v.pos);
      EXPECT_EQ(v.color, 0xFFFFFFFFu);
    }
    EXPECT_NEAR(glm::distance(lo, s.min), 0.f, 1e-4f);
    EXPECT_NEAR(glm::distance(hi, s.max), 0.f, 1e-4f);
    EXPECT_EQ(m.boundsMin, lo);
    EXPECT_EQ(m.boundsMax, hi);
    int wrong = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
      ASSERT_LT(m.indices[i + 2], m.vertices.size());
      const Vertex3D &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                     &c = m.vertices[m.indices[i + 2]];
      Vec3 face = glm::normalize(glm::cross(b.pos - a.pos, c.pos - a.pos));
      Vec3 centroid = (a.pos + b.pos + c.pos) / 3.f;
      // flat: each corner carries the normal of its face, and the winding agrees with it
      for (const Vertex3D* v : {&a, &b, &c}) wrong += glm::dot(v->normal, face) < 0.9999f;
      Vec3 away = s.inside ? centroid - s.inside(centroid) : s.facing;
      wrong += glm::dot(face, away) <= 0.f;
    }
    EXPECT_EQ(wrong, 0);
    if (s.closed) {
      EXPECT_EQ(UnpairedEdges(m), 0);
    }
  }
}

TEST(PrimitiveMesh, SameParametersShareOneMesh) {
  EXPECT_EQ(Primitives::Box(), Primitives::Box());
  EXPECT_EQ(Primitives::Get(PrimitiveKind::Sphere), Primitives::Sphere());
  EXPECT_EQ(Primitives::Cylinder(6), Primitives::Cylinder(6));
  EXPECT_NE(Primitives::Cylinder(6), Primitives::Cylinder(7));
  EXPECT_NE(Primitives::RoundedBox({1, 2, 1}), Primitives::RoundedBox({1, 1, 2}));
  // parameters clamped to the same shape are the same mesh
  EXPECT_EQ(Primitives::Cylinder(1), Primitives::Cylinder(3));
  EXPECT_NE(Primitives::Box()->id, Primitives::Quad()->id);
  size_t before = Primitives::cachedCount();
  for (int i = 0; i < 1000; ++i) Primitives::Box();
  EXPECT_EQ(Primitives::cachedCount(), before);
}

// Detailed shapes carry lighter stand-ins for when they are small on screen: each one in the
// chain has fewer triangles than the one before and fills about the same box; shapes already
// as light as they get have none.
TEST(PrimitiveMesh, DetailedShapesCarryLighterStandInsOfTheSameSize) {
  struct Case {
    const char* name;
    MeshPtr mesh;
    int standIns;
  } cases[] = {
      {"sphere", Primitives::Sphere(12, 8), 2},
      {"cylinder", Primitives::Cylinder(16), 2},
      {"capsule", Primitives::Capsule(2.f, 12, 3), 2},
      {"cone", Primitives::Cone(12), 2},
      {"torus", Primitives::Torus(0.15f, 12, 8), 2},
      {"rounded box", Primitives::RoundedBox({1.f, 2.f, 0.5f}, 0.1f, 1), 1},
      {"box", Primitives::Box(), 0},
      {"six-sided cylinder", Primitives::Cylinder(6), 0},
      {"light sphere", Primitives::Sphere(6, 4), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int chain = 0;
    for (const Mesh* m = c.mesh.get(); m->coarser; m = m->coarser.get(), ++chain) {
      const Mesh& lighter = *m->coarser;
      EXPECT_LT(lighter.indices.size(), m->indices.size());
      const Vec3 size = c.mesh->boundsMax - c.mesh->boundsMin;
      EXPECT_LT(glm::length(lighter.boundsMin - c.mesh->boundsMin), 0.15f * glm::length(size));
      EXPECT_LT(glm::length(lighter.boundsMax - c.mesh->boundsMax), 0.15f * glm::length(size));
    }
    EXPECT_EQ(chain, c.standIns);
  }
}

TEST(PrimitiveMesh, FacetCountsFollowTheSegments) {
  // Low-poly on purpose: a hexagonal prism is 6 side quads and two 6-triangle caps.
  EXPECT_EQ(Primitives::Cylinder(6)->indices.size() / 3, 6u * 2 + 6 * 2);
  EXPECT_EQ(Primitives::Box()->vertices.size(), 24u);  // four corners per face, none shared
  EXPECT_EQ(Primitives::Box()->indices.size(), 36u);
}

TEST(PrimitiveMesh, BuilderDropsDegenerateTrianglesAndKeepsTheLiveHalfOfACollapsedQuad) {
  MeshBuilder b;
  b.Triangle({0, 0, 0}, {1, 0, 0}, {2, 0, 0});         // no area
  b.Quad({0, 0, 0}, {0, 1, 0}, {0, 1, 0}, {1, 0, 0});  // two corners in one place
  auto m = b.Build();
  ASSERT_EQ(m->indices.size(), 3u);
  EXPECT_NEAR(glm::distance(m->vertices[0].normal, Vec3(0, 0, -1)), 0.f, 1e-6f);
  EXPECT_EQ(b.vertexCount(), 0u);  // Build empties the builder
}
