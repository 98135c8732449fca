// Scene 16: graph race. The office with the character at the desk behind the race board: a
// header with the common investment, then one card per commodity with its live chart and the
// button that picks it, showing the units the investment buys.
#include <array>

#include "bonus/graph_race/RaceGraphBot.h"
#include "bonus/graph_race/RaceGraphManager.h"
#include "bonus/graph_race/RaceGraphUI.h"
#include "bonus/shell/BonusUI.h"
#include "core/Phrases.h"
#include "core/Theme.h"
#include "core/UIKit.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "scenes/ChartBonusRoom.h"
#include "scenes/SceneBuilders.h"

namespace tt {
namespace {
using namespace eng;
using ui::Place;

// One row of the race. phrase and unitPhrase are the keys given to Phrase(), with the English
// wording beside them. A row's position is its line index in the manager's and the UI's arrays, so
// reordering rows changes which line gets which name and colour.
struct Commodity {
  const char* phrase;
  const char* name;
  const char* unitPhrase;
  const char* unitName;
  Color color;
};
// Line order, colours and names; the unit suffixes ("t", "t", "G") are the controller's.
constexpr std::array<Commodity, RaceGraphManager::kLines> kCommodities{{
    {"Gold", "GOLD", "PerTon", "tons", Color::Hex(0xFFC83D)},
    {"Copper", "COPPER", "PerTon", "tons", Color::Hex(0xFF8A4C)},
    {"Oil", "OIL", "PerGallon", "gallons", Color::Hex(0x56C8FF)},
}};

// Layout units shared by the cards, the tutorial finger and the start panel; changing one moves
// all three together.
constexpr float kCardHeight = 380, kCardGap = 22, kBottom = 44;

// Builds the card of line i and stores its parts at index i in both controllers: the chart and its
// particle in race, the button, unit text and badge in ctl. The two must exist before this runs.
void BuildCard(GameObject* root, int i, RaceGraphManager* race, RaceGraphUI* ctl) {
  const Commodity& c = kCommodities[static_cast<size_t>(i)];
  const float y = kBottom + static_cast<float>(RaceGraphManager::kLines - 1 - i) * (kCardHeight + kCardGap);
  Image* card = ui::MakePanel(root, "RaceCard" + std::to_string(i), Place::At(ui::kBottom, {0, y}, {1020, kCardHeight}),
                              theme::kPanel, 36);
  card->shadow = theme::kPanelShadow;
  GameObject* cg = card->gameObject();
  ui::MakeCircle(cg, "Dot", Place::At(ui::kTopLeft, {28, -20}, {40, 40}), c.color)->outline = {theme::kTextDark, 4};
  ui::MakeText(cg, "Name", Place::At(ui::kTopLeft, {84, -10}, {520, 60}), Phrase(c.phrase, c.name),
               {.size = 46, .color = theme::kTextDark, .bold = true, .align = TextAnchor::MiddleLeft});

  // A reference, not a copy: the chart below is given this entry's address, so the colour must be
  // set on the manager's own host.
  RaceLineHost& host = race->lineHosts[static_cast<size_t>(i)];
  host.lineColor = c.color;
  ChartScreenStyle style = ChartBonusRoom::ScreenStyle(92, 20, 19, 24);
  style.line = c.color;
  const ChartRules rules = RaceGraphManager::LineRules();
  // The 250 kept free on the right fits the pick button: 18 margin, 214 width and 18 gap.
  ChartScreen chart = ChartScreenBuilder::Build(cg, Place::Fill(18, 250, 80, 18), &host, nullptr, style,
                                                "Window_Graph" + std::to_string(i), &rules);
  race->graphs[static_cast<size_t>(i)] = chart.graph;
  race->endParticles[static_cast<size_t>(i)] = chart.particle;

  // Built with a blank label because the button's own text is reused below as the units display. i
  // is captured by value, so each button picks its own line.
  Button* pick = kit::WideButton(cg, ("SelectLine" + std::to_string(i)).c_str(),
                                 Place::At(ui::kRight, {-18, -30}, {214, 270}), "", theme::kPrimary,
                                 [ctl, i] { ctl->StartSorting(i); });
  Text* units = ui::LabelOf(pick);
  units->gameObject()->name = "priceText" + std::to_string(i);
  // Placeholder that stays until something writes through ctl->priceTexts.
  units->text = "...";
  units->fontSize = 50;
  ctl->selectionButtons[static_cast<size_t>(i)] = pick;
  ctl->priceTexts[static_cast<size_t>(i)] = units;
  Image* badge = ui::MakePanel(cg, "PickBadge" + std::to_string(i), Place::At(ui::kTop, {40, -12}, {300, 56}),
                               theme::kGold, 28);
  ui::MakeText(badge->gameObject(), "Label", Place::Fill(12, 12, 0, 0), Phrase("YourPick", "YOUR PICK"),
               {.size = 34, .color = theme::kPillDark, .bold = true, .bestFit = true});
  // Hidden from the start; the UI script gets the object so it can show the badge of one line.
  badge->gameObject()->SetActive(false);
  ctl->pickBadges[static_cast<size_t>(i)] = badge->gameObject();
  ui::MakeText(cg, "UnitName", Place::At(ui::kTopRight, {-18, -14}, {214, 50}), Phrase(c.unitPhrase, c.unitName),
               {.size = 32, .color = Color::Hex(0x6B7A90), .bold = true});
}

}  // namespace

// Builds the room first, then the two controllers, the shared bonus UI and the board with its
// cards. The later steps adjust objects reached through ctl, so they have to follow
// BonusUI::Build.
void BuildGraphRaceScene(World& w) {
  ChartBonusRoom room = ChartBonusRoom::Build(w, "RACE");

  auto* ctl = w.Create("RaceGraphUI")->AddComponent<RaceGraphUI>();
  auto* race = w.Create("RaceGraphManager")->AddComponent<RaceGraphManager>();
  // The manager and the UI point at each other, and both links are in place before any card or
  // button refers to them.
  race->ui = ctl;
  ctl->raceGraphManager = race;
  race->gameObject()->AddComponent<RaceGraphBot>()->race = race;

  // There is no start button, since tapping a card's button calls StartSorting. The finger sits
  // 130 in from the right edge at height 44 + 570 + 22 - 60 = 576, which is 60 below the centre of
  // the middle card (446 + 190 = 636).
  BonusUI ui = BonusUI::Build(w, ctl,
                              {.title = "",
                               .hint = "",
                               .tutorial = Phrase("PickTheWinner", "Pick the price that will rise the most!"),
                               .startButton = false,
                               .fingerAnchor = {1.f, 0.f},
                               .fingerOffset = {-130, kBottom + 1.5f * kCardHeight + kCardGap - 60}},
                              {});
  GameObject* board = ui::MakeNode(ui.root, "RaceBoard", Place::Fill())->gameObject();
  board->transform.SetSiblingIndex(0);  // under the tutorial, the finger and the end menu
  for (int i = 0; i < RaceGraphManager::kLines; ++i) BuildCard(board, i, race, ctl);

  // The start panel: what to do and the common investment; it goes when a line is picked.
  const float top = kBottom + 3 * kCardHeight + 2 * kCardGap + 24;
  // top is 44 + 3 * 380 + 2 * 22 + 24 = 1252, so the panel starts 24 above the top card, which
  // ends at 848 + 380 = 1228. The factors 3 and 2 are written out and don't follow kLines, so
  // another number of lines needs them changed too.
  Image* head = ui::MakePanel(board, "startMenu", Place::At(ui::kBottom, {0, top}, {1020, 250}), theme::kPanel, 36);
  head->shadow = theme::kPanelShadow;
  ui::MakeText(head->gameObject(), "StartTitle", Place::At(ui::kTop, {0, -18}, {960, 90}),
               Phrase("GraphRaceTitle", "Graph Race"), {.size = 72, .color = theme::kTextDark, .bold = true});
  Image* pill = ui::MakePanel(head->gameObject(), "InvestmentPill", Place::At(ui::kBottom, {0, 24}, {700, 110}),
                              theme::kPillDark, 55);
  ctl->investmentText = ui::MakeText(pill->gameObject(), "investmentText", Place::Fill(30, 30, 0, 0), "Investment: ",
                                     {.size = 54, .color = theme::kGold, .bold = true, .bestFit = true});
  ctl->startMenu = head->gameObject();

  // The tutorial pill just above the cards.
  if (auto* rt = ctl->tutorialObject ? ctl->tutorialObject->GetComponent<RectTransform>() : nullptr) {
    // Anchors and pivot are both moved to the bottom centre so that the position below measures
    // the pill's lower edge from the bottom of its parent. That gives 1252 + 270 = 1522, 20 above
    // the start panel's top at 1502.
    rt->SetAnchors(ui::kBottom, ui::kBottom);
    rt->pivot = {0.5f, 0.f};
    rt->anchoredPosition = {0, top + 270};
  }
  // The end menu's label over the result reads "Profit" or "Loss".
  if (ctl->endLevelMenu)
    if (GameObject* label = ctl->endLevelMenu->FindChild("EndCard/RewardLabel"))
      ctl->rewardText = label->GetComponent<Text>();

  // Hands the room's celebration effect to the UI script, which holds the end menu and reward text
  // as well.
  ctl->ps = room.Celebration(w);
}

}  // namespace tt
