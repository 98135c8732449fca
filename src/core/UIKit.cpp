/*
 * Builds the game's shared buttons, modal windows, cards and banners out of the engine's UI
 * builder calls, with colours and shadows taken from the theme. Each function hangs new nodes
 * under the parent it is given and keeps no state of its own, so callers hold on to whatever
 * pointer comes back. Window and Card both lay the dim down first and the panel after it, so the
 * panel is drawn on top. VideoButton extends WideButton, then adjusts the label it made.
 */
#include "core/UIKit.h"

#include <cmath>

#include "core/AdButtonActivator.h"
#include "core/Theme.h"
#include "engine/ui/UIBuilder.h"

namespace tt::kit {
using namespace eng;
using ui::Place;

namespace {
// Dims the whole screen under a modal window and takes the taps meant for what lies behind.
void Dim(GameObject* root) {
  Image* dim = ui::MakePanel(root, "Dim", Place::Fill(), theme::kModalDim);
  dim->raycastTarget = true;
}
}  // namespace

Button* RoundButton(GameObject* parent, const char* name, const Place& p, const char* glyph, Color face,
                    std::function<void()> onClick) {
  // Corner radius and glyph size both follow the width: 120 wide gives a radius of 60 and a glyph
  // of 60. The place therefore needs an explicit size, with equal sides for a true circle.
  Button* b = ui::MakeButton(parent, name, p, glyph,
                             {.color = face,
                              .radius = p.size.x / 2,
                              .edgeColor = theme::Darker(face),
                              .edgeHeight = 8,
                              .shadow = theme::kSoftShadow,
                              .label = {.size = p.size.x * 0.5f, .color = Color::White(), .bold = true}},
                             std::move(onClick));
  return b;
}

// A centred window over a dimmed screen; returns the panel (the window root is its parent).
GameObject* Window(GameObject* parent, const char* name, Vec2 size, const std::string& title) {
  RectTransform* root = ui::MakeNode(parent, name, Place::Fill());
  Dim(root->gameObject());
  Image* panel = ui::MakePanel(root->gameObject(), "Panel", Place::Center(size), theme::kModalPanel, 36);
  panel->shadow = theme::kPanelShadow;
  // Fits between the corners, where windows keep their close buttons.
  ui::MakeText(panel->gameObject(), "Title", Place::At(ui::kTop, {0, -40}, {size.x - 200, 110}), title,
               {.size = 72, .color = theme::kTextDark, .bold = true, .bestFit = true, .minSize = 40});
  // The window starts hidden. To show it, activate the parent of the returned panel, since
  // activating the panel alone leaves the root off.
  root->gameObject()->SetActive(false);
  return panel->gameObject();
}

Button* WideButton(GameObject* parent, const char* name, const Place& p, const std::string& label, Color face,
                   std::function<void()> onClick) {
  return ui::MakeButton(parent, name, p, label,
                        {.color = face,
                         .radius = 36,
                         .edgeColor = theme::Darker(face),
                         .edgeHeight = 10,
                         .label = {.size = 52, .color = Color::White(), .bold = true, .bestFit = true}},
                        std::move(onClick));
}

// A wide raised button whose label says a video is behind it: the play badge, and the
// activator that greys it while no video is available.
Button* VideoButton(GameObject* parent, const char* name, const Place& p, const std::string& label,
                    Color face, std::function<void()> onClick, Text** labelOut) {
  Button* b = WideButton(parent, name, p, "", face, std::move(onClick));
  Image* badge =
      ui::MakeCircle(b->gameObject(), "VideoBadge",
                     Place::At(ui::kLeft, {26, 5}, {p.size.y - 50, p.size.y - 50}), Color(1, 1, 1, 0.95f));
  ui::MakeText(badge->gameObject(), "Play", Place::Fill(6, 0, 0, 0), "\u25B6",
               {.size = p.size.y * 0.36f, .color = face, .bold = true});
  Text* t = ui::LabelOf(b);
  t->text = label;
  // The inset grows with the button's height as the badge does, staying 40 more than its width: a
  // height of 140 gives a 90 badge and a 130 inset.
  t->gameObject()->GetComponent<RectTransform>()->SetInsets(p.size.y - 10, 24, 0, 0);
  if (labelOut) *labelOut = t;
  b->gameObject()->AddComponent<AdButtonActivator>();
  return b;
}

// Unlike Window, this adds no root and hides nothing. Show and hide `root` itself: hiding just the
// card would leave the dim up, still taking taps.
Image* Card(GameObject* root, const char* name, const Place& p) {
  Dim(root);
  Image* card = ui::MakePanel(root, name, p, theme::kModalPanel, 44);
  card->shadow = theme::kPanelShadow;
  return card;
}

// The shadow drop scales with the text and is rounded to whole units: size 72 gives 72 / 17 = 4.2,
// so -4.
ui::TextStyle Headline(float size) {
  return {.size = size,
          .color = Color::White(),
          .bold = true,
          .bestFit = true,
          .minSize = 40,
          .shadowColor = Color(0, 0, 0, 0.25f),
          .shadowOffset = {0, -std::round(size / 17.f)}};
}

// Returns the title, not the band, so the caller can reword it; the band is its parent.
Text* Banner(GameObject* card, float width, Color color, const std::string& title, float size) {
  Image* band = ui::MakePanel(card, "Banner", Place::At(ui::kTop, {0, 60}, {width, 180}), color, 40);
  band->shadow = theme::kSoftShadow;
  return ui::MakeText(band->gameObject(), "Title", Place::Fill(40, 40, 10, 10), title,
                      {.size = size, .color = Color::White(), .bold = true, .bestFit = true, .minSize = 22});
}

}  // namespace tt::kit
