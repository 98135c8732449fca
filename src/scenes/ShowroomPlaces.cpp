// The places around the showrooms' rows. Ground is laid as tiles that do not overlap, so no
// pixel of it is drawn twice; everything is sized from the row it surrounds.
#include <algorithm>
#include <cmath>
#include <random>

#include "engine/scene3d/ModelKit.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/Primitives.h"
#include "scenes/Scenery.h"
#include "scenes/Showroom.h"

namespace tt::showroom {
using namespace eng;
using scenery::Slab;

using scenery::Horizon;
using scenery::Tile;

namespace {
constexpr Color kGrass = Color::Hex(0x76BE55), kGrassDark = Color::Hex(0x62AA47), kAsphalt = Color::Hex(0x4B515B),
                kLine = Color::Hex(0xF4F1E8), kKerb = Color::Hex(0xD9D6CE), kPaving = Color::Hex(0xCFC8BA),
                kConcrete = Color::Hex(0xB8BDC4), kTaxi = Color::Hex(0xF2C230),
                kWater = Color::Hex(0x3AA6DA), kDeepWater = Color::Hex(0x2A86C4), kDeck = Color::Hex(0xB9854F),
                kSand = Color::Hex(0xF0DCA8), kWhite = Color::Hex(0xF6F4EF), kPost = Color::Hex(0x6B4A30);

MeshPtr Round() { return Primitives::Get(PrimitiveKind::Cylinder); }
MeshPtr Ball() { return Primitives::Get(PrimitiveKind::Sphere); }

}  // namespace

// The hall's width follows the row's bounds, but its depth is fixed and its carpets and turntables
// are placed by index: item i is taken to stand at x = i * kCarBay, z = 0. A change to the spacing
// of the spots has to keep to that.
void BuildCarHall(World& w, const Row& row) {
  GameObject* g = w.Create("CarHall");
  const float x0 = row.xMin - 6.f, x1 = row.xMax + 2.f;
  const float front = -14.f, back = 7.5f, height = 7.5f;
  // The polished floor in large tiles of two greys, and a red carpet up to every turntable.
  constexpr float kTile = 3.f;
  // The row and column counters give the chequered pattern. The last tile each way is cut at the
  // wall: from -14 in steps of 3 the eighth row starts at 7 and is only 0.5 m deep.
  int tileRow = 0;
  for (float z = front; z < back; z += kTile, ++tileRow) {
    int col = 0;
    for (float x = x0; x < x1; x += kTile, ++col)
      Tile(w, g, "Floor", (tileRow + col) % 2 ? Color::Hex(0xA4ACB8) : Color::Hex(0xD9DDE3), x,
           std::min(x1, x + kTile), z, std::min(back, z + kTile), 0.f);
  }
  // The carpet's top is 12 mm above the floor, so the two surfaces do not share a plane. It ends
  // at z = -3.6, just inside the turntable's rim of radius 3.85, which hides its edge.
  for (size_t i = 0; i < row.spots.size(); ++i)
    Tile(w, g, "Carpet", Color::Hex(0x8E2A3B), static_cast<float>(i) * kCarBay - 1.1f,
         static_cast<float>(i) * kCarBay + 1.1f, front, -3.6f, 0.012f);
  // The back wall: a warm base, a band of tall windows onto the sky, a dark fascia.
  Slab(w, "WallBase", g, Color::Hex(0xF4E9D8), {0.5f * (x0 + x1), 0.6f, back + 0.2f}, {x1 - x0, 1.2f, 0.4f});
  // The fascia spans y = 6.1 to 7.5. The sky wall below is given the same 6.1 as its height, so
  // the window band closes without a gap.
  Slab(w, "Fascia", g, Color::Hex(0x23324A), {0.5f * (x0 + x1), height - 0.7f, back + 0.2f}, {x1 - x0, 1.4f, 0.5f});
  Slab(w, "FasciaLine", g, Color::Hex(0xFFC83D), {0.5f * (x0 + x1), height - 1.45f, back - 0.06f},
       {x1 - x0, 0.12f, 0.05f});
  // Depth order matters here: mullions around z = 7.5, roofs at 7.75, sky at 7.8. The sky's lower
  // part, which runs below the floor, is hidden by the wall base.
  scenery::SkyWall(w, g, x0, x1, back + 0.3f, height - 1.4f, Color::Hex(0x7EC8F2), Color::Hex(0xC9ECFF));
  // City roofs beyond the glass.
  std::mt19937 gen(7);
  auto range = [&gen](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen); };
  // Roofs start at 1.2, the top of the wall base, and end between 3.4 and 6.0, just under the
  // fascia. Being thin sheets, they all fit in the narrow space between the glazing bars and the
  // sky.
  for (float x = x0; x < x1; x += range(3.f, 6.f)) {
    const float h = range(2.2f, 4.8f);
    Slab(w, "Skyline", g, range(0, 1) < 0.5f ? Color::Hex(0xA9C6DD) : Color::Hex(0x93B4CF),
         {x, 1.2f + h * 0.5f, back + 0.25f}, {range(2.f, 4.f), h, 0.02f});
  }
  for (float x = x0; x <= x1; x += 4.5f)
    Slab(w, "Mullion", g, kWhite, {x, height * 0.5f, back}, {0.18f, height, 0.2f});
  // The sill covers the joint at y = 1.2 where the wall base meets the windows.
  Slab(w, "Sill", g, kWhite, {0.5f * (x0 + x1), 1.25f, back}, {x1 - x0, 0.12f, 0.3f});
  // A side wall at the start of the hall, and the ceiling with its light strips.
  Slab(w, "SideWall", g, Color::Hex(0xF4E9D8), {x0 - 0.2f, height * 0.5f, 0.5f * (front + back)},
       {0.4f, height, back - front});
  Slab(w, "Ceiling", g, Color::Hex(0xF7F7F5), {0.5f * (x0 + x1), height + 0.1f, 0.5f * (front + back)},
       {x1 - x0, 0.2f, back - front});
  // Five strips, at z = -12 to 4, each 1 m short of the hall's ends. They hang 5 cm below the
  // ceiling's underside, and full emission keeps them bright whatever the sun does.
  for (float z = front + 2.f; z < back; z += 4.f) {
    GameObject* strip = Slab(w, "LightStrip", g, Color::White(), {0.5f * (x0 + x1), height - 0.02f, z},
                             {x1 - x0 - 2.f, 0.06f, 0.5f});
    strip->GetComponent<MeshRenderer>()->emission = 1.f;
  }
  // A turntable under every car, a pillar and a plant between bays.
  const int bays = static_cast<int>(row.spots.size());
  for (int i = 0; i < bays; ++i) {
    const float x = static_cast<float>(i) * kCarBay;
    ModelKit::Part(w, "Turntable", g, Round(), Color::Hex(0x2B3245), {x, kTurntableTop * 0.5f, 0},
                   {7.4f, kTurntableTop, 7.4f});
    // The rim is 15 cm wider in radius than the turntable and its top 3 cm lower, so it shows as a
    // gold ring while the car's surface stays at kTurntableTop.
    ModelKit::Part(w, "TurntableRim", g, Round(), Color::Hex(0xFFC83D), {x, kTurntableTop * 0.5f - 0.01f, 0},
                   {7.7f, kTurntableTop - 0.04f, 7.7f});
    // Half a bay to the right of each car, so the last car gets a pillar and a plant too.
    const float px = x + kCarBay * 0.5f;
    Slab(w, "Pillar", g, kWhite, {px, height * 0.5f, back - 1.2f}, {0.8f, height, 0.8f});
    ModelKit::Part(w, "Pot", g, Round(), Color::Hex(0xC9744A), {px, 0.4f, back - 2.4f}, {0.9f, 0.8f, 0.9f});
    ModelKit::Part(w, "Shrub", g, Ball(), Color::Hex(0x3FA34D), {px, 1.3f, back - 2.4f}, {1.3f, 1.5f, 1.3f});
  }
}

