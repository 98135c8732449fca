// Scene 19: Highest-value currency. A bank teller's green felt counter seen from the front:
// three banknotes of different currencies lie one under the other, and the player taps the one
// worth the most. Each pick puts a tick on the best note (and a cross on a wrong tap) and fills
// one of the three marks at the top.
#include <string>

#include "bonus/best_currency/BestCurrencyManager.h"
#include "bonus/best_currency/BestCurrencyStrategy.h"
#include "bonus/shell/BonusUI.h"
#include "bonus/shell/CurrencyArt.h"
#include "bonus/shell/SpriteClick.h"
#include "core/Phrases.h"
#include "core/Theme.h"
#include "engine/core/World.h"
#include "engine/scene3d/ModelKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "scenes/CurrencyScenery.h"
#include "scenes/SceneBuilders.h"

namespace tt {
namespace {
using namespace eng;
using ui::Place;
namespace cs = currency_scenery;

constexpr Vec2 kNoteSize{2.9f, 1.45f};
constexpr float kRowTop = 0.35f, kRowGap = 1.66f;
constexpr Color kFelt = Color::Hex(0x2F9E63), kFeltDark = Color::Hex(0x217A4A), kWood = Color::Hex(0x8A5A3A);

GameObject* Part(World& w, const char* name, GameObject* parent, MeshPtr mesh, Color c, Vec3 at, Vec3 size,
                 Vec3 euler = Vec3(0)) {
  return ModelKit::Part(w, name, parent, std::move(mesh), c, at, size, euler);
}

void BuildCounter(World& w, GameObject* room) {
  const MeshPtr box = Primitives::Box();
  Part(w, "Wood", room, box, kWood, {0, -0.5f, 0.4f}, {8, 16, 0.1f});
  Part(w, "Felt", room, Primitives::RoundedBox({4.3f, 7.3f, 0.1f}, 0.12f), kFelt, {0, -0.7f, 0.3f}, Vec3(1));
  Part(w, "FeltLine", room, Primitives::RoundedBox({3.95f, 6.95f, 0.02f}, 0.1f), Color::Hex(0x4CB87A),
       {0, -0.7f, 0.245f}, Vec3(1));
  Part(w, "FeltInner", room, Primitives::RoundedBox({3.85f, 6.85f, 0.02f}, 0.1f), kFelt, {0, -0.7f, 0.24f}, Vec3(1));
  // Loose coins on the felt and a stack at each corner.
  const Vec3 coins[] = {{-1.7f, 2.35f, 0.2f}, {-1.45f, 2.5f, 0.19f}, {1.72f, -3.9f, 0.2f}, {1.45f, -4.05f, 0.19f},
                        {-1.75f, -4.0f, 0.2f}};
  for (const Vec3& c : coins) cs::Coin(w, room, c, 0.3f);
  // A wooden rim along the bottom edge with a brass bell, the counter's.
  Part(w, "Rim", room, box, Color::Hex(0x6E4328), {0, -4.55f, 0.1f}, {8, 0.3f, 0.5f});
  currency_scenery::CoinStack(w, room, {1.55f, 2.2f, 0.05f}, 4);
}

// A round badge over a note's corner: a tick on green or a cross on red.
GameObject* Badge(World& w, GameObject* card, const char* name, Color c, const char* glyph) {
  Canvas* canvas = ui::MakeWorldCanvas(w, name, {200, 200}, 1.5f, {0.5f, 0.5f}, card);
  canvas->matchScreenResolution = true;
  canvas->transform().localPosition = {kNoteSize.x / 2 - 0.12f, kNoteSize.y / 2 - 0.1f, -0.06f};
  Image* disc = ui::MakeCircle(canvas->gameObject(), "Disc", Place::Fill(6, 6, 6, 6), c);
  disc->outline = {Color::White(), 12};
  disc->raycastTarget = false;
  Text* t = ui::MakeText(disc->gameObject(), "Glyph", Place::Fill(), glyph,
                         {.size = 120, .color = Color::White(), .bold = true});
  t->raycastTarget = false;
  canvas->gameObject()->SetActive(false);
  return canvas->gameObject();
}

// The three marks of the picks, on a dark pill under the tutorial line.
void ProgressMarks(GameObject* root, BestCurrencyManager* game) {
  Image* pill = ui::MakePanel(root, "ProgressPill", Place::At(ui::kTop, {0, -500}, {460, 150}), theme::kPillDark, 75);
  pill->shadow = theme::kSoftShadow;
  pill->raycastTarget = false;
  for (int i = 0; i < BestCurrencyManager::kPicks; ++i) {
    Image* mark = ui::MakeCircle(pill->gameObject(), "progressFill" + std::to_string(i),
                                 Place::Center({112, 112}, {-140.f + i * 140, 0}), BestCurrencyManager::kEmpty);
    mark->outline = {Color::White(), 6};
    mark->raycastTarget = false;
    Text* t = ui::MakeText(mark->gameObject(), "progressGlyph" + std::to_string(i), Place::Fill(), "",
                           {.size = 70, .color = Color::White(), .bold = true});
    t->raycastTarget = false;
    game->progressFills[static_cast<size_t>(i)] = mark;
    game->progressGlyphs[static_cast<size_t>(i)] = t;
  }
}

}  // namespace

void BuildHighestValueCurrencyScene(World& w) {
  auto* game = w.Create("BestCurrencyManager")->AddComponent<BestCurrencyManager>();
  w.Create("BestCurrencyBot")->AddComponent<BestCurrencyStrategy>();
  cs::FrontCamera(w, -0.2f, 4.6f, Color::Hex(0x6E4328), Color::Hex(0x5A361F));
  cs::WarmLight(w);
  GameObject* room = w.Create("Counter");
  BuildCounter(w, room);

  for (int i = 0; i < 3; ++i) {
    SpriteClick* relay = nullptr;
    GameObject* card = cs::PictureCard(w, BestCurrencyStrategy::NoteName(i), room, {0, kRowTop - i * kRowGap, 0},
                                       kNoteSize, kFeltDark, &relay);
    relay->eventClick = [game, i] { game->Selection(i); };
    CurrencyArt::Note note = CurrencyArt::BuildNote(w, card, "Banknote", kNoteSize);
    note.canvas->transform().localPosition = {0, 0, cs::kFace};
    game->sprites[static_cast<size_t>(i)] = note;
    game->rightMarks[static_cast<size_t>(i)] = Badge(w, card, "RightMark", theme::kGain, "\u2714");
    game->wrongMarks[static_cast<size_t>(i)] = Badge(w, card, "WrongMark", theme::kLoss, "\u2718");
  }

  BonusUI ui = BonusUI::Build(w, game,
                              {.title = Phrase("HighestValueTitle", "Highest Value"),
                               .hint = Phrase("HighestValueHint", "Three rounds: tap the banknote worth the most. "
                                                                  "Get two right to win!"),
                               .tutorial = Phrase("HighestValueTutorial", "Tap the most valuable note!"),
                               .fingerAnchor = {0.5f, 0.f},
                               .fingerOffset = {300, 1130}},
                              [game] { game->StartSorting(); });
  ProgressMarks(ui.root, game);
  game->ps = BonusUI::Celebration(w, {0, -3.6f, -0.6f}, {0, 1, -0.25f});
  // The end menu dims the marks too.
  game->endLevelMenu->transform.SetAsLastSibling();
}

}  // namespace tt
