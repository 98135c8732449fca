#pragma once
// The game's standard widgets, shared by the scene builders and the bonus games: round and wide
// raised buttons, video buttons, modal windows.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace tt::kit {

// A round raised button with a glyph.
eng::Button* RoundButton(eng::GameObject* parent, const char* name, const eng::ui::Place& p,
                         const char* glyph, eng::Color face, std::function<void()> onClick);
// A centred window over a dimmed screen; returns the panel (the window root is its parent).
eng::GameObject* Window(eng::GameObject* parent, const char* name, eng::Vec2 size, const std::string& title);
eng::Button* WideButton(eng::GameObject* parent, const char* name, const eng::ui::Place& p,
                        const std::string& label, eng::Color face, std::function<void()> onClick);
// A wide raised button whose label says a video is behind it: the play badge, and the
// activator that greys it while no video is available.
eng::Button* VideoButton(eng::GameObject* parent, const char* name, const eng::ui::Place& p,
                         const std::string& label, eng::Color face, std::function<void()> onClick,
                         eng::Text** labelOut = nullptr);

// A modal card over `root` (a full-screen node): an opaque panel over a dim that also keeps
// taps from what lies behind. Returns the card.
eng::Image* Card(eng::GameObject* root, const char* name, const eng::ui::Place& p);
// White bold text with a soft drop shadow, shrunk to fit: the titles on coloured bands.
eng::ui::TextStyle Headline(float size);
// A coloured banner across the top of a card, wider than it, with a white title.
eng::Text* Banner(eng::GameObject* card, float width, eng::Color color, const std::string& title, float size);

}  // namespace tt::kit
