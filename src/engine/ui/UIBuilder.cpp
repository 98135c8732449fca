/*
 * Builds UI objects in code from a position and a style. A Place holds the layout values and is
 * copied onto a new RectTransform before the widget component is added. The richer helpers build
 * on the simpler ones: circles and gradients start as panels, and a button is a panel with a
 * Button component and a child text. Each helper returns the component it made, whose gameObject()
 * can serve as the parent for further calls.
 */
#include "engine/ui/UIBuilder.h"

#include "engine/core/World.h"

namespace eng::ui {
namespace {
// The world is reached through the parent, so parent must not be null here or in the helpers that
// call this.
GameObject* MakeObject(GameObject* parent, const std::string& name, const Place& place, RectTransform** rt) {
  GameObject* g = parent->world().Create(name, parent);
  *rt = g->AddComponent<RectTransform>();
  place.ApplyTo(**rt);
  return g;
}
}  // namespace

Place Place::Center(Vec2 size, Vec2 pos) { return Place{kCenter, kCenter, kCenter, pos, size}; }

// Takes position before size, whereas Center takes size first; both are Vec2, so swapped arguments
// still compile.
Place Place::At(Vec2 anchor, Vec2 pos, Vec2 size) { return Place{anchor, anchor, anchor, pos, size}; }

// With both anchors stretched, size is relative to the parent's. Insets of 30 left and 10 right in
// a parent 400 wide give a size of -40 and a shift of 10: 360 wide, running from 30 to 390.
Place Place::Fill(float left, float right, float top, float bottom) {
  // Pivot in the middle: the centre moves by half the difference of opposite insets.
  return Place{{0.f, 0.f},
               {1.f, 1.f},
               kCenter,
               {(left - right) * 0.5f, (bottom - top) * 0.5f},
               {-(left + right), -(top + bottom)}};
}

// The pivot is on the top edge and y points up, so the inset is negated to move the band down.
// TopBand(100, 20, 15) in a parent 800 wide is 770 wide, with its top 20 below the parent's.
Place Place::TopBand(float height, float inset, float sides) {
  return Place{{0.f, 1.f}, {1.f, 1.f}, kTop, {0.f, -inset}, {-2 * sides, height}};
}

Place Place::BottomBand(float height, float inset, float sides) {
  return Place{{0.f, 0.f}, {1.f, 0.f}, kBottom, {0.f, inset}, {-2 * sides, height}};
}

void Place::ApplyTo(RectTransform& rt) const {
  rt.anchorMin = anchorMin;
  rt.anchorMax = anchorMax;
  rt.pivot = pivot;
  rt.anchoredPosition = pos;
  rt.sizeDelta = size;
}

Canvas* MakeCanvas(World& world, const std::string& name, int sortOrder) {
  GameObject* g = world.Create(name);
  Canvas* c = g->AddComponent<Canvas>();
  c->sortOrder = sortOrder;
  return c;
}

Canvas* MakeWorldCanvas(World& world, const std::string& name, Vec2 designSize, float pixelsPerUnit,
                        Vec2 worldSize, GameObject* parent) {
  GameObject* g = world.Create(name, parent);
  Canvas* c = g->AddComponent<Canvas>();
  c->mode = CanvasMode::World;
  c->worldCanvasSize = designSize;
  c->pixelsPerUnit = pixelsPerUnit;
  c->worldSize = worldSize;
  return c;
}

RectTransform* MakeNode(GameObject* parent, const std::string& name, const Place& place) {
  RectTransform* rt = nullptr;
  MakeObject(parent, name, place, &rt);
  return rt;
}

Image* MakePanel(GameObject* parent, const std::string& name, const Place& place, Color color, float radius) {
  RectTransform* rt = nullptr;
  Image* img = MakeObject(parent, name, place, &rt)->AddComponent<Image>();
  img->color = color;
  // With no radius, the image keeps its default shape and corner radius.
  if (radius > 0) {
    img->shape = Image::Shape::Rounded;
    img->cornerRadius = radius;
  }
  return img;
}

Image* MakeCircle(GameObject* parent, const std::string& name, const Place& place, Color color) {
  Image* img = MakePanel(parent, name, place, color);
  // Set after MakePanel so that this shape is the one that stays.
  img->shape = Image::Shape::Circle;
  return img;
}

Image* MakeGradient(GameObject* parent, const std::string& name, const Place& place, Color top, Color bottom,
                    float radius) {
  Image* img = MakePanel(parent, name, place, Color::White());
  img->shape = Image::Shape::VerticalGradient;
  img->gradientTop = top;
  img->gradientBottom = bottom;
  // Stored directly, since passing it to MakePanel would also select the rounded shape, only to be
  // replaced.
  img->cornerRadius = radius;
  return img;
}

void ApplyStyle(Text& t, const TextStyle& s) {
  t.fontSize = s.size;
  // The style's size is also the upper limit for best fit, so text normally only shrinks. FitSize
  // orders the two limits itself: a size of 20 with the default minSize of 24 searches from 20 to
  // 24 and may pick 24.
  t.maxSize = s.size;
  t.minSize = s.minSize;
  t.color = s.color;
  t.bold = s.bold;
  t.alignment = s.align;
  t.wrap = s.wrap;
  t.bestFit = s.bestFit;
  t.outlineWidth = s.outlineWidth;
  t.outlineColor = s.outlineColor;
  t.shadowColor = s.shadowColor;
  t.shadowOffset = s.shadowOffset;
}

Text* MakeText(GameObject* parent, const std::string& name, const Place& place, const std::string& text,
               const TextStyle& style) {
  RectTransform* rt = nullptr;
  Text* t = MakeObject(parent, name, place, &rt)->AddComponent<Text>();
  t->text = text;
  ApplyStyle(*t, style);
  return t;
}

Button* MakeButton(GameObject* parent, const std::string& name, const Place& place, const std::string& label,
                   const ButtonStyle& style, std::function<void()> onClick) {
  Image* face = MakePanel(parent, name, place, style.color, style.radius);
  face->edge = Image::Edge{style.edgeColor, style.edgeHeight};
  face->shadow = style.shadow;
  GameObject* g = face->gameObject();
  Button* b = g->AddComponent<Button>();
  b->SetTargetGraphic(face);
  // An empty callback is not registered, because calling an empty std::function throws.
  if (onClick) b->AddListener(std::move(onClick));
  MakeText(g, "Label", Place::Fill(20, 20, 0, 0), label, style.label);
  return b;
}

Text* LabelOf(Button* button) {
  // The label is found by component type, so renaming its object does no harm.
  return button ? button->gameObject()->GetComponentInChildren<Text>() : nullptr;
}

}  // namespace eng::ui
