// Scene 18: Match flags to currency. A cork board on the wall of an exchange office: three
// flags pinned on the left, three banknotes on the right, and strings of yarn drawn from a
// flag's peg to a note's peg. Below, the counter with coin stacks and a globe.
#include <algorithm>
#include <cmath>
#include <string>

#include "bonus/match_flags/MatchManager.h"
#include "bonus/match_flags/MatchStrategy.h"
#include "bonus/shell/BonusUI.h"
#include "bonus/shell/CurrencyArt.h"
#include "bonus/shell/SpriteClick.h"
#include "core/Phrases.h"
#include "core/Theme.h"
#include "engine/core/World.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "scenes/CurrencyScenery.h"
#include "scenes/SceneBuilders.h"

namespace tt {
namespace {
using namespace eng;
namespace cs = currency_scenery;

// Each card's peg sits 0.12 beyond its inner edge. With these sizes and columns, flag pegs land at
// x = -1.2 + 0.63 + 0.12 = -0.45 and note pegs at 1.17 - 0.75 - 0.12 = 0.30, which leaves 0.75 for
// the yarn to cross.
constexpr Vec2 kFlagSize{1.26f, 0.84f}, kNoteSize{1.5f, 0.75f};
constexpr float kFlagX = -1.2f, kNoteX = 1.17f, kRowGap = 1.62f;
constexpr float kCameraY = 0.5f, kViewWidth = 4.6f;
constexpr float kPegDepth = -0.07f;  // the pegs and the lines stand just in front of the cards
constexpr Color kCork = Color::Hex(0xC9965E), kCorkDark = Color::Hex(0xA97A47);
constexpr Color kFrame = Color::Hex(0x7A4A2A), kWallTone = Color::Hex(0xF4E9D8);
// Used by row for the pins and by line number for the yarn, so it needs at least
// MatchManager::kLines entries.
constexpr Color kYarn[3] = {Color::Hex(0xE74C3C), Color::Hex(0x3D8BFD), Color::Hex(0x9B59B6)};

GameObject* Part(World& w, const char* name, GameObject* parent, MeshPtr mesh, Color c, Vec3 at, Vec3 size,
                 Vec3 euler = Vec3(0)) {
  return ModelKit::Part(w, name, parent, std::move(mesh), c, at, size, euler);
}

// Smaller z is nearer the viewer: the wall stands at 0.5, the cork at 0.2, and the cards are later
// hung at 0. Keep new pieces in that order or they will hide the cards.
void BuildBoard(World& w, GameObject* room) {
  const MeshPtr box = Primitives::Box();
  Part(w, "Wall", room, box, kWallTone, {0, 0, 0.5f}, {12, 16, 0.1f});
  Part(w, "Wainscot", room, box, Color::Hex(0xE3CFB2), {0, -3.6f, 0.44f}, {12, 2.4f, 0.04f});
  const float bw = 4.3f, bh = 4.85f, by = -0.02f;
  Part(w, "Cork", room, box, kCork, {0, by, 0.2f}, {bw, bh, 0.1f});
  // Cork grain: darker flecks scattered in a fixed pattern.
  uint32_t h = 0x9E3779B9u;
  // A xorshift step: h is captured by reference, so each call moves the sequence on. The seed must
  // not be zero, because zero would stay zero for good. The result runs from 0 to 0.9999.
  auto next = [&h] {  // a fixed scatter, the same on every run
    h ^= h << 13, h ^= h >> 17, h ^= h << 5;
    return static_cast<float>(h % 10000) / 10000.f;
  };
  for (int i = 0; i < 60; ++i) {
    // Three draws per fleck, in a fixed order. The offsets run from -0.5 to just under 0.5 and are
    // scaled by the board less 0.2, so flecks stay off the frame. The cork's front face is at
    // 0.15, and a centre at 0.148 lets the thin disc show through it.
    const float fx = next() - 0.5f, fy = next() - 0.5f, s = 0.03f + 0.04f * next();
    Part(w, "Fleck", room, Primitives::Cylinder(6), kCorkDark, {fx * (bw - 0.2f), by + fy * (bh - 0.2f), 0.148f},
         {s, 0.01f, s}, {-90, 0, 0});
  }
  const float t = 0.16f;
  // The top and bottom bars are 4.3 + 2 * 0.16 = 4.62 wide and fill the corners. The side bars are
  // just as tall as the cork, so the four pieces meet without overlapping.
  Part(w, "FrameTop", room, box, kFrame, {0, by + bh / 2 + t / 2, 0.14f}, {bw + 2 * t, t, 0.2f});
  Part(w, "FrameBottom", room, box, kFrame, {0, by - bh / 2 - t / 2, 0.14f}, {bw + 2 * t, t, 0.2f});
  Part(w, "FrameLeft", room, box, kFrame, {-bw / 2 - t / 2, by, 0.14f}, {t, bh, 0.2f});
  Part(w, "FrameRight", room, box, kFrame, {bw / 2 + t / 2, by, 0.14f}, {t, bh, 0.2f});

  // The counter below, with coins and a globe.
  Part(w, "Counter", room, box, Color::Hex(0xB98A5E), {0, -4.6f, -0.2f}, {7, 3.8f, 0.6f});
  for (float x : {-1.15f, 1.15f}) {
    Part(w, "Drawer", room, box, Color::Hex(0xA87B52), {x, -3.45f, -0.51f}, {2.1f, 1.0f, 0.02f});
    Part(w, "Knob", room, Primitives::Sphere(8, 6), theme::kGold, {x, -3.45f, -0.56f}, Vec3(0.12f));
  }
  // The slab's upper face is at -2.68 + 0.06 = -2.62, the height at which the coins and the globe
  // are placed. Move them together.
  Part(w, "CounterTop", room, box, Color::Hex(0x8C5E3C), {0, -2.68f, -0.25f}, {7, 0.12f, 0.75f});
  cs::CoinStack(w, room, {-1.75f, -2.62f, -0.45f}, 5);
  cs::CoinStack(w, room, {-1.35f, -2.62f, -0.5f}, 3);
  GameObject* globe = ModelKit::Group(w, "Globe", room, {1.75f, -2.62f, -0.5f});
  globe->transform.localScale = Vec3(0.8f);
  Part(w, "GlobeFoot", globe, Primitives::Cylinder(16), Color::Hex(0x5E3B26), {0, 0.03f, 0}, {0.34f, 0.06f, 0.34f});
  Part(w, "GlobeStem", globe, Primitives::Cylinder(8), Color::Hex(0x5E3B26), {0, 0.14f, 0}, {0.05f, 0.2f, 0.05f});
  Part(w, "Sea", globe, Primitives::Sphere(16, 12), Color::Hex(0x3D8BFD), {0, 0.45f, 0}, Vec3(0.46f));
  Part(w, "Land", globe, Primitives::Sphere(10, 8), Color::Hex(0x3FAE5A), {-0.08f, 0.52f, -0.16f},
       {0.2f, 0.16f, 0.12f});
  Part(w, "Land2", globe, Primitives::Sphere(10, 8), Color::Hex(0x3FAE5A), {0.11f, 0.36f, -0.17f},
       {0.14f, 0.18f, 0.1f});
  Part(w, "Ring", globe, Primitives::Torus(0.04f), Color::Hex(0xC9A14A), {0, 0.45f, 0}, Vec3(0.56f), {90, 0, 20});
}

// A round pin at the top of a card, and a brass peg on its inner edge where lines start.
void Pin(World& w, GameObject* card, Vec2 size, Color c) {
  Part(w, "Pin", card, Primitives::Sphere(10, 8), c, {0, size.y / 2 - 0.02f, -0.05f}, Vec3(0.11f));
}
// The point passed in is the centre of the head; the disc lies 0.03 behind it, towards the board.
void Peg(World& w, GameObject* room, Vec3 at) {
  Part(w, "Peg", room, Primitives::Cylinder(16), Color::Hex(0xF2B632), at + Vec3(0, 0, 0.03f), {0.17f, 0.05f, 0.17f},
       {-90, 0, 0});
  Part(w, "PegHead", room, Primitives::Sphere(10, 8), Color::Hex(0xFFD86B), at, Vec3(0.09f));
}

// A string of pennants across the wall above the board, in the flags' colours.
// It hangs just under the top of the view, which taller phones see higher up.
void Bunting(World& w, GameObject* room, float top) {
  const Color colors[] = {Color::Hex(0xE74C3C), Color::White(), Color::Hex(0x3D8BFD), theme::kGold,
                          Color::Hex(0x2ECC71)};
  // A parabola that meets top at x = -2.3 and 2.3 and hangs 0.3 lower in the middle.
  auto sag = [top](float x) { return top - 0.3f * (1 - (x / 2.3f) * (x / 2.3f)); };
  for (int i = 0; i < 12; ++i) {
    const float x0 = -2.3f + i * (4.6f / 12), x1 = x0 + 4.6f / 12;
    const float y0 = sag(x0), y1 = sag(x1);
    // Each piece is a straight box as long as the distance between its two points on the curve and
    // turned to that slope, in degrees. Neighbours share an end point, so the string looks
    // unbroken.
    Part(w, "String", room, Primitives::Box(), Color::Hex(0x5E3B26), {(x0 + x1) / 2, (y0 + y1) / 2, 0.4f},
         {std::hypot(x1 - x0, y1 - y0), 0.025f, 0.02f}, {0, 0, std::atan2(y1 - y0, x1 - x0) * 57.29578f});
    const float xm = (x0 + x1) / 2;
    // Turned over so that the tip points down. The centre is half the pennant's height, 0.17,
    // below the string, which puts the wide end on it.
    Part(w, "Pennant", room, Primitives::Cone(3), colors[i % 5], {xm, sag(xm) - 0.17f, 0.41f}, {0.3f, 0.34f, 0.02f},
         {0, 0, 180});
  }
}

}  // namespace

void BuildMatchFlagCurrencyScene(World& w) {
  // Created first because the card callbacks below capture this pointer.
  auto* game = w.Create("MatchManager")->AddComponent<MatchManager>();
  w.Create("MatchBot")->AddComponent<MatchStrategy>();
  cs::FrontCamera(w, kCameraY, kViewWidth, Color::Hex(0xF7EBDA), Color::Hex(0xEAD6BC));
  cs::WarmLight(w);
  GameObject* room = w.Create("Office");
  BuildBoard(w, room);
  // The view is 4.6 wide, so its half height is 2.3 / aspect. At 9:16 that is 4.09, and the
  // bunting hangs from 0.5 + 4.09 - 0.74 = 3.85; a narrower screen raises it. Wider screens keep
  // the 9:16 value, as does a missing UI system or a zero height.
  float aspect = 9.f / 16.f;
  if (auto* ui = w.GetSystem<UISystem>(); ui && ui->screenHeight() > 0)
    aspect = std::min(aspect, static_cast<float>(ui->screenWidth()) / static_cast<float>(ui->screenHeight()));
  Bunting(w, room, kCameraY + kViewWidth / 2 / aspect - 0.74f);

  const Color cardShadow = Color::Hex(0x8E6536);
  game->planeZ = kPegDepth;
  for (int i = 0; i < 3; ++i) {
    const float y = kRowGap * (1 - i);
    for (int sideIdx = 0; sideIdx < 2; ++sideIdx) {
      const bool flag = sideIdx == 0;
      // One numbering for all six cards: flags are 0 to 2 and notes 3 to 5, top to bottom. The
      // picture name, both callbacks and the attachment point use the same p, so they must change
      // together.
      const int p = flag ? i : 3 + i;
      const Vec2 size = flag ? kFlagSize : kNoteSize;
      const float x = flag ? kFlagX : kNoteX;
      SpriteClick* relay = nullptr;
      GameObject* card =
          cs::PictureCard(w, MatchStrategy::PictureName(p), room, {x, y, 0}, size, cardShadow, &relay);
      relay->eventClick = [game, p] { game->ClickedObject(p); };
      relay->eventOver = [game, p] { game->AttachToPoint(p); };
      Pin(w, card, size, kYarn[i]);
      if (flag) {
        game->flags[static_cast<size_t>(i)] = CurrencyArt::BuildFlag(w, card, "Flag", size);
        game->flags[static_cast<size_t>(i)].canvas->transform().localPosition = {0, 0, cs::kFace};
      } else {
        game->notes[static_cast<size_t>(i)] = CurrencyArt::BuildNote(w, card, "Banknote", size);
        game->notes[static_cast<size_t>(i)].canvas->transform().localPosition = {0, 0, cs::kFace};
      }
      const float pegX = flag ? x + size.x / 2 + 0.12f : x - size.x / 2 - 0.12f;
      game->attachmentPoints[static_cast<size_t>(p)] = {pegX, y, kPegDepth};
      Peg(w, room, {pegX, y, kPegDepth + 0.02f});
    }
  }
  for (int i = 0; i < MatchManager::kLines; ++i) {
    GameObject* g = w.Create("MatchLine" + std::to_string(i));
    auto* line = g->AddComponent<LineRenderer>();
    // Two placeholder ends, so both points exist before the line is first drawn; it stays inactive
    // until then.
    line->positions = {Vec3(0.f), Vec3(0.f)};
    line->startWidth = line->endWidth = 0.075f;
    line->startColor = line->endColor = kYarn[i];
    line->emission = 0.85f;
    game->lines[static_cast<size_t>(i)] = line;
    g->SetActive(false);
  }

  BonusUI::Build(w, game,
                 {.title = "",
                  .hint = "",
                  .tutorial = Phrase("MatchFlagsTutorial", "Draw a line from each flag to its money!"),
                  .startButton = false,
                  .skipButton = true},
                 {});
  game->ps = BonusUI::Celebration(w, {0, -2.4f, -0.6f}, {0, 1, -0.25f});
  // Comes last, once the flags, notes, attachment points and lines have all been filled in.
  game->CreateMatches();
}

}  // namespace tt
