/*
 * Builds simple outdoor scenery by placing scaled primitives under a parent object. Trees and
 * palms hang their parts on a marker point and size them as fractions of one height, so they scale
 * as a whole. Ground tiles go through the box helper, and the horizon lays a row of hills and then
 * closes the view with the sky wall, the one piece with a mesh of its own.
 */
#include "scenes/Scenery.h"

#include <random>

#include "engine/scene3d/MeshBuilder.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "engine/scene3d/Primitives.h"

namespace tt::scenery {
using namespace eng;

namespace {
constexpr Color kTrunk = Color::Hex(0x8B5A3C), kLeaf = Color::Hex(0x3FA34D), kLeafLight = Color::Hex(0x5CBF5E),
                kPine = Color::Hex(0x3E9A45), kPalmTrunk = Color::Hex(0xA7794E), kFrond = Color::Hex(0x46B152),
                kHill = Color::Hex(0x7FBF6A), kHillFar = Color::Hex(0x9CCB8C), kSkyTop = Color::Hex(0x6EC1F0),
                kSkyHorizon = Color::Hex(0xD6F1FF);
}  // namespace

GameObject* Slab(World& w, const char* name, GameObject* parent, Color c, Vec3 center, Vec3 size) {
  return ModelKit::Part(w, name, parent, Primitives::Get(PrimitiveKind::Box), c, center, size);
}

GameObject* Point(World& w, const std::string& name, GameObject* parent, Vec3 pos, float yaw) {
  GameObject* g = w.Create(name, parent);
  g->transform.localPosition = pos;
  g->transform.SetLocalEulerAngles({0, yaw, 0});
  return g;
}

void Tree(World& w, GameObject* parent, Vec3 at, float h, bool pine) {
  GameObject* t = Point(w, "Tree", parent, at);
  const MeshPtr round = Primitives::Get(PrimitiveKind::Cylinder);
  ModelKit::Part(w, "Trunk", t, round, kTrunk, {0, h * 0.2f, 0}, {h * 0.09f, h * 0.4f, h * 0.09f});
  if (pine) {
    ModelKit::Part(w, "Crown", t, Primitives::Get(PrimitiveKind::Cone), kPine, {0, h * 0.3f, 0},
                   {h * 0.5f, h * 0.75f, h * 0.5f});
  } else {
    const MeshPtr ball = Primitives::Get(PrimitiveKind::Sphere);
    ModelKit::Part(w, "Crown", t, ball, kLeaf, {0, h * 0.62f, 0}, Vec3(h * 0.55f));
    ModelKit::Part(w, "Crown", t, ball, kLeafLight, {h * 0.14f, h * 0.78f, -h * 0.08f}, Vec3(h * 0.34f));
  }
}

// `lean` does not change the tilt, which stays at 8 degrees: it turns the whole palm, up to 40
// degrees either way for -1 to 1, so the trunk leans in another direction.
void Palm(World& w, GameObject* parent, Vec3 at, float h, float lean) {
  GameObject* t = Point(w, "Palm", parent, at, lean * 40.f);
  const MeshPtr round = Primitives::Get(PrimitiveKind::Cylinder);
  ModelKit::Part(w, "Trunk", t, round, kPalmTrunk, {h * 0.06f, h * 0.45f, 0}, {h * 0.07f, h * 0.9f, h * 0.07f},
                 {0, 0, -8.f});
  // The tilted trunk ends near x = 0.12h, y = 0.9h, so the crown is shifted sideways to sit on its
  // tip.
  GameObject* crown = ModelKit::Group(w, "Crown", t, {h * 0.13f, h * 0.92f, 0});
  for (int i = 0; i < 6; ++i)
    ModelKit::Part(w, "Frond", crown, Primitives::Get(PrimitiveKind::Box), kFrond, {0, 0, 0},
                   {h * 0.09f, h * 0.02f, h * 0.5f}, {18.f, i * 60.f, 0});
}

void SkyWall(World& w, GameObject* parent, float x0, float x1, float z, float height, Color top, Color horizon) {
  MeshBuilder b;
  // The quad faces -z, towards a viewer at smaller z, and starts 5 m below the ground so that no
  // gap shows under it.
  b.QuadFacing({x0, -5.f, z}, {x1, -5.f, z}, {x1, height, z}, {x0, height, z}, {0, 0, -1});
  std::shared_ptr<Mesh> sky = b.Build();
  // Only the two upper corners lie above y = 0, so they get `top` and the lower two `horizon`, and
  // the blend between them makes the gradient. `height` must be positive for this.
  for (Vertex3D& v : sky->vertices) v.color = (v.pos.y > 0 ? top : horizon).PackRGBA8();
  GameObject* wall = w.Create("Sky", parent);
  wall->AddComponent<MeshRenderer>(sky, Color::White())->emission = 1.f;
}

void Tile(World& w, GameObject* g, const char* name, Color c, float x0, float x1, float z0, float z1, float top) {
  // An empty or reversed span lays nothing, so callers may pass strips that shrink to zero.
  if (x1 > x0 && z1 > z0)
    Slab(w, name, g, c, {0.5f * (x0 + x1), top - 0.05f, 0.5f * (z0 + z1)}, {x1 - x0, 0.1f, z1 - z0});
}

void Horizon(World& w, GameObject* g, float x0, float x1, float z, float scale) {
  // The fixed seed gives the same hills on every build; an extra draw from `gen` would change all
  // the hills after it.
  std::mt19937 gen(23);
  auto range = [&gen](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen); };
  // `scale` must be above zero, or x would not advance and the loop would not end.
  const float step = 60.f * scale;
  for (float x = x0; x < x1; x += step * range(0.7f, 1.1f)) {
    // At scale 1 the hills are 42 to 66 m apart and at least 105 m wide, so neighbours overlap in
    // x. Their centres are sunk by 0.35r, which leaves only a low cap of 0.1r to 0.3r above the
    // ground.
    const float r = step * range(0.8f, 1.3f);
    ModelKit::Part(w, "Hill", g, Primitives::Get(PrimitiveKind::Sphere), range(0, 1) < 0.5f ? kHill : kHillFar,
                   {x, -r * 0.35f, z + range(0, step)}, {r * 2.2f, r * (0.9f + range(0, 0.4f)), r * 1.2f});
  }
  // The deepest hill reaches about 1.8 steps behind z, so a wall at 3 steps stays behind them all.
  SkyWall(w, g, x0 - 200.f * scale, x1 + 200.f * scale, z + 3.f * step, 900.f * scale, kSkyTop, kSkyHorizon);
}

}  // namespace tt::scenery
