// The boat party at home: with a boat owned, a party button opens a DJ deck over the scene (two
// spinning records, the tempo gauge with its arrow, a 3-2-1 countdown) and the music starts on
// the biggest owned boat's deck. The arrow drifts towards slow; each tap pushes it back.
#include "scenes/HomeParty.h"

#include <cmath>
#include <string>

#include "core/GamePrefs.h"
#include "core/Phrases.h"
#include "core/Theme.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "core/UIKit.h"
#include "wealth/catalog/Catalogues.h"
#include "wealth/home/BoatPartyManager.h"
#include "wealth/home/PartyMusic.h"
#include "wealth/shop/Ownership.h"

namespace tt {
namespace {
using namespace eng;
using ui::Place;

constexpr float kDeg = 0.017453293f;
constexpr Color kDeck = Color::Hex(0x22283A), kVinyl = Color::Hex(0x111318), kGroove = Color::Hex(0x2C3140);

// A record: black vinyl, a groove ring, a coloured label and a white mark so the spin shows.
RectTransform* Record(GameObject* deck, const char* name, float x, Color label) {
  Image* vinyl = ui::MakeCircle(deck, name, Place::At(ui::kBottom, {x, 230}, {250, 250}), kVinyl);
  vinyl->shadow = theme::kSoftShadow;
  vinyl->raycastTarget = false;
  GameObject* v = vinyl->gameObject();
  ui::MakeCircle(v, "Groove", Place::Center({196, 196}), kGroove)->raycastTarget = false;
  ui::MakeCircle(v, "Inner", Place::Center({170, 170}), kVinyl)->raycastTarget = false;
  ui::MakeCircle(v, "Label", Place::Center({92, 92}), label)->raycastTarget = false;
  ui::MakeCircle(v, "Mark", Place::Center({26, 26}, {0, 28}), Color::White())->raycastTarget = false;
  ui::MakeCircle(v, "Spindle", Place::Center({16, 16}), Color::Hex(0xDADDE3))->raycastTarget = false;
  return v->GetComponent<RectTransform>();
}

// The tempo gauge: ticks on an arc below the pivot from `arrowMin` (fast, left) to `arrowMax`
// (slow, right), the middle ones green; the arrow hangs from the pivot.
RectTransform* Gauge(GameObject* deck, const BoatPartyManager& party) {
  GameObject* pivot =
      ui::MakeNode(deck, "GaugePivot", Place::At(ui::kBottom, {0, 440}, {10, 10}))->gameObject();
  const float mid = 0.5f * (party.arrowMin + party.arrowMax);
  for (float z = party.arrowMin; z <= party.arrowMax + 0.1f; z += 10.f) {
    const bool perfect = std::abs(z - mid) < 10.5f;
    const Vec2 dir(-std::sin(z * kDeg), std::cos(z * kDeg));
    const float size = perfect ? 34.f : 22.f;
    Color c = perfect ? theme::kPrimary : (z < mid ? theme::kSecondary : theme::kBitcoin);
    ui::MakeCircle(pivot, "Tick", Place::Center({size, size}, dir * 165.f), c)->raycastTarget = false;
  }
  auto label = [pivot](const char* name, const std::string& text, Vec2 at, Color c) {
    ui::MakeText(pivot, name, Place::Center({160, 56}, at), text, {.size = 40, .color = c, .bold = true})
        ->raycastTarget = false;
  };
  label("FastLabel", Phrase("Fast", "FAST"), {-165, 40}, theme::kSecondary);
  label("SlowLabel", Phrase("Slow", "SLOW"), {165, 40}, theme::kBitcoin);
  // The arrow points up at angle 0, so at the middle of the range it hangs straight down.
  Image* arrow = ui::MakePanel(pivot, "PitchArrow", Place::Center({18, 150}), theme::kGold, 9);
  arrow->raycastTarget = false;
  RectTransform* rt = arrow->gameObject()->GetComponent<RectTransform>();
  rt->pivot = Vec2(0.5f, 0.f);
  ui::MakeCircle(pivot, "Hub", Place::Center({44, 44}), theme::kGold)->raycastTarget = false;
  return rt;
}

// The name of the biggest owned boat (the last owned position), empty with none.
std::string PartyBoat() {
  const std::string owned = Prefs().GetString("boat", "");
  const Catalogue& cat = Catalogues::Get("boat");
  for (size_t i = cat.items.size(); i-- > 0;)
    if (ownership::IsOwned(owned, static_cast<int>(i))) return cat.items[i].itemName;
  return {};
}

// Builds the deck and starts the party; closing the deck destroys it, which stops the music,
// and brings the party button back.
void OpenParty(World& w, GameObject* root, Audio* audio, const std::string& boat, GameObject* button) {
  button->SetActive(false);
  GameObject* party = ui::MakeNode(root, "BoatParty", Place::Fill())->gameObject();
  Image* deck = ui::MakePanel(party, "PartyDeck", Place::At(ui::kBottom, {0, 40}, {1000, 760}), kDeck, 48);
  deck->shadow = theme::kPanelShadow;
  GameObject* d = deck->gameObject();
  kit::Banner(d, 1040, Color::Hex(0xE84393), Phrase("BoatParty", "BOAT PARTY!"), 72);
  ui::MakeText(d, "PartyBoatName", Place::At(ui::kTop, {0, -110}, {900, 60}), boat,
               {.size = 44, .color = Color(1, 1, 1, 0.85f), .bold = true, .bestFit = true, .minSize = 24});
  ui::MakeText(d, "PartyHint", Place::At(ui::kBottom, {0, 40}, {900, 70}),
               Phrase("PartyHint", "Tap to keep the beat in the green!"),
               {.size = 42, .color = theme::kGold, .bold = true, .bestFit = true, .minSize = 24})
      ->raycastTarget = false;

  auto* music = party->AddComponent<PartyMusic>();
  music->audio = audio;
  music->volume = 0.8f;
  auto* manager = party->AddComponent<BoatPartyManager>();
  manager->speed = 200.f;
  manager->records = {Record(d, "RecordLeft", -350, Color::Hex(0xFF7A45)),
                      Record(d, "RecordRight", 350, Color::Hex(0x3D8BFD))};
  manager->arrow = Gauge(d, *manager);
  manager->arrow->transform().SetLocalEulerAngles({0, 0, manager->arrowTarget});
  Text* count = ui::MakeText(party, "PartyCount", Place::At(ui::kCenter, {0, 200}, {400, 400}), "3",
                             {.size = 300,
                              .color = Color::White(),
                              .bold = true,
                              .shadowColor = Color(0, 0, 0, 0.35f),
                              .shadowOffset = {0, -10}});
  count->raycastTarget = false;
  manager->countText = count;
  kit::RoundButton(d, "ClosePartyButton", Place::At(ui::kTopRight, {20, 20}, {110, 110}), "\u2715",
                   theme::kLoss, [&w, party, button] {
                     w.Destroy(party);
                     button->SetActive(true);
                   });
}

}  // namespace

void BuildBoatParty(World& w, GameObject* root, Audio* audio) {
  const std::string boat = PartyBoat();
  if (boat.empty()) return;  // the party needs a boat
  Button* open = kit::RoundButton(root, "PartyButton", Place::At(ui::kBottomRight, {-60, 260}, {170, 170}),
                                  "\u266B", Color::Hex(0xE84393), nullptr);
  GameObject* button = open->gameObject();
  open->AddListener([&w, root, audio, boat, button] { OpenParty(w, root, audio, boat, button); });
}

}  // namespace tt
