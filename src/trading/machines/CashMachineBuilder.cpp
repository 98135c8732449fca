/*
 * Assembles the kiosk from primitive meshes and world canvases, working from the carcass to the
 * sign, the tipped screen, the shelf with its controls and finally the dispenser. Parts that are
 * driven later are stored in a CashMachine while they are made, and that struct is returned once
 * the tree is complete; the screen's contents come from BuildScreen, which fills the same struct.
 * The front is -z, so labels, dark mouths and trims sit a millimetre or so in front of the surface
 * behind them, and moving a surface means moving what lies on it. Only starting states are set
 * here; nothing is animated.
 */
#include "trading/machines/CashMachineBuilder.h"

#include "core/Phrases.h"

#include <string>

#include "engine/scene3d/BoxCollider.h"
#include "engine/ui/UIBuilder.h"
#include "trading/machines/MachineLook.h"
#include "trading/office/OfficeProps.h"

namespace tt {
namespace {

namespace ui = eng::ui;
using eng::Color;
using eng::GameObject;
using eng::Primitives;
using eng::Vec3;
using P = OfficeProps;

using look::Cube;
using look::Glowing;
using look::Soft;

// kSlot also colours the hood and the frame around the screen, so a change to it reaches beyond
// the slots.
constexpr Color kBody = Color::Hex(0x1FA7A0), kBodyDark = Color::Hex(0x167C77),
                kFascia = Color::Hex(0xEEF2F7), kShelf = Color::Hex(0xD5DCE6), kSlot = Color::Hex(0x1C2533);

// The shelf in front of the screen: its top at this height, its front this far out.
constexpr float kShelfTop = 1.05f, kShelfFront = -0.41f;

// The keypad on the shelf: one static canvas of twelve keys.
void Keypad(GameObject* root) {
  // Both axes give 0.4 mm per canvas unit (0.12 / 300 and 0.1 / 250), which keeps the keys
  // undistorted. The pad spans x -0.055 to 0.065 and so ends 5 mm before the card reader, whose
  // body starts at 0.07.
  eng::Canvas* pad = ui::MakeWorldCanvas(root->world(), "Keypad", {300, 250}, 0.6f, {0.12f, 0.1f}, root);
  pad->transform().localPosition = Vec3(0.005f, kShelfTop + 0.002f, -0.335f);
  // The quarter turn lays the canvas flat with its face up; the 2 mm above kShelfTop keep it from
  // flickering against the shelf.
  pad->transform().SetLocalEulerAngles(Vec3(90, 0, 0));
  pad->background = Color::Hex(0x3A4556);
  const char* keys[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
  for (int i = 0; i < 12; ++i) {
    // Rows are counted from the top while y is measured from the bottom edge. Key "5" is i = 4:
    // column 1 gives x = 105, row 1 gives y = 240 - 116 = 124. The last row lands at y = 8, still
    // inside the pad.
    const float x = 10 + 95.f * float(i % 3), y = 250 - 10 - 58.f * float(i / 3 + 1);
    eng::Image* key =
        look::Deco(pad->gameObject(), "Key", ui::Place::At(ui::kBottomLeft, {x, y}, {88, 52}), kFascia, 12);
    ui::MakeText(key->gameObject(), "Digit", ui::Place::Fill(), keys[i],
                 {.size = 36, .color = look::kInk, .bold = true});
  }
}

}  // namespace

// The three layers share one centre and grow thicker, 3, 3.4 and 3.8 mm, so the band and the seal
// each stand 0.2 mm proud on both faces and the note looks the same from either side.
GameObject* CashMachineBuilder::Banknote(eng::World& w, GameObject* parent) {
  GameObject* note = P::Group(w, "Money", parent, Vec3(0));
  P::Part(w, "Paper", note, Cube(), Color::Hex(0x6FCF97), Vec3(0), Vec3(0.2f, 0.003f, 0.09f));
  P::Part(w, "Band", note, Cube(), Color::Hex(0xA8E6C1), Vec3(0), Vec3(0.17f, 0.0034f, 0.066f));
  P::Part(w, "Seal", note, Primitives::Cylinder(12), Color::Hex(0x27AE60), Vec3(0),
          Vec3(0.042f, 0.0038f, 0.042f));
  return note;
}

CashMachine CashMachineBuilder::Build(eng::World& w, GameObject* parent) {
  CashMachine atm;
  GameObject* root = w.Create("CashMachine", parent);
  atm.root = root;
  P::Part(w, "Plinth", root, Soft({0.72f, 0.08f, 0.56f}, 0.02f), Color::Hex(0x2A3A4F), Vec3(0, 0.04f, 0.02f));
  // The body spans y 0.08 to 1.78, starting exactly on the plinth's top, and its front face is at
  // z = -0.24. The front panels below take their z from that face.
  P::Part(w, "Body", root, Soft({0.68f, 1.7f, 0.52f}, 0.04f), kBody, Vec3(0, 0.93f, 0.02f));
  P::Part(w, "Fascia", root, Soft({0.58f, 1.02f, 0.03f}, 0.02f), kFascia, Vec3(0, 1.1f, -0.25f));
  for (float s : {-1.f, 1.f})
    P::Part(w, "Trim", root, Cube(), kBodyDark, Vec3(s * 0.3f, 0.93f, -0.242f), Vec3(0.02f, 1.6f, 0.01f));
  // Its front is at z = -0.248, 1 mm ahead of the trims, because at 0.62 wide it crosses both of
  // them and equal depths would flicker.
  P::Part(w, "Stripe", root, Cube(), look::kGold, Vec3(0, 0.5f, -0.243f), Vec3(0.62f, 0.03f, 0.01f));
  P::Part(w, "KickPlate", root, Cube(), kBodyDark, Vec3(0, 0.2f, -0.243f), Vec3(0.58f, 0.2f, 0.01f));

  // The sign on top, gold with the exchange in dark letters.
  P::Part(w, "SignBox", root, Soft({0.7f, 0.17f, 0.12f}, 0.03f), look::kGold, Vec3(0, 1.86f, -0.15f));
  // The box's front is at z = -0.21, so the canvas floats 1.5 mm before it. Sharing the box's gold
  // hides the canvas edge, and bestFit lets a longer translated word shrink to fit.
  eng::Canvas* sign = ui::MakeWorldCanvas(w, "AtmSign", {1000, 200}, 0.5f, {0.62f, 0.124f}, root);
  sign->transform().localPosition = Vec3(0, 1.86f, -0.2115f);
  sign->background = look::kGold;
  atm.signText = ui::MakeText(sign->gameObject(), "Label", ui::Place::Fill(20, 20, 10, 10),
                              "\u20AC \u21C4 $  " + Phrase("ExchangeCaps", "EXCHANGE"),
                              {.size = 120, .color = theme::kPillDark, .bold = true, .bestFit = true});

  // The screen, tipped back a little towards the viewer, in a dark frame.
  GameObject* mount = P::Group(w, "ScreenMount", root, Vec3(0, 1.37f, -0.3f), Vec3(8, 0, 0));
  // A hood from the fascia out to the screen, so the tipped screen never sinks into it.
  P::Part(w, "Hood", mount, Soft({0.54f, 0.44f, 0.09f}, 0.015f), kSlot, Vec3(0, 0, 0.035f));
  // One pass makes the top and left or bottom and right pair of bars. Their inner edges, 0.207 -
  // 0.015 = 0.192 and 0.255 - 0.015 = 0.24, are exactly half of the screen's 0.384 by 0.48, so
  // resizing the screen means moving the bars.
  for (float k : {-1.f, 1.f}) {
    P::Part(w, "Frame", mount, Soft({0.54f, 0.03f, 0.024f}, 0.008f), kSlot, Vec3(0, k * 0.207f, -0.006f));
    P::Part(w, "Frame", mount, Soft({0.03f, 0.44f, 0.024f}, 0.008f), kSlot, Vec3(k * 0.255f, 0, -0.006f));
  }
  // The screen hangs under the mount, not the root, so it tips together with the hood and the
  // frame.
  BuildScreen(mount, atm);

  // The shelf with the exchange button on the left and the card reader on the right.
  P::Part(w, "Shelf", root, Soft({0.58f, 0.05f, 0.16f}, 0.015f), kShelf,
          Vec3(0, kShelfTop - 0.025f, kShelfFront + 0.08f));
  // This label stands on the shelf's front edge, 2 mm ahead of it, and has the shelf's colour so
  // that just the lettering shows.
  eng::Canvas* tag = ui::MakeWorldCanvas(w, "ExchangeTag", {400, 80}, 0.5f, {0.2f, 0.04f}, root);
  tag->transform().localPosition = Vec3(-0.14f, kShelfTop - 0.025f, kShelfFront - 0.002f);
  tag->background = kShelf;
  ui::MakeText(tag->gameObject(), "Label", ui::Place::Fill(), Phrase("ExchangeCaps", "EXCHANGE"),
               {.size = 56, .color = Color::Hex(0x1E9E55), .bold = true});
  Keypad(root);

  const Vec3 buttonSpot(-0.14f, kShelfTop, -0.33f);
  P::Part(w, "ButtonCollar", root, Primitives::Cylinder(24), Color::Hex(0x3A4556),
          buttonSpot + Vec3(0, 0.006f, 0), Vec3(0.16f, 0.012f, 0.16f));
  // Drawn at half size, so the press's 0.044 dip is a 2.2 cm one.
  GameObject* buttonMount = P::Group(w, "ButtonMount", root, buttonSpot + Vec3(0, 0.026f, 0));
  // The scale belongs on the mount: a child's local position is scaled by its parent, so scaling
  // the button itself would leave the dip at full length.
  buttonMount->transform.localScale = Vec3(0.5f);
  atm.exchangeButton = P::Part(w, "ExchangeButton", buttonMount, Primitives::Cylinder(24), look::kBuyGreen,
                               Vec3(0), Vec3(0.26f, 0.06f, 0.26f));
  atm.exchangeButtonRenderer = atm.exchangeButton->GetComponent<eng::MeshRenderer>();
  atm.exchangeButtonRenderer->emission = 0.12f;
  // Centre and size are in the button's own scaled space: 1.15 * 0.26 * 0.5 is about 15 cm across
  // and 1.8 * 0.06 * 0.5 is 5.4 cm high. That is tall enough to take in the dome, and it moves
  // with the press.
  atm.exchangeButton->AddComponent<eng::BoxCollider>(Vec3(0, 0.3f, 0), Vec3(1.15f, 1.8f, 1.15f));
  // A child of the button, so it dips along with it.
  P::Part(w, "Dome", atm.exchangeButton, Primitives::Sphere(16, 8), Color::Hex(0x42DA84), Vec3(0, 0.5f, 0),
          Vec3(0.92f, 0.9f, 0.92f));
  // Hung on the root rather than on the button, so the hint is neither halved by the mount nor
  // dragged down by a press.
  atm.buttonAttention = P::Group(w, "ExchangeHint", root, buttonSpot);
  Glowing(P::Part(w, "Ring", atm.buttonAttention, Primitives::Torus(0.08f, 24, 4), Color::Hex(0x7CFFB0),
                  Vec3(0, 0.004f, 0), Vec3(0.21f)));
  // The half turn about z points the cone down at the button.
  Glowing(P::Part(w, "Arrow", atm.buttonAttention, Primitives::Cone(10), look::kGold, Vec3(0, 0.11f, -0.02f),
                  Vec3(0.045f, 0.05f, 0.045f), Vec3(0, 0, 180)),
          0.4f);
  atm.buttonAttention->SetActive(false);

  GameObject* reader = P::Group(w, "CardReader", root, Vec3(0.15f, kShelfTop, -0.29f));
  P::Part(w, "Body", reader, Soft({0.16f, 0.06f, 0.08f}, 0.012f), Color::Hex(0x3A4556), Vec3(0, 0.03f, 0));
  // The mouth is a dark plate 1.5 mm proud of the reader's front, not a real opening; the card
  // simply passes through it at the same height, y = 0.026.
  P::Part(w, "Mouth", reader, Cube(), Color::Hex(0x0B0F16), Vec3(0, 0.026f, -0.0405f),
          Vec3(0.11f, 0.012f, 0.002f));
  atm.slot = Glowing(P::Part(w, "SlotGlow", reader, Soft({0.13f, 0.008f, 0.004f}, 0.003f), Color(0, 1, 0, 1),
                             Vec3(0, 0.044f, -0.041f)))
                 ->GetComponent<eng::MeshRenderer>();
  atm.darkGreen = Color::Hex(0x0E5E2E);
  // The card, 8 cm out of the slot; the 0.23 world units of holding push all but 1.5 cm in.
  atm.card = P::Group(w, "Card", reader, Vec3(0, 0.026f, -0.055f));
  // The plastic reaches from z = -0.12 to 0.01 in the reader's space, so with the reader's front
  // at -0.04 the rear 5 cm start inside. Chip and stripe are siblings under the card's group and
  // travel with it.
  P::Part(w, "Plastic", atm.card, Soft({0.09f, 0.004f, 0.13f}, 0.0015f), Color::Hex(0xFF9F1A), Vec3(0));
  P::Part(w, "Chip", atm.card, Cube(), look::kGold, Vec3(-0.018f, 0.0025f, -0.03f),
          Vec3(0.022f, 0.002f, 0.018f));
  P::Part(w, "Stripe", atm.card, Cube(), Color::Hex(0xC4610E), Vec3(0.028f, 0.0025f, 0),
          Vec3(0.012f, 0.002f, 0.12f));

  // The dispenser under the screen: a chrome mouth over a tray.
  P::Part(w, "DispenserFrame", root, Soft({0.36f, 0.08f, 0.06f}, 0.015f), look::kChrome,
          Vec3(0, 0.82f, -0.27f));
  P::Part(w, "DispenserMouth", root, Cube(), Color::Hex(0x0B0F16), Vec3(0, 0.815f, -0.3005f),
          Vec3(0.3f, 0.03f, 0.002f));
  P::Part(w, "Tray", root, Soft({0.34f, 0.015f, 0.13f}, 0.005f), look::kChrome, Vec3(0, 0.79f, -0.36f));
  // The origin lies 3.5 cm behind the frame's front. A note is 9 cm deep, so one placed here
  // already shows 1 cm of its edge, and at y = 0.808 it clears the tray's top at 0.7975.
  atm.dispenser = P::Group(w, "Dispenser", root, Vec3(0, 0.808f, -0.265f));
  atm.money = Banknote(w, atm.dispenser);
  // Renamed to tell the hidden template from notes made later, which keep the name "Money".
  atm.money->name = "Banknote";
  atm.money->SetActive(false);
  return atm;
}

}  // namespace tt
