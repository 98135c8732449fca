#pragma once
// Shared look of the trading machines and the cash machine: their palette, the size and place of
// every machine's chart screen, and small builders for flat decorative widgets.
#include <string>

#include "core/Theme.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/Primitives.h"
#include "engine/ui/UIBuilder.h"

namespace tt::look {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

// The machines' bodies: soft-edged boxes, plain boxes, and parts that light themselves.
inline eng::MeshPtr Soft(const Vec3& size, float radius) {
  return eng::Primitives::RoundedBox(size, radius, 1);
}
inline eng::MeshPtr Cube() { return eng::Primitives::Box(); }
inline eng::GameObject* Glowing(eng::GameObject* g, float emission = 1) {
  g->GetComponent<eng::MeshRenderer>()->emission = emission;
  return g;
}

// Every model shows its chart on a screen of the same size and depth, centred on its x = 0, so
// one pair of camera views serves them all; only the height differs (camYDelta). Metres.
inline constexpr Vec2 kScreenSize{0.56f, 0.3584f};
inline constexpr float kScreenZ = -0.08f;
// Design units of every chart screen canvas (kScreenSize at 1000 / 0.56 units per metre).
inline constexpr Vec2 kScreenDesign{1000.f, 640.f};
// Most texels per design unit of a chart screen. The screen is redrawn every frame the chart or
// the tax meter moves, so its texture follows the size it is seen at (Canvas::
// matchScreenResolution): about 550 x 352 on a 540-wide window, up to 1000 x 640 on a phone.
inline constexpr float kScreenPixelsPerUnit = 1.f;

// Buttons: the enabled looks, and the duller looks of a button that cannot be pressed.
inline constexpr Color kBuyGreen = Color::Hex(0x2ECC71), kSellRed = Color::Hex(0xE74C3C);
inline constexpr Color kBuyDisabled = Color::Hex(0x86A893), kSellDisabled = Color::Hex(0xA88985);

inline constexpr Color kGold = Color::Hex(0xFFC83D), kGoldDeep = Color::Hex(0xD19A24);
inline constexpr Color kChrome = Color::Hex(0xB8C2CE), kInk = Color::Hex(0x23324A);
inline constexpr Color kScreenBack = Color::Hex(0x141A26);
inline constexpr Color kDefaultScreen = Color::Hex(0x14213D);  // the first theme's background

// A flat shape that never takes a touch (decoration).
inline eng::Image* Deco(eng::GameObject* parent, const std::string& name, const eng::ui::Place& place,
                        Color c, float radius = 0) {
  eng::Image* img = eng::ui::MakePanel(parent, name, place, c, radius);
  img->raycastTarget = false;
  return img;
}

// A vertical gradient that never takes a touch.
inline eng::Image* DecoGradient(eng::GameObject* parent, const std::string& name, const eng::ui::Place& place,
                                Color top, Color bottom, float radius = 0) {
  eng::Image* img = eng::ui::MakeGradient(parent, name, place, top, bottom, radius);
  img->raycastTarget = false;
  return img;
}

// Bold text with a soft dark drop shadow, readable on any screen colour.
inline eng::ui::TextStyle Bold(float size, Color c = Color::White(),
                               eng::TextAnchor align = eng::TextAnchor::MiddleCenter) {
  return {.size = size,
          .color = c,
          .bold = true,
          .align = align,
          .shadowColor = Color(0, 0, 0, 0.35f),
          .shadowOffset = {0.f, -4.f}};
}

inline eng::ui::TextStyle Plain(float size, Color c = Color::White(),
                                eng::TextAnchor align = eng::TextAnchor::MiddleCenter) {
  return {.size = size, .color = c, .align = align};
}

}  // namespace tt::look
