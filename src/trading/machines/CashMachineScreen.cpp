// The cash machine's screen: a caption and the foreign amount over the three step screens.
#include "engine/ui/UIBuilder.h"
#include "core/Phrases.h"
#include "trading/machines/CashMachineBuilder.h"
#include "trading/machines/MachineLook.h"

namespace tt {
namespace {

namespace ui = eng::ui;
using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::TextAnchor;

constexpr Color kHint = Color(1, 1, 1, 0.82f);

// Builds the first step, which has nothing to update later and therefore takes no CashMachine.
GameObject* InsertCardStep(GameObject* canvas) {
  GameObject* step = ui::MakeNode(canvas, "InsertCardScreen", ui::Place::Fill())->gameObject();
  // A card going down into a slot.
  Image* slot =
      look::Deco(step, "Slot", ui::Place::At(ui::kBottom, {0, 250}, {300, 22}), Color::Hex(0x0B2A55), 11);
  Image* card = look::Deco(step, "CardIcon", ui::Place::At(ui::kBottom, {0, 262}, {220, 136}),
                           Color::Hex(0xFF9F1A), 18);
  card->shadow = theme::kSoftShadow;
  look::Deco(card->gameObject(), "Stripe", ui::Place::TopBand(26, 22), Color::Hex(0xC4610E));
  look::Deco(card->gameObject(), "Chip", ui::Place::At(ui::kBottomLeft, {26, 24}, {48, 38}), look::kGold, 8);
  // Later siblings are drawn on top. The slot covers y 250 to 272 and the card starts at 262, so
  // moving the slot after the card hides the card's lowest 10 units and makes it look partly
  // inserted. The texts added below do not overlap the slot.
  slot->gameObject()->transform.SetAsLastSibling();
  ui::MakeText(step, "Arrow", ui::Place::At(ui::kBottom, {200, 300}, {90, 90}), "\u25BC",
               look::Bold(70, look::kGold));
  ui::MakeText(step, "Title", ui::Place::BottomBand(80, 140), Phrase("InsertCard", "INSERT YOUR CARD"), look::Bold(64));
  ui::MakeText(step, "Hint", ui::Place::BottomBand(50, 70), Phrase("AtmHold", "Hold the screen to push it in"),
               look::Plain(38, kHint));
  return step;
}

// Stores the dollar text and both gauge bars in `atm`; the "$0" and the empty bars are starting
// values to be overwritten.
GameObject* ExchangeStep(GameObject* canvas, CashMachine& atm) {
  GameObject* step = ui::MakeNode(canvas, "ExchangeScreen", ui::Place::Fill())->gameObject();
  atm.dollarText = ui::MakeText(step, "DollarText", ui::Place::BottomBand(150, 300), "$0", look::Bold(130));
  // The gauge: red grows leftwards from the middle, green rightwards.
  Image* track = look::Deco(step, "GaugeTrack", ui::Place::At(ui::kBottom, {0, 190}, {820, 70}),
                            Color::Hex(0x0B2A55), 35);
  track->outline = {Color::White(), 4};
  GameObject* t = track->gameObject();
  // Each bar is 398 wide and set in 12 from its end of the 820 track, so the two meet at 410, the
  // exact middle. A change to the track's width has to be carried into both bars.
  atm.red = look::Deco(t, "GaugeRed", ui::Place::At(ui::kLeft, {12, 0}, {398, 46}), theme::kLoss, 0);
  atm.green = look::Deco(t, "GaugeGreen", ui::Place::At(ui::kRight, {-12, 0}, {398, 46}), look::kBuyGreen, 0);
  atm.red->fillMethod = atm.green->fillMethod = Image::FillMethod::Horizontal;
  // The origin is the edge that stays put: red is anchored at its right edge and green at its
  // left, so both grow away from the middle. At fillAmount 0.5 a bar covers 199 units.
  atm.red->fillOrigin = Image::FillOrigin::Right;
  atm.green->fillOrigin = Image::FillOrigin::Left;
  atm.red->fillAmount = atm.green->fillAmount = 0;
  // Made after the bars so that it is drawn over their seam; at 92 high it stands out 11 units
  // above and below the track.
  look::Deco(t, "Middle", ui::Place::Center({8, 92}), Color::White(), 4);
  // Fixed captions, centred 370 units apart. Nothing here ties them to fillAmount, so a different
  // rate range has to be entered here as well.
  const char* marks[3] = {"0.75", "1.00", "1.25"};
  for (int i = 0; i < 3; ++i)
    ui::MakeText(step, "Mark", ui::Place::At(ui::kBottom, {-370.f + 370.f * float(i), 140}, {140, 40}),
                 marks[i], look::Plain(32, kHint));
  ui::MakeText(step, "Hint", ui::Place::BottomBand(50, 50), Phrase("AtmExchangeHint", "Press EXCHANGE at a good rate!"),
               look::Plain(38, kHint));
  return step;
}

// Builds the last step and stores the payout text, which reads "$0" until the real amount is
// written.
GameObject* CompleteStep(GameObject* canvas, CashMachine& atm) {
  GameObject* step = ui::MakeNode(canvas, "CompleteScreen", ui::Place::Fill())->gameObject();
  ui::MakeText(step, "Title", ui::Place::BottomBand(100, 360), Phrase("AtmComplete", "COMPLETE!"),
               look::Bold(88, Color::Hex(0x7CFFB0)));
  atm.resultMoney =
      ui::MakeText(step, "ResultMoney", ui::Place::BottomBand(150, 180), "$0", look::Bold(140, look::kGold));
  ui::MakeText(step, "Hint", ui::Place::BottomBand(50, 90), Phrase("TakeCash", "Take your cash"), look::Plain(40, kHint));
  return step;
}

}  // namespace

// Fills in the screen's part of `atm`: the canvas, its texts, the gauge bars and the three steps.
// `mount` must be the tipped group, since the canvas is placed relative to it.
void CashMachineBuilder::BuildScreen(GameObject* mount, CashMachine& atm) {
  eng::Canvas* screen =
      ui::MakeWorldCanvas(mount->world(), "AtmScreen", {1000, 800}, 0.7f, {0.48f, 0.384f}, mount);
  screen->transform().localPosition = eng::Vec3(0, 0, -0.011f);  // just before the hood
  screen->background = Color::Hex(0x0F4C9A);
  atm.screen = screen;
  GameObject* c = screen->gameObject();
  // Covers the plain background set above; its second colour is the same blue.
  look::DecoGradient(c, "Background", ui::Place::Fill(), Color::Hex(0x2A8BEA), Color::Hex(0x0F4C9A));
  // The phrase for "to Dollar" brings its own leading space, so a translation without one would
  // run into the currency's name.
  atm.exchangeTypeText = ui::MakeText(c, "ExchangeTypeText", ui::Place::TopBand(130, 20),
                                      Phrase("Exchange", "Exchange") + "\n" + Phrase("Euro", "Euro") + Phrase("ToDollars", " to Dollar"), look::Bold(54));
  // This band ends 292 units below the top, which is 508 above the bottom. The steps fill the
  // whole canvas and are drawn over it, so their contents have to stay below 508; the highest, the
  // "COMPLETE!" title, ends at 460.
  atm.euroText =
      ui::MakeText(c, "EuroText", ui::Place::TopBand(140, 152), "\u20AC0", look::Bold(124, look::kGold));
  // A braced list is evaluated from left to right, so the steps are created in the order of their
  // indices: 0 insert card, 1 exchange, 2 complete.
  atm.menus = {InsertCardStep(c), ExchangeStep(c, atm), CompleteStep(c, atm)};
  // Hidden only after being built, so their texts and bars already exist when a step is switched
  // on.
  atm.menus[1]->SetActive(false);
  atm.menus[2]->SetActive(false);
}

}  // namespace tt