// The street is laid out in depth from the camera, the plots from each house's bounds, so the
// models must be placed and measured first. With cameraBack = 30 the road runs from z = -21 to -11
// and the far sidewalk ends at -7.5; the house fronts should lie beyond that.
void BuildStreet(World& w, const Row& row) {
  GameObject* g = w.Create("Street");
  const float x0 = row.xMin - 120.f, x1 = row.xMax + 120.f, near = -row.cameraBack - 12.f;
  const float far = row.zMax + 160.f;
  // Sidewalk under the camera, the street, the far sidewalk, then the lawns of the plots.
  const float road0 = -row.cameraBack + 9.f, road1 = road0 + 10.f, walk1 = road1 + 3.5f;
  Tile(w, g, "Sidewalk", kPaving, x0, x1, near, road0 - 0.4f, 0.03f);
  Tile(w, g, "Kerb", kKerb, x0, x1, road0 - 0.4f, road0, 0.06f);
  Tile(w, g, "Road", kAsphalt, x0, x1, road0, road1, 0.f);
  Tile(w, g, "Kerb", kKerb, x0, x1, road1, road1 + 0.4f, 0.06f);
  Tile(w, g, "Sidewalk", kPaving, x0, x1, road1 + 0.4f, walk1, 0.03f);
  // The lawn is slightly lower than the rest because gardens (top at 0) and drives (0.02) are laid
  // over it; the different heights decide which one shows.
  Tile(w, g, "Lawn", kGrass, x0, x1, walk1, far, -0.01f);
  for (float x = x0; x < x1; x += 7.f)
    Slab(w, "RoadLine", g, kLine, {x, 0.008f, 0.5f * (road0 + road1)}, {3.f, 0.01f, 0.25f});
  // Street lamps along the far sidewalk, between the plots (none in front of a house).
  auto lamp = [&](float x) {
    ModelKit::Part(w, "LampPost", g, Round(), Color::Hex(0x3A4050), {x, 2.6f, walk1 - 0.8f}, {0.18f, 5.2f, 0.18f});
    ModelKit::Part(w, "Lamp", g, Ball(), Color::Hex(0xFFF3C4), {x, 5.3f, walk1 - 0.8f}, Vec3(0.55f))
        ->GetComponent<MeshRenderer>()
        ->emission = 0.6f;
  };
  // One lamp per gap, halfway between the facing sides of two houses: sides at x = 10 and x = 20
  // put it at 15. Writing the test as i + 1 < size() keeps an empty row from wrapping the unsigned
  // count.
  for (size_t i = 0; i + 1 < row.spots.size(); ++i)
    lamp(0.5f * (row.spots[i].bounds.max.x + row.spots[i + 1].bounds.min.x));
  // Each plot: a drive from the sidewalk up to the house, a hedge either side of it, trees at
  // the plot's edges.
  std::mt19937 gen(31);
  auto range = [&gen](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen); };
  for (size_t i = 0; i < row.spots.size(); ++i) {
    const Bounds3& b = row.spots[i].bounds;
    const float cx = b.Center().x, frontZ = b.min.z;
    // The drive runs 1 m in under the house's front, so no strip of lawn shows at the door.
    Tile(w, g, "Drive", kPaving, cx - 2.2f, cx + 2.2f, walk1, frontZ + 1.f, 0.02f);
    const float hedgeZ = walk1 + 1.2f;
    // Each hedge runs from the house's side to 0.4 m short of the drive. For a house from x = 0 to
    // 20 the left one covers 0 to 7.4, centred at 3.7. Slab does not drop negative sizes as Tile
    // does, so a house must be wider than 5.2 m.
    Slab(w, "Hedge", g, Color::Hex(0x3E9A45), {0.5f * (b.min.x + cx - 2.6f), 0.55f, hedgeZ},
         {cx - 2.6f - b.min.x, 1.1f, 0.9f});
    Slab(w, "Hedge", g, Color::Hex(0x3E9A45), {0.5f * (cx + 2.6f + b.max.x), 0.55f, hedgeZ},
         {b.max.x - cx - 2.6f, 1.1f, 0.9f});
    // Starts just behind the hedge and stops 0.5 m before the house; if the plot is too shallow
    // for that, Tile leaves it out.
    Tile(w, g, "Garden", kGrassDark, b.min.x - 1.f, b.max.x + 1.f, hedgeZ + 0.5f, b.min.z - 0.5f, 0.f);
    for (float side : {-1.f, 1.f}) {
      // Trees stand 3.5 m outside the house's sides and 2 to 8 m behind its front, which keeps the
      // view of the front open.
      const float tx = side < 0 ? b.min.x - 3.5f : b.max.x + 3.5f;
      scenery::Tree(w, g, {tx, 0, frontZ + range(2.f, 8.f)}, range(7.f, 11.f), range(0, 1) < 0.3f);
    }
  }
  Horizon(w, g, x0, x1, far, 1.f);
}

