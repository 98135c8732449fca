#include "trading/machines/MachineButtonRig.h"

#include <algorithm>

#include "core/Phrases.h"
#include "engine/core/World.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/ui/UIBuilder.h"
#include "trading/machines/MachineLook.h"
#include "trading/office/OfficeProps.h"

namespace tt {
namespace {

namespace ui = eng::ui;
using eng::GameObject;
using eng::Vec3;
using P = OfficeProps;

// The press numbers of the four scripts, in their own units.
constexpr float kClickDepth = 0.03f, kTM2Depth = 0.044f, kTM2aDepth = 0.033f, kTM3Rest = 0.022f;
// The second machine's mount is drawn at half size, so its 0.044 press is a 2.2 cm one.
constexpr float kTM2MountScale = 0.5f;

// The label lying on the cap's top face, in the cap's local units (quad is its size there).
void Label(GameObject* cap, bool buy, float top, eng::Vec2 quad) {
  const eng::Vec2 design(320.f, std::max(80.f, 320.f * quad.y / quad.x));
  eng::Canvas* c = ui::MakeWorldCanvas(cap->world(), buy ? "BuyLabel" : "SellLabel", design, 1.f, quad, cap);
  c->transform().localPosition = Vec3(0, top, 0);
  c->transform().SetLocalEulerAngles(Vec3(90, 0, 0));  // its face (-z) along the cap's +y
  auto style = look::Bold(design.y * 0.7f);
  style.bestFit = true;
  ui::MakeText(c->gameObject(), "Label", ui::Place::Fill(10, 10, 4, 4), buy ? Phrase("BuyCaps", "BUY") : Phrase("SellCaps", "SELL"), style);
}

}  // namespace

float MachineButtonRig::Travel(PressStyle style, const GameObject* surface) {
  switch (style) {
    case PressStyle::ClickScript:
      return kClickDepth;
    case PressStyle::ClickScriptTM2:
      return kTM2Depth * kTM2MountScale;
    case PressStyle::ClickScriptTM2a:
      return kTM2aDepth / surface->transform.lossyScale().x;
    case PressStyle::ClickScriptTM3:
      return kTM3Rest;
  }
  return 0;
}

MachineButtonParts MachineButtonRig::Build(GameObject* surface, PressStyle style, const Design& design) {
  eng::World& w = surface->world();
  const char* name = design.buy ? "BuyButton" : "SellButton";
  const float travel = Travel(style, surface);
  const float height = travel + 2 * kProud + 0.004f;  // deep enough to fill the collar at rest
  const float w0 = design.footprint.x, d0 = design.footprint.y;
  const bool round = design.cap == Cap::Round;

  MachineButtonParts b;
  b.enabledColor = design.buy ? look::kBuyGreen : look::kSellRed;
  b.disabledColor = design.buy ? look::kBuyDisabled : look::kSellDisabled;
  const Vec3 collar(w0 + 0.024f, kCollar, d0 + 0.024f);
  b.housing =
      round ? P::Part(w, design.buy ? "BuyHousing" : "SellHousing", surface, eng::Primitives::Cylinder(20),
                      design.collar, Vec3(0, kCollar / 2, 0), collar)
            : P::Part(w, design.buy ? "BuyHousing" : "SellHousing", surface,
                      eng::Primitives::RoundedBox(collar, 0.008f, 1), design.collar, Vec3(0, kCollar / 2, 0));

  // Centre of the cap at rest, on the surface's normal: its top stands travel + kProud above
  // the collar, so the press leaves kProud.
  const float rest = kCollar + kProud + travel - height / 2;
  GameObject* parent = surface;
  Vec3 local(0, rest, 0);
  Vec3 euler(0);  // the cap's own turn inside its mount, so it lines up with the surface
  float mountScale = 1;
  switch (style) {
    case PressStyle::ClickScript:  // the mount's +z is the surface's normal
      parent = P::Group(w, "ButtonMount", surface, Vec3(0), Vec3(-90, 0, 0));
      local = Vec3(0, 0, rest);
      euler = Vec3(90, 0, 0);
      break;
    case PressStyle::ClickScriptTM2:  // the mount's +y points into the surface; rest at 0
      parent = P::Group(w, "ButtonMount", surface, Vec3(0, rest, 0), Vec3(180, 0, 0));
      parent->transform.localScale = Vec3(kTM2MountScale);
      mountScale = kTM2MountScale;
      local = Vec3(0);
      euler = Vec3(180, 0, 0);
      break;
    case PressStyle::ClickScriptTM2a:  // its own +y is the normal
      break;
    case PressStyle::ClickScriptTM3:  // the mount's +z is the normal; rest at z = 0.022
      parent = P::Group(w, "ButtonMount", surface, Vec3(0, rest - kTM3Rest, 0), Vec3(-90, 0, 0));
      local = Vec3(0, 0, kTM3Rest);
      euler = Vec3(90, 0, 0);
      break;
  }
  const Vec3 size(w0, height, d0);
  eng::MeshPtr mesh = round ? eng::Primitives::Cylinder(24)
                            : eng::Primitives::RoundedBox(size, std::min(0.012f, height * 0.4f), 1);
  // Round caps are unit cylinders scaled to size; square ones carry their size in the mesh.
  const Vec3 scale = round ? size / mountScale : Vec3(1.f / mountScale);
  b.object = P::Part(w, name, parent, mesh, b.enabledColor, local, scale, euler);
  b.renderer = b.object->GetComponent<eng::MeshRenderer>();
  b.renderer->emission = 0.12f;
  const Vec3 unit = round ? Vec3(1) : size;
  // A little larger than the cap, so a press on its rim counts.
  b.object->AddComponent<eng::BoxCollider>(Vec3(0), unit * Vec3(1.12f, 1.3f, 1.12f));
  const eng::Vec2 face = round ? eng::Vec2(0.74f, 0.46f) : eng::Vec2(unit.x * 0.82f, unit.z * 0.64f);
  Label(b.object, design.buy, unit.y * 0.5f + (round ? 0.002f / height : 0.0015f), face);
  return b;
}

}  // namespace tt
