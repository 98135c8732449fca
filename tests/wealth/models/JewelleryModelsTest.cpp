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

// Real size ranges in metres (width, height, depth) and the part that shows the piece from the
// front: it must reach (nearly) furthest towards -z. The ranges also pin the orientation: rings and
// necklaces are thin front to back, glasses are deep.
struct PieceCase {
  const char* id;
  Vec3 min, max;
  const char* face;
};
constexpr Vec3 kRingMin{0.018f, 0.019f, 0.002f}, kRingMax{0.024f, 0.034f, 0.014f};
constexpr Vec3 kWatchMin{0.035f, 0.05f, 0.05f}, kWatchMax{0.055f, 0.075f, 0.09f};
constexpr Vec3 kNecklaceMin{0.09f, 0.12f, 0.002f}, kNecklaceMax{0.16f, 0.23f, 0.02f};
constexpr Vec3 kGlassMin{0.12f, 0.035f, 0.1f}, kGlassMax{0.16f, 0.08f, 0.17f};
const PieceCase kPieces[] = {
    {"ring.silver", kRingMin, kRingMax, nullptr},
    {"ring.gold", kRingMin, kRingMax, nullptr},
    {"ring.ruby", kRingMin, kRingMax, nullptr},
    {"ring.sapphire", kRingMin, kRingMax, nullptr},
    {"ring.diamond", kRingMin, kRingMax, nullptr},
    {"watch.sport", kWatchMin, kWatchMax, "Screen"},
    {"watch.diver", kWatchMin, kWatchMax, "Dial"},
    {"watch.gold", kWatchMin, kWatchMax, "Dial"},
    {"watch.diamond", kWatchMin, kWatchMax, "Dial"},
    {"watch.tourbillon", kWatchMin, kWatchMax, "Dial"},
    {"necklace.silver", kNecklaceMin, kNecklaceMax, nullptr},
    {"necklace.pearl", kNecklaceMin, kNecklaceMax, nullptr},
    {"necklace.gold", kNecklaceMin, kNecklaceMax, nullptr},
    {"necklace.emerald", kNecklaceMin, kNecklaceMax, "Emerald"},
    {"necklace.diamond", kNecklaceMin, kNecklaceMax, "Pear"},
    {"glass.aviator", kGlassMin, kGlassMax, "Lens"},
    {"glass.round", kGlassMin, kGlassMax, "Lens"},
    {"glass.gold", kGlassMin, kGlassMax, "Lens"},
    {"glass.designer", kGlassMin, kGlassMax, "Lens"},
    {"glass.diamond", kGlassMin, kGlassMax, "Lens"},
};

class JewelleryModelsTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetQuiet(true); }
  eng::World world;
};

TEST_F(JewelleryModelsTest, EveryCataloguePieceHasItsOwnModel) {
  for (const char* key : {"watch", "necklace", "ring", "glass"}) {
    std::vector<std::string> ids;
    for (const PieceCase& c : kPieces)
      if (std::string(c.id).rfind(std::string(key) + ".", 0) == 0) ids.push_back(c.id);
    ExpectCoversCatalogue(world, key, ids);
  }
}

TEST_F(JewelleryModelsTest, PiecesAreRealSizeStandingOnTheirLowestPointFacingTheFront) {
  // Shown on a shelf scaled up tenfold: the piece must scale with it and still sit on the spot.
  GameObject* shelf = world.Create("Shelf");
  const Vec3 spot(1.f, 2.f, 3.f);
  constexpr float kScale = 10.f;
  shelf->transform.localPosition = spot;
  shelf->transform.localScale = Vec3(kScale);
  for (const PieceCase& c : kPieces) {
    SCOPED_TRACE(c.id);
    GameObject* m = ItemModels::Build(c.id, world, shelf);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name, c.id);
    EXPECT_EQ(m->transform.parent(), &shelf->transform);
    const eng::Bounds3 seen = eng::ModelKit::WorldBounds(m);
    eng::Bounds3 b = seen;
    b.min = (seen.min - spot) / kScale;
    b.max = (seen.max - spot) / kScale;
    const Vec3 size = b.Size();
    for (int k = 0; k < 3; ++k) {
      EXPECT_GE(size[k], c.min[k]) << "axis " << k;
      EXPECT_LE(size[k], c.max[k]) << "axis " << k;
    }
    EXPECT_NEAR(b.min.y, 0.f, 0.0002f) << "rests on its bottom";
    EXPECT_NEAR(b.Center().x, 0.f, 0.0002f);
    EXPECT_NEAR(b.Center().z, 0.f, 0.0002f);
    if (c.face) {
      const eng::Bounds3 f = BoundsOf(m, c.face);
      ASSERT_FALSE(f.empty) << c.face;
      EXPECT_LE(f.min.z, seen.min.z + 0.15f * (seen.max.z - seen.min.z)) << c.face << " looks to the front";
    }
    world.Destroy(m);
  }
}

TEST_F(JewelleryModelsTest, StonesSitWhereTheNameSays) {
  struct Stone {
    const char *id, *part;
    float minHeight;  // of the stone's centre, as a share of the piece's height
  };
  // Ring stones crown the band; pendants hang at the bottom of the loop.
  const Stone stones[] = {{"ring.ruby", "Ruby", 0.75f},
                          {"ring.sapphire", "Sapphire", 0.75f},
                          {"ring.diamond", "Diamond", 0.7f},
                          {"necklace.emerald", "Emerald", 0.f},
                          {"necklace.diamond", "Pear", 0.f}};
  for (const Stone& s : stones) {
    SCOPED_TRACE(s.id);
    GameObject* m = ItemModels::Build(s.id, world);
    const eng::Bounds3 b = eng::ModelKit::WorldBounds(m), stone = BoundsOf(m, s.part);
    ASSERT_FALSE(stone.empty);
    const float at = stone.Center().y / b.Size().y;
    if (s.minHeight > 0)
      EXPECT_GE(at, s.minHeight);
    else
      EXPECT_LE(at, 0.15f);
    world.Destroy(m);
  }
}

TEST_F(JewelleryModelsTest, EveryPieceHasItsOwnShapeAndReusesItsMeshes) {
  std::set<std::string> shapes;
  for (const PieceCase& c : kPieces) {
    ExpectCheapRebuild(world, c.id, 1, 160);
    // Pieces of one kind may share part names; their sizes (to 0.1 mm) then tell them apart.
    GameObject* m = ItemModels::Build(c.id, world);
    EXPECT_TRUE(shapes.insert(ShapeKey(m, 0.0001f)).second) << c.id << " is built like another piece";
    world.Destroy(m);
  }
}

}  // namespace
}  // namespace tt