// The strips are chained in depth, each starting where the one before ends, so moving apronEnd
// moves all that lies behind it. With zMax = 20 the apron ends at 60, the runway takes 90 to 135
// and the land ends at 355.
void BuildAirfield(World& w, const Row& row) {
  GameObject* g = w.Create("Airfield");
  const float x0 = row.xMin - 200.f, x1 = row.xMax + 200.f, near = -row.cameraBack - 20.f;
  const float apronEnd = row.zMax + 40.f, runway0 = apronEnd + 30.f, runway1 = runway0 + 45.f;
  const float far = runway1 + 220.f;
  Tile(w, g, "Apron", kConcrete, x0, x1, near, apronEnd, 0.f);
  Tile(w, g, "Grass", kGrass, x0, x1, apronEnd, runway0, -0.01f);
  Tile(w, g, "Runway", Color::Hex(0x5A6069), x0, x1, runway0, runway1, 0.f);
  Tile(w, g, "Grass", kGrass, x0, x1, runway1, far, -0.01f);
  for (float x = x0; x < x1; x += 30.f)
    Slab(w, "RunwayLine", g, kLine, {x, 0.01f, 0.5f * (runway0 + runway1)}, {14.f, 0.01f, 1.f});
  // Apron seams, and a yellow lead-in line to every stand.
  for (float z = near + 25.f; z < apronEnd; z += 25.f)
    Slab(w, "Seam", g, Color::Hex(0xA5AAB2), {0.5f * (x0 + x1), 0.006f, z}, {x1 - x0, 0.01f, 0.25f});
  // The yellow lines top out at 0.017, above the seams' 0.011, so they cover them where they
  // cross. The lead-in line and the stop bar share one height, which does not show because they
  // share a colour.
  for (const Spot& s : row.spots) {
    const float cx = s.bounds.Center().x, z1 = s.bounds.Center().z;
    Slab(w, "TaxiLine", g, kTaxi, {cx, 0.012f, 0.5f * (near + z1)}, {0.45f, 0.01f, z1 - near});
    Slab(w, "StopBar", g, kTaxi, {cx, 0.012f, s.bounds.min.z - 2.f}, {6.f, 0.01f, 0.45f});
  }
  // A hangar behind every stand, sized to its plane, its doors open; the tower past the row.
  for (const Spot& s : row.spots) {
    // The larger of width and length sets the hangar's width, so the plane would fit either way
    // round. A plane 30 wide, 8 high and 20 long gets one 40.5 wide, 16.8 high and 24.3 deep,
    // whose front is 18 m behind the plane.
    const Vec3 size = s.bounds.Size();
    const float hx = s.bounds.Center().x, hz = s.bounds.max.z + 12.f + size.z * 0.3f;
    const float hw = std::max(size.x, size.z) * 1.35f, hh = size.y * 2.1f, hd = hw * 0.6f;
    Slab(w, "Hangar", g, Color::Hex(0xE3E6EA), {hx, hh * 0.5f, hz + hd * 0.5f}, {hw, hh, hd});
    ModelKit::Part(w, "HangarRoof", g, Round(), Color::Hex(0x8A97A8), {hx, hh, hz + hd * 0.5f},
                   {hh * 0.5f, hw * 0.5f, hd}, {90.f, 0, 90.f});
    // hz is the hangar's front face. The doorway is a dark panel set on it, not a hole, and the
    // stripe sits a little further forward and above it.
    Slab(w, "HangarDoorway", g, Color::Hex(0x3D4652), {hx, hh * 0.4f, hz - 0.1f}, {hw * 0.8f, hh * 0.8f, 0.2f});
    Slab(w, "HangarStripe", g, Color::Hex(0x3D8BFD), {hx, hh * 0.9f, hz - 0.2f}, {hw, hh * 0.08f, 0.2f});
  }
  const float tx = row.xMax + 60.f, tz = apronEnd - 20.f;
  // Shaft, cab and roof overlap slightly in height (the shaft ends at 36, the cab starts at 35.5),
  // so no gap shows between them.
  ModelKit::Part(w, "Tower", g, Round(), Color::Hex(0xEDEFF2), {tx, 18.f, tz}, {7.f, 36.f, 7.f});
  ModelKit::Part(w, "TowerCab", g, Round(), Color::Hex(0x5FA8D8), {tx, 38.f, tz}, {14.f, 5.f, 14.f});
  ModelKit::Part(w, "TowerRoof", g, Round(), Color::Hex(0xEDEFF2), {tx, 41.f, tz}, {16.f, 1.2f, 16.f});
  // Light masts along the apron's edge.
  for (float x = row.xMin - 30.f; x < row.xMax + 40.f; x += 55.f)
    ModelKit::Part(w, "Mast", g, Round(), Color::Hex(0x9AA3AE), {x, 9.f, apronEnd - 4.f}, {0.5f, 18.f, 0.5f});
  Horizon(w, g, x0, x1, far, 2.f);
}

