/*
 * Builds the bid and tax screens that cover a machine's chart. Each builder creates its whole
 * screen under the given canvas, stores the widgets that change later in the TradeMachineModel and
 * returns the screen's root, which MachineDisplay::Build keeps in m.screens. Both screens hold a
 * pair of alternatives of which one starts hidden: the two looks of the all-in choice, and the tax
 * meter and its result. No press handlers are attached here; the buttons are just stored in the
 * model.
 */
#include "trading/machines/PhaseScreens.h"

#include <fmt/format.h>

#include "core/Phrases.h"
#include "trading/machines/MachineLook.h"

namespace tt {
namespace {

namespace ui = eng::ui;
using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::RectTransform;
using eng::TextAnchor;

RectTransform* RectOf(eng::Component* c) { return c->gameObject()->GetComponent<RectTransform>(); }

// The raised face of a bid choice: colour, darker bottom edge, soft shadow.
void RaisedFace(Image* face, Color c) {
  // Works on an image that already exists, so the buttons' own graphics and the plain decorations
  // get the same face. The edge is derived from `c`, which keeps the two colours matched.
  face->shape = Image::Shape::Rounded;
  face->cornerRadius = 36;
  face->color = c;
  face->edge = {theme::Darker(c), 14};
  face->shadow = theme::kSoftShadow;
}

// One to three coins stacked in a little pyramid above the amount.
void Coins(GameObject* parent, int count) {
  // Row count - 1 holds the layout for that many coins, so count must be 1 to 3. Unused places in
  // a row are zero and are not read. In the row of three the upper coin comes last and so overlaps
  // the lower two.
  const eng::Vec2 spots[3][3] = {{{0, 0}}, {{-30, 0}, {30, 0}}, {{-44, -18}, {44, -18}, {0, 22}}};
  for (int i = 0; i < count; ++i) {
    Image* coin = look::Deco(
        parent, "Coin", ui::Place::Center({86, 86}, spots[count - 1][i] + eng::Vec2(0, 20)), look::kGold);
    coin->shape = Image::Shape::Circle;
    coin->outline = {look::kGoldDeep, 7};
  }
}

// A choice: caption at the top, coins, and the amount at the bottom.
eng::Button* Choice(GameObject* screen, const char* name, float x, const char* caption, Color c, int coins,
                    eng::Text** captionText, eng::Text** amountText, const char* amountName) {
  // A choice is 292 wide, and the three stand at x = -326, 0 and 326. That leaves 34 units between
  // neighbours and 28 at the canvas's edges (500 - 326 - 146); a wider choice needs a new spacing.
  eng::Button* b = ui::MakeButton(screen, name, ui::Place::At(ui::kBottom, {x, 40}, {292, 396}), caption,
                                  {.color = c, .label = look::Bold(46)});
  // The cast is unchecked and relies on MakeButton giving the button an Image as its graphic.
  RaisedFace(static_cast<Image*>(b->targetGraphic()), c);
  eng::Text* label = ui::LabelOf(b);
  // Moves the button's own label from its default place to a band at the top, leaving the middle
  // to the coins.
  ui::Place::TopBand(70, 24).ApplyTo(*RectOf(label));
  // The caption is optional and may be null, but amountText is written without a check and must be
  // given.
  if (captionText) *captionText = label;
  Coins(b->gameObject(), coins);
  auto amount = look::Bold(74);
  amount.bestFit = true;
  *amountText = ui::MakeText(b->gameObject(), amountName, ui::Place::BottomBand(96, 34, 18), "$0", amount);
  return b;
}

}  // namespace

// Uses Choice for the quarter and half bids and builds the all-in bid by hand, because that one
// needs two faces. In m.texts, 0 and 1 are the quarter and half amounts, 2 is the all-in caption
// and 3 the all-in amount.
GameObject* PhaseScreens::BuildBid(GameObject* canvas, TradeMachineModel& m) {
  GameObject* screen =
      look::DecoGradient(canvas, "BidScreen", ui::Place::Fill(), Color::Hex(0x4355C7), Color::Hex(0x27318F))
          ->gameObject();
  ui::MakeText(screen, "Title", ui::Place::TopBand(84, 22), Phrase("PlaceYourBid", "PLACE YOUR BID"), look::Bold(60));
  ui::MakeText(screen, "Subtitle", ui::Place::TopBand(44, 106), Phrase("BidSubtitle", "How much will you trade?"),
               look::Plain(32, Color(1, 1, 1, 0.78f)));

  m.bidButtons[0] = Choice(screen, "BidQuarter", -326, "25%", Color::Hex(0x1ABC9C), 1, nullptr, &m.texts[0],
                           "QuarterAmount");
  m.bidButtons[1] =
      Choice(screen, "BidHalf", 0, "50%", look::kBuyGreen, 2, nullptr, &m.texts[1], "HalfAmount");

  // The third choice: a hit area with two looks under its shared texts. The video look is the
  // button's graphic, so it greys out while no video can be shown.
  eng::Button* allIn = ui::MakeButton(screen, "BidAllIn", ui::Place::At(ui::kBottom, {326, 40}, {292, 396}),
                                      "", {.color = Color::Clear(), .label = look::Bold(46)});
  GameObject* a = allIn->gameObject();
  eng::Text* label = ui::LabelOf(allIn);
  // Both looks are Deco images, which take no touches; a press lands on the button's own clear
  // graphic whichever look is shown.
  Image* plain = look::Deco(a, "AllInNoRv", ui::Place::Fill(), Color::Hex(0xFF8A1F));
  RaisedFace(plain, plain->color);
  Image* video = look::Deco(a, "AllInRv", ui::Place::Fill(), theme::kSecondary);
  RaisedFace(video, theme::kSecondary);
  // A child of the video look, so the badge appears and vanishes with it.
  Image* badge = look::Deco(video->gameObject(), "VideoBadge",
                            ui::Place::At(ui::kTopRight, {18, 18}, {78, 78}), Color::White());
  badge->shape = Image::Shape::Circle;
  badge->shadow = theme::kSoftShadow;
  ui::MakeText(badge->gameObject(), "Play", ui::Place::Fill(6, 0, 0, 2), "\u25B6",
               {.size = 38, .color = theme::kSecondary, .bold = true});
  allIn->SetTargetGraphic(video);
  // The caption goes above both looks.
  label->gameObject()->transform.SetAsLastSibling();
  label->gameObject()->name = "AllInCaption";
  ui::Place::TopBand(70, 24).ApplyTo(*RectOf(label));
  label->text = Phrase("All-in", "All-In");
  m.texts[2] = label;
  // Added after the two looks, so the coins and the amount also draw above them and are shared by
  // both.
  Coins(a, 3);
  auto amount = look::Bold(74);
  amount.bestFit = true;
  m.texts[3] = ui::MakeText(a, "AllInAmount", ui::Place::BottomBand(96, 34, 18), "$0", amount);
  // The choice starts with the plain look. The video look lies over the plain one, so both being
  // active would show the video look.
  video->gameObject()->SetActive(false);
  // The same button is stored twice: as the third bid and under its own name, next to the objects
  // of its two looks.
  m.bidButtons[2] = allIn;
  m.allInButton = allIn;
  m.allInRv = video->gameObject();
  m.allInNoRv = plain->gameObject();
  return screen;
}

// Puts two views on one backdrop and title: the meter with its stop button, and the card with the
// result. Each view is a single parent object, so switching views means switching one object off
// and the other on.
GameObject* PhaseScreens::BuildTax(GameObject* canvas, TradeMachineModel& m) {
  GameObject* screen =
      look::DecoGradient(canvas, "TaxScreen", ui::Place::Fill(), Color::Hex(0x9B4FC4), Color::Hex(0x5B2C83))
          ->gameObject();
  ui::MakeText(screen, "Title", ui::Place::TopBand(84, 20), Phrase("TaxTime", "TAX TIME!"), look::Bold(62, look::kGold));

  // --- the meter view ---
  GameObject* meter = ui::MakeNode(screen, "TaxMeter", ui::Place::Fill())->gameObject();
  ui::MakeText(meter, "Hint", ui::Place::TopBand(40, 100), Phrase("TaxHint", "Stop the arrow on a low rate!"),
               look::Plain(30, Color(1, 1, 1, 0.82f)));
  Image* bubble =
      look::Deco(meter, "RateBubble", ui::Place::At(ui::kTop, {0, -140}, {250, 88}), Color::White(), 44);
  bubble->shadow = theme::kSoftShadow;
  m.buttonText = ui::MakeText(bubble->gameObject(), "TaxRateText", ui::Place::Fill(), "%0",
                              {.size = 66, .color = look::kInk, .bold = true});

  // The scale is laid out in the arrow's own units (400 wide) and drawn twice as large.
  RectTransform* scale = ui::MakeNode(meter, "TaxScale", ui::Place::Center({400, 44}, {0, -6}));
  scale->transform().localScale = eng::Vec3(2, 2, 1);
  GameObject* s = scale->gameObject();
  Image* track = look::Deco(s, "Track", ui::Place::Fill(), Color::Hex(0x2A1540), 22);
  track->outline = {Color::White(), 2.5f};
  const Color bands[5] = {Color::Hex(0x2ECC71), Color::Hex(0xA3D65C), Color::Hex(0xFFC83D),
                          Color::Hex(0xFF9F43), Color::Hex(0xE74C3C)};
  // Ten percent take 78 units, so a rate r lies at 5 + 7.8 r: 25 % is at 200, the middle of the
  // scale. The bands, ticks and arrow must all agree with this, or the arrow points at the wrong
  // rate.
  constexpr float kLeft = 5, kStep = 78;  // 0 % at x = 5, 50 % at x = 395
  for (int k = 0; k < 5; ++k)
    look::Deco(s, "Band", ui::Place::At(ui::kBottomLeft, {kLeft + kStep * float(k), 6}, {kStep, 32}),
               bands[k]);
  // Five bands have six borders, so this loop runs one further than the one above.
  for (int k = 0; k <= 5; ++k) {
    eng::Text* tick =
        ui::MakeText(s, "Tick", ui::Place::At(ui::kBottomLeft, {kLeft + kStep * float(k), -4}, {60, 24}),
                     fmt::format("{}%", k * 10), look::Bold(14));
    // Centres the tick under its border: the one for 30 % has its middle at 5 + 3 x 78 = 239.
    RectOf(tick)->pivot = {0.5f, 1.f};
  }
  // Starts at x = 5, the 0 % mark. At 62 high on a track of 44, it sticks out by about 9 units
  // above and below.
  Image* needle =
      look::Deco(s, "TaxArrow", ui::Place::At(ui::kTopLeft, {5, -21.8f}, {12, 62}), Color::White(), 6);
  needle->outline = {look::kInk, 2.5f};
  m.arrow = RectOf(needle);
  // The centred pivot makes the arrow's x the rate's position itself, with no allowance for its
  // width.
  m.arrow->pivot = {0.5f, 0.5f};
  Image* knob =
      look::Deco(needle->gameObject(), "Knob", ui::Place::At(ui::kTop, {0, 10}, {24, 24}), Color::White());
  knob->shape = Image::Shape::Circle;
  knob->outline = {look::kInk, 2.5f};

  // Placed under the meter, so the button goes away with it when the result is shown.
  m.taxStopButton = ui::MakeButton(meter, "TaxStopButton", ui::Place::At(ui::kBottom, {0, 34}, {420, 126}),
                                   Phrase("StopCaps", "STOP"), {.color = look::kSellRed, .label = look::Bold(64)});
  RaisedFace(static_cast<Image*>(m.taxStopButton->targetGraphic()), look::kSellRed);

  // --- the result view ---
  GameObject* result = ui::MakeNode(screen, "TaxResult", ui::Place::Fill())->gameObject();
  Image* card = look::Deco(result, "Card", ui::Place::Center({780, 420}, {0, -50}), Color::White(), 36);
  card->shadow = theme::kPanelShadow;
  GameObject* c = card->gameObject();
  // `out` points at the model's field for the row's amount, which lets one loop create each text
  // and store it in the right place.
  struct Row {
    const char* phrase;
    const char* label;
    const char* name;
    float y;
    Color color;
    float size;
    eng::Text** out;
  };
  // The rows are 90 high. The step from the second to the third is 150 instead of 100, to make
  // room for the divider.
  const Row rows[3] = {{"BeforeTax", "Before tax", "BeforeTaxText", -40, look::kInk, 58, &m.beforeTaxText},
                       {"Tax", "Tax", "TaxAmountText", -140, theme::kLoss, 58, &m.taxAmountText},
                       {"Balance", "Balance", "BalanceText", -290, theme::kGain, 70, &m.balanceText}};
  for (const Row& r : rows) {
    // The balance is recognised by its target field, and its label alone is bold.
    ui::MakeText(
        c, "Label", ui::Place::At(ui::kTopLeft, {56, r.y}, {340, 90}), Phrase(r.phrase, r.label),
        {.size = 44, .color = look::kInk, .bold = r.out == &m.balanceText, .align = TextAnchor::MiddleLeft});
    *r.out = ui::MakeText(c, r.name, ui::Place::At(ui::kTopRight, {-56, r.y}, {340, 90}), "$0",
                          {.size = r.size, .color = r.color, .bold = true, .align = TextAnchor::MiddleRight});
  }
  // The tax row ends at 230 and the balance row starts at 290; the line covers 258 to 262, midway
  // between them.
  look::Deco(c, "Divider", ui::Place::At(ui::kTop, {0, -258}, {668, 4}), Color::Hex(0xDDE3EC), 2);
  // Index 0 is the meter and index 1 the result; the meter is the view shown first.
  m.menus = {meter, result};
  result->SetActive(false);
  return screen;
}

}  // namespace tt
