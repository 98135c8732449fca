/*
 * Tints a pin's mesh, when it has one, lit or unlit.
 */
#include "bonus/untangle/ShineCylinder.h"

#include "engine/scene3d/MeshRenderer.h"

namespace tt {

void ShineCylinder::Shine(bool on) {
  if (rend) rend->color = mats[on ? 1 : 0];
}

}  // namespace tt