// Depth runs from the camera over the water to the shore, 60 m behind the row, and on to the land.
// The pontoon is placed from the camera, each pier from its boat's bounds.
void BuildMarina(World& w, const Row& row) {
  GameObject* g = w.Create("Marina");
  const float x0 = row.xMin - 200.f, x1 = row.xMax + 200.f, near = -row.cameraBack - 30.f;
  const float shore = row.zMax + 60.f, far = shore + 260.f;
  // The two waters meet at 0.6 of the shore's z at the same height, so only the colour changes
  // there.
  Tile(w, g, "Water", kWater, x0, x1, near, shore * 0.6f, kWaterY);
  Tile(w, g, "Deep", kDeepWater, x0, x1, shore * 0.6f, shore, kWaterY);
  Tile(w, g, "Beach", kSand, x0, x1, shore, shore + 25.f, 0.3f);
  Tile(w, g, "Land", kGrass, x0, x1, shore + 25.f, far, 0.5f);
  // The main pontoon the camera stands on, and a finger pier out to every berth.
  const float deckTop = 0.35f, pz = -row.cameraBack + 1.f;
  // The pontoon spans 4 m in depth from the camera's z, and the piers start exactly at its far
  // edge, pz + 3. Both use deckTop, so the walkway is level.
  Slab(w, "Pontoon", g, kDeck, {0.5f * (row.xMin + row.xMax), deckTop - 0.2f, pz + 1.f},
       {row.xMax - row.xMin + 60.f, 0.4f, 4.f});
  for (float x = row.xMin - 30.f; x < row.xMax + 30.f; x += 6.f)
    ModelKit::Part(w, "Bollard", g, Round(), kPost, {x, deckTop + 0.3f, pz + 2.8f}, {0.35f, 0.6f, 0.35f});
  for (const Spot& s : row.spots) {
    // With the pier 2.4 m wide, this leaves 1 m of water between its edge and the boat's side. It
    // runs as far back as the boat does.
    const float pierX = s.bounds.min.x - 2.2f, z0 = pz + 3.f, z1 = s.bounds.max.z;
    Slab(w, "Pier", g, kDeck, {pierX, deckTop - 0.2f, 0.5f * (z0 + z1)}, {2.4f, 0.4f, z1 - z0});
    for (float z = z0 + 4.f; z < z1; z += 8.f)
      ModelKit::Part(w, "Pile", g, Round(), kPost, {pierX + 1.3f, 0.3f, z}, {0.4f, 2.f, 0.4f});
  }
  std::mt19937 gen(41);
  auto range = [&gen](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen); };
  std::uniform_real_distribution<float> range01(0.f, 1.f);
  // Ripples: light streaks on the water, denser near the camera.
  for (int i = 0; i < 70; ++i) {
    // The power pushes the even draw towards zero, that is towards the camera: 0.5 becomes about
    // 0.29, so half the ripples lie in the nearest 29% of the water.
    const float z = near + (shore - near) * std::pow(range01(gen), 1.8f);
    // Streaks grow with z, by 1.3 at z = 60, to stay visible far off. The factor would turn
    // negative below z = -200, so `near` must stay above that.
    Slab(w, "Ripple", g, Color::Hex(0x6CC3EA), {range(x0 + 150.f, x1 - 150.f), kWaterY + 0.01f, z},
         {range(2.f, 6.f) * (1.f + z / 200.f), 0.01f, 0.35f * (1.f + z / 200.f)});
  }
  // Buoys, then the far shore: palms, white houses and a lighthouse.
  for (int i = 0; i < 14; ++i)
    ModelKit::Part(w, "Buoy", g, Ball(), i % 2 ? Color::Hex(0xE74C3C) : Color::White(),
                   {range(x0 + 100.f, x1 - 100.f), kWaterY, range(row.zMax * 0.6f, shore - 20.f)}, Vec3(1.4f));
  // Palms keep to the 25 m of beach, standing on its top at 0.3. A bit under half of them get a
  // house, at least 30 m behind the shoreline and so on the land, with its base at the land's 0.5.
  for (float x = x0 + 20.f; x < x1; x += range(14.f, 26.f)) {
    scenery::Palm(w, g, {x, 0.3f, shore + range(4.f, 18.f)}, range(9.f, 14.f), range(-1.f, 1.f));
    if (range(0, 1) < 0.45f) {
      const float h = range(6.f, 14.f);
      Slab(w, "ShoreHouse", g, range(0, 1) < 0.5f ? kWhite : Color::Hex(0xF7E3C8),
           {x + 8.f, 0.5f + h * 0.5f, shore + 35.f + range(0.f, 20.f)}, {range(10.f, 18.f), h, 10.f});
    }
  }
  const float lx = row.xMax + 90.f;
  ModelKit::Part(w, "Lighthouse", g, Round(), kWhite, {lx, 14.f, shore + 8.f}, {7.f, 28.f, 7.f});
  // Slightly wider than the tower, so the red band shows around it instead of being buried inside.
  ModelKit::Part(w, "LighthouseBand", g, Round(), Color::Hex(0xE74C3C), {lx, 18.f, shore + 8.f}, {7.2f, 4.f, 7.2f});
  ModelKit::Part(w, "LighthouseLamp", g, Round(), Color::Hex(0xFFE08A), {lx, 29.5f, shore + 8.f}, {5.f, 3.f, 5.f})
      ->GetComponent<MeshRenderer>()
      ->emission = 0.8f;
  Horizon(w, g, x0, x1, far, 2.f);
}

}  // namespace tt::showroom
