/*
 * Looks up a piece's colour options, tints its meshes and switches its visibility.
 */
#include "wealth/characters/PropMaterials.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene3d/MeshRenderer.h"

namespace tt {

// The empty test must come first: std::clamp needs an upper bound not below 0.
eng::Color PropMaterials::GetMatByIndex(int index) const {
  if (materialOptions.empty()) return eng::Color::White();
  return materialOptions[static_cast<size_t>(std::clamp(index, 0, GetSkinLength() - 1))];
}

eng::Color PropMaterials::GetSkinMaterial(int index) const { return GetMatByIndex(index); }

// Shade scales the colour channels but leaves alpha alone.
void PropMaterials::Paint(const eng::Color& c) {
  for (auto& [r, shade] : cloth)
    if (r) r->color = eng::Color(c.r * shade, c.g * shade, c.b * shade, c.a);
}

void PropMaterials::Show(bool on) {
  gameObject()->SetActive(on);
  for (eng::GameObject* g : parts)
    if (g) g->SetActive(on);
}

}  // namespace tt
