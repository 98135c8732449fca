/*
 * Assembles models from child objects and measures the result. Part builds on Group for parenting,
 * position and rotation, then adds scale and a renderer; WorldBounds collects the renderers under
 * a root and merges their transformed box corners.
 */
#include "engine/scene3d/ModelKit.h"

#include <vector>

#include "engine/scene3d/MeshRenderer.h"

namespace eng {

GameObject* ModelKit::Part(World& w, const std::string& name, GameObject* parent, MeshPtr mesh, Color c,
                           Vec3 pos, Vec3 scale, Vec3 euler) {
  GameObject* g = Group(w, name, parent, pos, euler);
  g->transform.localScale = scale;
  g->AddComponent<MeshRenderer>(std::move(mesh), c);
  return g;
}

GameObject* ModelKit::Group(World& w, const std::string& name, GameObject* parent, Vec3 pos, Vec3 euler) {
  GameObject* g = w.Create(name, parent);
  g->transform.localPosition = pos;
  g->transform.SetLocalEulerAngles(euler);
  return g;
}

Bounds3 ModelKit::WorldBounds(const GameObject* root) {
  Bounds3 b;
  if (!root) return b;
  std::vector<MeshRenderer*> meshes;
  root->GetComponentsInChildren(meshes);
  for (const MeshRenderer* r : meshes) {
    if (!r->mesh) continue;
    const Mat4 m = r->gameObject()->transform.WorldMatrix();
    const Vec3 lo = r->mesh->boundsMin, hi = r->mesh->boundsMax;
    // Bits 0, 1 and 2 choose hi or lo for x, y and z, so corner 5 is (hi.x, lo.y, hi.z). Rotation
    // can make any corner the outermost, hence all eight.
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 p(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
      const Vec3 wp = Vec3(m * Vec4(p, 1.f));
      if (b.empty) {
        b.min = b.max = wp;
        b.empty = false;
      } else {
        b.min = glm::min(b.min, wp);
        b.max = glm::max(b.max, wp);
      }
    }
  }
  return b;
}

}  // namespace eng
