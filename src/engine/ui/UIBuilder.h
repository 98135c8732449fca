#pragma once
// Shorthands for building screens in code. Every function creates a named object under
// `parent` with a RectTransform placed by `place`, adds the widget and returns it:
//
//   Canvas* canvas = ui::MakeCanvas(world, "HUD");
//   GameObject* root = canvas->gameObject();
//   Image* pill = ui::MakePanel(root, "MoneyPill", ui::Place::At(ui::kTopLeft, {40, -60}, {420, 110}),
//                               Color::Hex(0x3A2A10), 55);
//   ui::MakeText(pill->gameObject(), "MoneyText", ui::Place::Fill(30, 30, 0, 0), "$1,000",
//                {.size = 60, .color = Color::Hex(0xFFC83D), .bold = true});
//   ui::MakeButton(root, "PlayButton", ui::Place::At(ui::kBottom, {0, 220}, {640, 180}), "PLAY",
//                  {.color = Color::Hex(0x2ECC71), .edgeColor = Color::Hex(0x1E9E55), .edgeHeight = 10},
//                  [] { StartGame(); });
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {
class World;
}

namespace eng::ui {

// Anchor points of the parent rect (y up).
inline constexpr Vec2 kBottomLeft{0.f, 0.f}, kBottom{0.5f, 0.f}, kBottomRight{1.f, 0.f};
inline constexpr Vec2 kLeft{0.f, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1.f, 0.5f};
inline constexpr Vec2 kTopLeft{0.f, 1.f}, kTop{0.5f, 1.f}, kTopRight{1.f, 1.f};

// Where a widget sits in its parent (the RectTransform fields), design units, y up.
struct Place {
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  Vec2 pos{0.f, 0.f};       // anchoredPosition
  Vec2 size{100.f, 100.f};  // sizeDelta

  // Centred in the parent, moved by pos.
  static Place Center(Vec2 size, Vec2 pos = {0.f, 0.f});
  // Pinned to a point of the parent with the pivot at the same point of the widget:
  // At(kTopLeft, {40, -40}, {300, 120}) puts its top-left corner 40 units in from the parent's.
  static Place At(Vec2 anchor, Vec2 pos, Vec2 size);
  // Stretched over the parent, with insets (positive = inwards).
  static Place Fill(float left = 0, float right = 0, float top = 0, float bottom = 0);
  // A full-width band `height` tall, `inset` below the top (or above the bottom), `sides` in
  // from the left and right edges.
  static Place TopBand(float height, float inset = 0, float sides = 0);
  static Place BottomBand(float height, float inset = 0, float sides = 0);
  void ApplyTo(RectTransform& rt) const;
};

struct TextStyle {
  float size = 52;
  Color color = Color::White();
  bool bold = false;
  TextAnchor align = TextAnchor::MiddleCenter;
  bool wrap = false;
  bool bestFit = false;  // shrink from `size` down to minSize to fit the rect
  float minSize = 24;
  float outlineWidth = 0;
  Color outlineColor = Color::Black();
  Color shadowColor = Color::Clear();
  Vec2 shadowOffset{3.f, -3.f};
};

struct ButtonStyle {
  Color color = Color::White();
  float radius = 36;
  Color edgeColor = Color::Clear();  // a solid edge below the face (raised look)
  float edgeHeight = 0;
  Image::Shadow shadow{};  // none unless its colour has alpha
  TextStyle label{.size = 60, .color = Color::White(), .bold = true};
};

// A screen canvas (a root object), drawn above canvases of lower sortOrder.
Canvas* MakeCanvas(World& world, const std::string& name, int sortOrder = 0);
// A world canvas: designSize units drawn at pixelsPerUnit, shown on a quad worldSize metres big
// placed by the object's Transform. parent may be null.
Canvas* MakeWorldCanvas(World& world, const std::string& name, Vec2 designSize, float pixelsPerUnit,
                        Vec2 worldSize, GameObject* parent = nullptr);
// An empty rect: a group to place and fade children together.
RectTransform* MakeNode(GameObject* parent, const std::string& name, const Place& place);
// A solid (radius 0) or rounded panel.
Image* MakePanel(GameObject* parent, const std::string& name, const Place& place, Color color,
                 float radius = 0);
Image* MakeCircle(GameObject* parent, const std::string& name, const Place& place, Color color);
Image* MakeGradient(GameObject* parent, const std::string& name, const Place& place, Color top, Color bottom,
                    float radius = 0);
Text* MakeText(GameObject* parent, const std::string& name, const Place& place, const std::string& text,
               const TextStyle& style = {});
// A rounded button with a child "Label" text filling it (inset 20 units left and right).
Button* MakeButton(GameObject* parent, const std::string& name, const Place& place, const std::string& label,
                   const ButtonStyle& style = {}, std::function<void()> onClick = {});
// The label text of a button made by MakeButton (the first Text below it), or null.
Text* LabelOf(Button* button);
// Copies a style onto an existing text.
void ApplyStyle(Text& text, const TextStyle& style);

}  // namespace eng::ui
