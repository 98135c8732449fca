/*
 * Builds the wealth windows of the game's UI: the statistics table, the gift wheel, the weekly
 * rent and the invest menu. Each builder creates its nodes under the given root and stores the
 * ones that change later in CoreWidgets or in a component such as SpinTheWheel or StatItem, so
 * amounts shown at first are placeholders. Presses go to UIManager, except for closing the
 * statistics and the gift window, which their own scripts handle. Links to shops depend on whether
 * the world has the scene, and the UIManager pointer is captured by the buttons, so it must live
 * as long as they do.
 */
#include "scenes/WealthUI.h"

#include <cmath>

#include "core/Phrases.h"
#include "core/Scenes.h"
#include "core/Theme.h"
#include "core/UIManager.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIBuilder.h"
#include "core/UIKit.h"
#include "wealth/dashboard/DashboardManager.h"
#include "wealth/dashboard/StatItem.h"
#include "wealth/gifts/SpinTheWheel.h"

namespace tt {
namespace {
using namespace eng;
using ui::Place;
using Type = Consts::RentableItemType;

constexpr Color kMuted = Color::Hex(0x7A8699), kRowTint = Color::Hex(0xF1F4F9);

// Bold text that shrinks to fit its box, down to size 22. Amounts can grow by many digits, and the
// columns they stand in have fixed widths.
Text* Label(GameObject* parent, const std::string& name, const Place& p, const std::string& text, float size,
            Color color, TextAnchor align = TextAnchor::MiddleCenter) {
  return ui::MakeText(
      parent, name, p, text,
      {.size = size, .color = color, .bold = true, .align = align, .bestFit = true, .minSize = 22});
}

// One row of the stats table: an icon, the title, then count, value and income columns.
void StatRow(GameObject* panel, float y, const char* title, const char* glyph, Color tint, Type type) {
  // The title does three jobs: it is part of the node's name, the key given to Phrase, and the
  // fallback text when shown. Changing it changes all three.
  Image* row =
      ui::MakePanel(panel, std::string("Row") + title, Place::At(ui::kTop, {0, y}, {860, 130}), kRowTint, 30);
  GameObject* r = row->gameObject();
  Image* icon = ui::MakeCircle(r, "Icon", Place::At(ui::kLeft, {18, 0}, {96, 96}), tint);
  ui::MakeText(icon->gameObject(), "Glyph", Place::Fill(), glyph,
               {.size = 52, .color = Color::White(), .bold = true});
  auto* item = r->AddComponent<StatItem>();
  // The item keeps the raw key, while the visible label holds what Phrase returned for it, so the
  // two can differ.
  item->title = title;
  item->rentType = type;
  item->titleText = Label(r, "titleText", Place::At(ui::kLeft, {130, 0}, {250, 80}), Phrase(title, title), 42,
                          theme::kTextDark, TextAnchor::MiddleLeft);
  // The three figures are only starting values. StatItem gets the text objects and, through
  // rentType, the kind of property the row stands for.
  item->amountText =
      Label(r, "amountText", Place::At(ui::kLeft, {390, 0}, {110, 80}), "0", 44, theme::kTextDark);
  item->valueText =
      Label(r, "valueText", Place::At(ui::kLeft, {505, 0}, {160, 80}), "$0", 44, theme::kTextDark);
  item->earningsText = Label(r, "earningsText", Place::At(ui::kRight, {-18, 0}, {180, 80}), "$0", 38,
                             theme::kGain, TextAnchor::MiddleRight);
}

}  // namespace

// Makes a red badge with an exclamation mark, pushed 10 units out over the button's top right
// corner. It is returned switched off, so the caller has to keep the pointer to be able to show
// it.
GameObject* MakeMark(GameObject* button, const char* name) {
  Image* mark = ui::MakeCircle(button, name, Place::At(ui::kTopRight, {10, 10}, {62, 62}), theme::kLoss);
  mark->shadow = theme::kSoftShadow;
  ui::MakeText(mark->gameObject(), "Glyph", Place::Fill(), "!",
               {.size = 44, .color = Color::White(), .bold = true});
  mark->gameObject()->SetActive(false);
  return mark->gameObject();
}

void BuildStatsPanel(GameObject* root, UIManager* um, CoreWidgets& w) {
  World& world = root->world();
  RectTransform* stats = ui::MakeNode(root, "stats", Place::Fill());
  w.stats = stats->gameObject();
  // The group covers the whole window, so a fade can change one alpha and not that of each
  // graphic.
  w.statsCanvas = w.stats->AddComponent<CanvasGroup>();
  w.statsPanel = kit::Card(w.stats, "StatsPanel", Place::Center({940, 1320}, {0, -20}))->gameObject();
  GameObject* p = w.statsPanel;
  kit::Banner(p, 1000, theme::kSecondary, Phrase("YourWealth", "YOUR WEALTH"), 84);
  // The manager is looked up when the button is pressed, not when it is built, so the window can
  // be made before any DashboardManager exists. With none around, a press does nothing.
  kit::RoundButton(p, "CloseStats", Place::At(ui::kTopRight, {30, 90}, {110, 110}), "\u2715", theme::kLoss,
                   [] {
                     if (DashboardManager::instance) DashboardManager::instance->FadeOut();
                   });
  // Net worth on a dark chip, weekly income under it.
  Image* chip =
      ui::MakePanel(p, "NetWorthChip", Place::At(ui::kTop, {0, -170}, {860, 130}), theme::kPillDark, 65);
  w.netWorth =
      Label(chip->gameObject(), "netWorth", Place::Fill(36, 36, 0, 0), Phrase("NetWorth", "Net Worth:") + " 0.00", 56, theme::kGold);
  w.weeklyProfit = Label(p, "weeklyProfit", Place::At(ui::kTop, {0, -310}, {860, 80}), Phrase("WeeklyProfit", "Weekly Income:") + " 0", 48,
                         theme::kGain);
  // The table.
  const float head = -400;
  // The headings are children of the panel while the columns are children of the rows. A row is
  // 860 wide in a panel of 940, so it starts 40 in: the count column at 390 needs a heading at
  // 430, the value column at 505 one at 545, and the income column's right inset of 18 becomes 58.
  Label(p, "CountHead", Place::At(ui::kTopLeft, {430, head}, {110, 60}), Phrase("Owned", "Owned"), 32,
        kMuted);
  Label(p, "ValueHead", Place::At(ui::kTopLeft, {545, head}, {160, 60}), Phrase("Value", "Value"), 32,
        kMuted);
  Label(p, "IncomeHead", Place::At(ui::kTopRight, {-58, head}, {180, 60}), Phrase("Income", "Income"), 32,
        kMuted, TextAnchor::MiddleRight);
  // Rows are 145 apart, which is their height of 130 and a gap of 15.
  StatRow(p, -480, "RealEstate", "\u2302", Color::Hex(0x9B59B6), Type::RealEstate);
  StatRow(p, -625, "Boats", "\u2693", theme::kSecondary, Type::Ship);
  StatRow(p, -770, "Planes", "\u2708", Color::Hex(0x1ABC9C), Type::Plane);
  StatRow(p, -915, "Bitcoin", "B", theme::kBitcoin, Type::Bitcoin);
  // Ways on to the shops of what the rows count; each shows once its scene is part of the build.
  // The machine shop is a mode of the trade level, so it is always there.
  struct Shop {
    const char* name;
    const char* phrase;
    const char* label;
    bool built;
    // A pointer to a member function, so that the table can name the action and one loop can build
    // all the buttons.
    void (UIManager::*open)();
  };
  auto built = [&world](Scenes s) { return world.HasScene(static_cast<int>(s)); };
  const Shop shops[] = {
      {"OpenCityView", "City", "City", built(Scenes::CityView), &UIManager::OpenCityView},
      {"OpenBoatShop", "Boats", "Boats", built(Scenes::BoatShop), &UIManager::OpenBoatShop},
      {"OpenPlaneShop", "Planes", "Planes", built(Scenes::PlaneShop), &UIManager::OpenPlaneShop},
      {"OpenBitcoinShop", "Mining", "Mining", built(Scenes::BitcoinMining), &UIManager::OpenBitcoinShop},
      {"OpenMachineShop", "Machines", "Machines", built(Scenes::Gameplay), &UIManager::OpenMachineShop}};
  // Counted before any button is made, because both the width and the first position depend on how
  // many there will be.
  int shown = 0;
  for (const Shop& s : shops) shown += s.built ? 1 : 0;
  // As wide as five fit across the panel.
  const float width = shown > 4 ? 164.f : shown > 3 ? 205.f : 250.f, step = width + 12.f;
  // Centres the row about x = 0. With five buttons the step is 176, so they stand at -352, -176,
  // 0, 176 and 352. With one it starts at 0, and with none the value goes unused.
  float x = -(shown - 1) * step / 2;
  for (const Shop& s : shops) {
    if (!s.built) continue;
    // The member pointer is copied into the handler, since the shops array is local and gone by
    // the time of a press.
    Button* b = kit::WideButton(p, s.name, Place::At(ui::kBottom, {x, 60}, {width, 120}), Phrase(s.phrase, s.label),
                                theme::kPrimary, [um, open = s.open] { (um->*open)(); });
    // The narrowest buttons need smaller text than the kit's default. LabelOf may find no label,
    // in which case the button is left as it is.
    if (Text* t = ui::LabelOf(b)) {
      t->fontSize = 32;
      t->minSize = 20;
      t->maxSize = 32;
    }
    x += step;
  }
  // Takes the place of the buttons when there is no shop to go to.
  if (shown == 0)
    Label(p, "StatsHint", Place::At(ui::kBottom, {0, 80}, {820, 90}),
          Phrase("StatsHint", "Rent from property is paid every Day 6."), 40, kMuted);
  w.stats->SetActive(false);
}

void BuildGiftWindow(GameObject* root, UIManager* um, CoreWidgets& w) {
  RectTransform* gw = ui::MakeNode(root, "giftWindow", Place::Fill());
  w.giftWindow = gw->gameObject();
  gw->gameObject()->SetActive(false);  // the wheel's opening runs each time it is shown
  // The component joins an object that is already inactive, so the pointers assigned to it through
  // the rest of this function are in place before the window is first shown. Keep the deactivation
  // ahead of this line.
  auto* wheel = w.giftWindow->AddComponent<SpinTheWheel>();
  w.giftScript = wheel;
  GameObject* p = kit::Card(w.giftWindow, "GiftPanel", Place::Center({960, 1400}, {0, -130}))->gameObject();
  kit::Banner(p, 1020, Color::Hex(0x9B59B6), Phrase("GiftTitle", "GIFT"), 90);

  // The gift bar: a gift box, and a golden bar whose dark cover shrinks from the right.
  Image* box =
      ui::MakePanel(p, "giftObject", Place::At(ui::kTop, {-330, -160}, {140, 140}), theme::kLoss, 26);
  box->shadow = theme::kSoftShadow;
  ui::MakePanel(box->gameObject(), "RibbonV", Place::Center({28, 140}), theme::kGold);
  ui::MakePanel(box->gameObject(), "RibbonH", Place::Center({140, 28}), theme::kGold);
  ui::MakeCircle(box->gameObject(), "Bow", Place::At(ui::kTop, {0, 14}, {64, 40}), theme::kGold);
  wheel->giftObject = box->gameObject()->GetComponent<RectTransform>();
  Image* track = ui::MakePanel(p, "GiftBar", Place::At(ui::kTop, {90, -182}, {600, 90}), theme::kGold, 48);
  Image* cover = ui::MakePanel(track->gameObject(), "fillImage", Place::Fill(), theme::kPillDark, 48);
  // The dark cover holds on to the right end, so lowering its amount uncovers the gold from the
  // left: at 0.7 the left 30 percent shows. The amount is thus the reverse of the progress, and 1
  // goes with the 0% text.
  cover->fillMethod = Image::FillMethod::Horizontal;
  cover->fillOrigin = Image::FillOrigin::Right;
  cover->fillAmount = 1;
  wheel->fillImage = cover;
  // Created after the cover, so that the number is drawn over it.
  wheel->percentText = Label(track->gameObject(), "percentText", Place::Fill(), "0%", 54, Color::White());

  // The wheel: eight wedges clockwise from the pointer, each labelled with its reward.
  const float d = 660;
  Image* rim = ui::MakeCircle(p, "WheelRim", Place::At(ui::kTop, {0, -300}, {d + 44, d + 44}), theme::kGold);
  rim->shadow = theme::kPanelShadow;
  // Only this node is handed over as the wheel to turn. Wedges, labels and spokes are its children
  // and go round with it, while the hub and the pointer belong to the rim and stay still.
  RectTransform* disc = ui::MakeNode(rim->gameObject(), "wheel", Place::Center({d, d}));
  wheel->wheel = disc;
  struct Seg {
    Color color;
    int label;  // 0..2 money texts, 3..5 bitcoin texts, 6 boat, 7 car
  };
  // Listed clockwise from the top. Each label from 0 to 5 must occur exactly once, because it
  // selects a slot in moneyTexts or btcTexts: a repeated one would overwrite a pointer, and a
  // missing one would leave its slot unfilled.
  const Seg segs[SpinTheWheel::kSegments] = {
      {theme::kSecondary, 6},    {theme::kPrimary, 0},      {theme::kBitcoin, 5}, {Color::Hex(0x1E9E55), 2},
      {Color::Hex(0xF5A623), 3}, {Color::Hex(0x9B59B6), 7}, {theme::kBitcoin, 4}, {theme::kPrimary, 1},
  };
  for (int i = 0; i < SpinTheWheel::kSegments; ++i) {
    // The 45 here and the 22.5 below assume eight segments, whereas the fill below is computed
    // from kSegments. Another count would need these angles changed too.
    const float start = 45.f * static_cast<float>(i);
    Image* wedge =
        ui::MakeCircle(disc->gameObject(), "Segment" + std::to_string(i), Place::Fill(), segs[i].color);
    wedge->fillMethod = Image::FillMethod::Radial360;
    wedge->fillOrigin = Image::FillOrigin::Top;
    wedge->fillClockwise = true;
    wedge->fillAmount = 1.f / SpinTheWheel::kSegments;
    // Every wedge is a full circle showing an eighth, filled clockwise from the top. A positive
    // turn about z is anticlockwise, so the angle is negated to move wedge i clockwise to its
    // place.
    wedge->transform().SetLocalEulerAngles({0, 0, -start});
    // The label sits on the wedge's middle line, along the radius: reading outwards on the right
    // half and inwards on the left, so none is upside down while the wheel rests.
    const float mid = (start + 22.5f) * 3.14159265f / 180.f, r = d * 0.31f;
    RectTransform* slot = ui::MakeNode(disc->gameObject(), "Label" + std::to_string(i),
                                       Place::Center({250, 110}, {std::sin(mid) * r, std::cos(mid) * r}));
    const float along = 90.f - start - 22.5f;
    // Segment 0 gets 67.5 degrees, pointing outwards along its radius. Segment 4, directly
    // opposite, would get -112.5 and stand on its head, so adding 180 brings it to 67.5 as well.
    slot->transform().SetLocalEulerAngles({0, 0, start + 22.5f > 180.f ? along + 180.f : along});
    const int l = segs[i].label;
    // Only the boat and the car have fixed words. The money and bitcoin labels start blank and are
    // filled through the arrays below.
    const std::string text = l == 6 ? Phrase("FreeBoat", "FREE\nBOAT") : l == 7 ? Phrase("FreeCar", "FREE\nCAR") : "";
    Text* t = ui::MakeText(slot->gameObject(), "Text", Place::Fill(), text,
                           {.size = 46,
                            .color = Color::White(),
                            .bold = true,
                            .bestFit = true,
                            .minSize = 22,
                            .shadowColor = Color(0, 0, 0, 0.3f),
                            .shadowOffset = {0, -3}});
    if (l <= 2)
      wheel->moneyTexts[static_cast<size_t>(l)] = t;
    else if (l <= 5)
      wheel->btcTexts[static_cast<size_t>(l - 3)] = t;
  }
  for (int i = 0; i < SpinTheWheel::kSegments; ++i) {  // thin spokes between the wedges
    RectTransform* spoke =
        ui::MakeNode(disc->gameObject(), "Spoke" + std::to_string(i), Place::Center({8, d}));
    spoke->transform().SetLocalEulerAngles({0, 0, -45.f * static_cast<float>(i)});
    // The node is as long as the wheel and turns about its centre, but the line fills just its
    // upper half. Eight of them therefore give one spoke per wedge border instead of doubled
    // diameters.
    ui::MakePanel(spoke->gameObject(), "Line", Place::At(ui::kTop, {0, 0}, {8, d / 2}),
                  Color(1, 1, 1, 0.85f));
  }
  Image* hub = ui::MakeCircle(rim->gameObject(), "Hub", Place::Center({150, 150}), theme::kGold);
  hub->shadow = theme::kSoftShadow;
  ui::MakeCircle(hub->gameObject(), "HubInner", Place::Center({96, 96}), theme::kPillDark);
  ui::MakeText(hub->gameObject(), "Glyph", Place::Fill(), "$",
               {.size = 60, .color = theme::kGold, .bold = true});
  // The pointer over the top of the rim.
  ui::MakeText(rim->gameObject(), "Pointer", Place::At(ui::kTop, {0, 50}, {130, 130}), "\u25BC",
               {.size = 120,
                .color = theme::kLoss,
                .bold = true,
                .shadowColor = Color(0, 0, 0, 0.3f),
                .shadowOffset = {0, -5}});

  // Buttons: spin (a video), +30 % (a video), and continue without.
  Text* spinLabel = nullptr;
  // VideoButton hands back its label through the last argument. The pointer is used straight
  // afterwards, so the button must have produced one.
  Button* spin = kit::VideoButton(
      p, "openGiftButton", Place::At(ui::kBottom, {0, 160}, {760, 160}), Phrase("SpinTheWheel", "Spin The Wheel"),
      Color::Hex(0x9B59B6), [um] { um->ShowRewarded(UIManager::RewardedAds::UnlockGift); }, &spinLabel);
  spinLabel->gameObject()->name = "spinButtonText";
  wheel->openGiftButton = spin;
  wheel->spinButtonText = spinLabel;
  // The win, announced over the wheel once it stops.
  Image* won = ui::MakePanel(p, "WonBanner", Place::At(ui::kTop, {0, -300 - (d + 44) / 2 + 75}, {760, 150}),
                             theme::kPillDark, 75);
  won->shadow = theme::kPanelShadow;
  // The wheel receives only the text. The object that is switched off below is the text's parent,
  // so that is the one to activate when announcing a win.
  wheel->wonText = ui::MakeText(won->gameObject(), "wonText", Place::Fill(30, 30, 8, 8), "",
                                {.size = 70, .color = theme::kGold, .bold = true, .bestFit = true, .minSize = 34});
  won->gameObject()->SetActive(false);
  // It occupies exactly the same place as the spin button, so only one of the two should be active
  // at a time. Both start hidden, as does the continue button.
  wheel->accelerateButton =
      kit::VideoButton(p, "accelerateButton", Place::At(ui::kBottom, {0, 160}, {760, 160}), Phrase("GiftBoost", "+30% GIFT"),
                       theme::kBitcoin, [um] { um->ShowRewarded(UIManager::RewardedAds::Booster); });
  Button* cont = ui::MakeButton(
      p, "continueButton", Place::At(ui::kBottom, {0, 40}, {560, 100}), Phrase("NoThanks", "No, Thanks"),
      {.color = Color::Clear(), .label = {.size = 48, .color = kMuted, .bold = true}},
      [wheel] { wheel->CloseWindow(); });
  wheel->continueButton = cont->gameObject();
  spin->gameObject()->SetActive(false);
  wheel->accelerateButton->gameObject()->SetActive(false);
  cont->gameObject()->SetActive(false);
}

namespace {
struct RentShop {
  const char* name;
  const char* label;
  const char* glyph;
  Color tint;
  // Decides whether the shop can be offered at all; both InvestShopsBuilt and the invest menu ask
  // the world for it.
  Scenes scene;
  void (UIManager::*open)();
};
// The order here fixes the order in the invest menu and the index of each shop's mark in
// rentExclamations. Both this size and the menu's loop are written as 3, so a new shop means
// changing them together.
const RentShop kRentShops[3] = {
    {"OpenCityView", "City", "\u2302", Color::Hex(0x9B59B6), Scenes::CityView, &UIManager::OpenCityView},
    {"OpenBoatShop", "Boats", "\u2693", theme::kSecondary, Scenes::BoatShop, &UIManager::OpenBoatShop},
    {"OpenPlaneShop", "Planes", "\u2708", Color::Hex(0x1ABC9C), Scenes::PlaneShop, &UIManager::OpenPlaneShop},
};
}  // namespace

// True as soon as one of the three property shops is present. Bitcoin mining and the machine shop
// are not in the table and do not count.
bool InvestShopsBuilt(const World& world) {
  for (const RentShop& s : kRentShops)
    if (world.HasScene(static_cast<int>(s.scene))) return true;
  return false;
}

void BuildRentWindow(GameObject* root, UIManager* um, CoreWidgets& w) {
  // The window grows out of the middle of the screen.
  RectTransform* node = ui::MakeNode(root, "rentWindow", Place::Fill());
  w.rentWindow = node->gameObject();
  GameObject* p = kit::Card(w.rentWindow, "RentPanel", Place::Center({900, 980}, {0, -40}))->gameObject();
  kit::Banner(p, 960, theme::kPrimary, Phrase("PayDay", "PAY DAY!"), 90);
  ui::MakeText(p, "RentLine", Place::At(ui::kTop, {0, -170}, {780, 130}),
               Phrase("RentLine", "Your property paid its weekly rent:"),
               {.size = 46, .color = theme::kTextDark, .wrap = true});
  Image* chip =
      ui::MakePanel(p, "RentChip", Place::At(ui::kTop, {0, -330}, {620, 150}), theme::kPillDark, 75);
  w.rentCollectAmount =
      Label(chip->gameObject(), "rentCollectAmount", Place::Fill(30, 30, 0, 0), "$0", 80, theme::kGold);
  // This does not pay anything by itself: it asks UIManager for a rewarded video with RentIncrease
  // as the reward. The plain button below collects at once.
  kit::VideoButton(p, "RentVideoButton", Place::At(ui::kBottom, {0, 210}, {720, 160}), Phrase("CollectX13", "COLLECT x1.3"),
                   theme::kBitcoin, [um] { um->ShowRewarded(UIManager::RewardedAds::RentIncrease); });
  kit::WideButton(p, "CollectWeeklyIncome", Place::At(ui::kBottom, {0, 50}, {560, 130}),
                  Phrase("Collect", "Collect"), theme::kSecondary, [um] { um->CollectWeeklyIncome(); });
  w.rentWindow->SetActive(false);
}

void BuildInvestMenu(GameObject* root, UIManager* um, CoreWidgets& w) {
  GameObject* panel = kit::Window(root, "investObject", {900, 900}, Phrase("Invest", "Invest"));
  // Window returns the inner panel, but what has to be shown and hidden is the whole window around
  // it, so the parent is stored.
  w.investObject = panel->parent();
  kit::RoundButton(panel, "CloseInvestMenu", Place::At(ui::kTopRight, {20, 20}, {110, 110}), "\u2715",
                   theme::kLoss, [um] { um->CloseInvestMenu(); });
  ui::MakeText(panel, "InvestLine", Place::At(ui::kTop, {0, -170}, {780, 110}),
               Phrase("InvestLine", "Property pays rent every week."),
               {.size = 44, .color = kMuted, .bold = true, .wrap = true});
  const World& world = root->world();
  float y = -300;
  for (size_t i = 0; i < 3; ++i) {
    const RentShop& s = kRentShops[i];
    Button* b = kit::WideButton(panel, s.name, Place::At(ui::kTop, {0, y}, {640, 150}),
                                Phrase(s.label, s.label), s.tint, [um, open = s.open] { (um->*open)(); });
    // The mark is made even for a shop that will be hidden, so all three entries are filled and
    // can be used without asking which scenes exist.
    w.rentExclamations[i] = MakeMark(b->gameObject(), "Exclamation");
    b->gameObject()->SetActive(world.HasScene(static_cast<int>(s.scene)));
    // The position moves on for hidden buttons too, so each shop keeps its place: -300, -480 and
    // -660. An absent one leaves a gap and does not pull the others up.
    y -= 180;
  }
}

}  // namespace tt
