/*
 * Builds the shop's widgets and connects them in both directions: the shop receives pointers to
 * its labels and buy button, and the buttons call the shop's virtual methods. Most labels start
 * empty and are filled by the shop's own updates, so the screen should be built before the shop
 * opens. The rent label is not stored in the shop but handed back in ShopScreen, for the caller to
 * pass on. The confetti is built separately and hangs on the camera.
 */
#include "wealth/shop/ShopScreen.h"

#include "core/Phrases.h"
#include "core/Theme.h"
#include "core/UIKit.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/scene3d/ConfettiPresets.h"
#include "engine/ui/UIBuilder.h"
#include "wealth/shop/ShopScript.h"

namespace tt {
namespace {
using namespace eng;
using ui::Place;

// Shows the price pill only while there is a price to show (not on an owned item).
class PricePill : public Component {
 public:
  GameObject* pill = nullptr;
  Text* price = nullptr;
  void Update() override {
    // Acts when the two disagree: a visible pill with empty text is hidden, a hidden one with text
    // is shown. In between, SetActive is not called.
    if (pill && price && pill->activeSelf() == price->text.empty()) pill->SetActive(!price->text.empty());
  }
};
}  // namespace

// NextPlane belongs to ItemShop and not to ShopScript, so the lambda keeps the derived pointer
// while the rest of the build works on the base.
ShopScreen BuildShopScreen(GameObject* parent, ItemShop* shop, const ShopScreenOptions& options) {
  return BuildShopScreen(parent, static_cast<ShopScript*>(shop), options, [shop](int by) { shop->NextPlane(by); });
}

// The button handlers hold shop as a plain pointer, so it must live as long as the buttons can be
// pressed.
ShopScreen BuildShopScreen(GameObject* parent, ShopScript* shop, const ShopScreenOptions& options,
                           std::function<void(int)> browse) {
  ShopScreen s;
  s.root = ui::MakeNode(parent, "ShopScreen", Place::Fill())->gameObject();
  GameObject* r = s.root;

  // The money pill, top left, as on the desk.
  Image* pill =
      ui::MakePanel(r, "MoneyPill", Place::At(ui::kTopLeft, {40, -60}, {430, 116}), theme::kPillDark, 58);
  pill->shadow = theme::kSoftShadow;
  Image* coin = ui::MakeCircle(pill->gameObject(), "Coin", Place::At(ui::kLeft, {12, 0}, {92, 92}), theme::kGold);
  ui::MakeText(coin->gameObject(), "Glyph", Place::Fill(), options.pillGlyph,
               {.size = 58, .color = theme::kPillDark, .bold = true});
  // The inset of 116 keeps the amount clear of the coin, which reaches from 12 to 12 + 92 = 104.
  shop->myMoneyText = ui::MakeText(pill->gameObject(), "myMoneyText", Place::Fill(116, 26, 0, 0), "",
                                   {.size = 60, .color = theme::kGold, .bold = true, .bestFit = true,
                                    .minSize = 30});

  // The shop's tab, top right.
  Image* tab = ui::MakePanel(r, "ShopTab", Place::At(ui::kTopRight, {-40, -60}, {400, 116}), options.accent, 58);
  tab->shadow = theme::kSoftShadow;
  ui::MakeText(tab->gameObject(), "ShopTitle", Place::Fill(24, 24, 0, 0), options.title, kit::Headline(58));

  // The item's card: its name, and the weekly rent for what pays rent.
  const float cardH = options.rentLine ? 230.f : 160.f;
  // The 70 units that a rent line adds to the height (230 against 160) make room for the chip
  // below the name.
  Image* card = ui::MakePanel(r, "ItemCard", Place::At(ui::kTop, {0, -220}, {860, cardH}), theme::kPanel, 44);
  card->shadow = theme::kPanelShadow;
  shop->nameText = ui::MakeText(card->gameObject(), "nameText", Place::At(ui::kTop, {0, -14}, {800, 130}), "",
                                {.size = 76, .color = theme::kTextDark, .bold = true, .bestFit = true,
                                 .minSize = 36});
  if (options.rentLine) {
    Image* chip = ui::MakePanel(card->gameObject(), "RentChip", Place::At(ui::kBottom, {0, 22}, {700, 72}),
                                Color::Hex(0xE4F6EA), 36);
    // Left null when the option is off, so callers must check it before use.
    s.rentIncome = ui::MakeText(chip->gameObject(), "rentIncome", Place::Fill(20, 20, 0, 0), "",
                                {.size = 44, .color = theme::kGain, .bold = true, .bestFit = true,
                                 .minSize = 26});
  }

  // Browsing arrows at the sides, low in the thumb zone.
  auto arrow = [&](const char* name, Vec2 anchor, float x, const char* glyph, int by) {
    // The handler copies browse and by, because both are gone once the build returns; a reference
    // would dangle at the first press.
    return kit::RoundButton(r, name, Place::At(anchor, {x, 470}, {170, 170}), glyph, options.accent,
                            [browse, by] { browse(by); });
  };
  s.previous = arrow("PreviousButton", ui::kBottomLeft, 50, "\u25C0", -1);
  s.next = arrow("NextButton", ui::kBottomRight, -50, "\u25B6", +1);

  // The price on a gold pill above the buy button; empty (and the pill hidden with it) once owned.
  Image* price =
      ui::MakePanel(r, "PricePill", Place::At(ui::kBottom, {0, 450}, {520, 130}), theme::kPillDark, 65);
  price->shadow = theme::kSoftShadow;
  shop->priceText = ui::MakeText(price->gameObject(), "priceText", Place::Fill(24, 24, 0, 0), "",
                                 {.size = 76, .color = theme::kGold, .bold = true, .bestFit = true,
                                  .minSize = 36});
  // The watcher sits on the screen's root and not on the pill, so hiding the pill does not
  // deactivate the object whose Update has to show it again.
  auto* follow = r->AddComponent<PricePill>();
  follow->pill = price->gameObject();
  follow->price = shop->priceText;
  // Buy is virtual, so the press reaches the concrete shop's version. The label given here stays
  // until the shop first updates its texts.
  shop->buyButton = kit::WideButton(r, "buyButton", Place::At(ui::kBottom, {0, 220}, {600, 190}),
                                    options.buyLabel, theme::kPrimary, [shop] { shop->Buy(); });
  shop->buyText = ui::LabelOf(shop->buyButton);
  // The kit made this label, so its size and name are set afterwards; it then carries the name of
  // the shop's field, as the other texts do.
  if (shop->buyText) {
    shop->buyText->fontSize = 72;
    shop->buyText->gameObject()->name = "buyText";
  }

  s.back = kit::RoundButton(r, "BackButton", Place::At(ui::kBottomLeft, {50, 60}, {150, 150}), "\u2190",
                            theme::kSecondary, [shop] { shop->GoBack(); });
  return s;
}

// Distances grow with `ahead`, which keeps the burst about the same size in view. At the default
// of 6 it starts 2.7 below the camera's axis and 6 in front.
ParticleSystem* ShopConfetti(World& w, GameObject* camera, float ahead) {
  // Static, so the palette is built at the first call and shared by later ones.
  static const std::vector<Color> kParty = {theme::kGold,          Color::Hex(0xFF6FB5), Color::Hex(0x5CE1E6),
                                            Color::Hex(0x2ECC71), Color::Hex(0xB36BFF), Color::White()};
  ParticleSystem* ps = ConfettiBurst(w, "ShopConfetti", Vec3(0.f), Vec3(0, 1, 0), ahead * 0.25f, 180,
                                     ahead * 0.45f, ahead * 0.03f, kParty);
  // The parent comes first, so that the local position set next is an offset from the camera.
  ps->gameObject()->SetParent(camera);
  ps->gameObject()->transform.localPosition = Vec3(0, -ahead * 0.45f, ahead);
  return ps;
}

}  // namespace tt
