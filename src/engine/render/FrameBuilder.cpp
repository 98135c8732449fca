#include "engine/render/FrameBuilder.h"

#include "engine/core/World.h"
#include "engine/render/Renderable.h"
#include "engine/ui/UISystem.h"

namespace eng {
namespace {
void CollectTree(GameObject* g, FrameData& frame) {
  if (!g->activeSelf() || g->destroyed()) return;
  for (auto& c : g->components()) {
    if (!c->enabled()) continue;
    if (auto* r = dynamic_cast<Renderable*>(c.get())) r->Collect(frame);
  }
  for (Transform* t : g->transform.children()) CollectTree(t->gameObject(), frame);
}
}  // namespace

void FrameBuilder::Build(World& world, FrameData& frame, int w, int h) {
  frame.Clear();
  static uint64_t passes = 0;
  frame.pass = ++passes;
  // Cameras read the target size from here to get their aspect.
  frame.screenUI.targetW = w;
  frame.screenUI.targetH = h;
  for (GameObject* root : world.roots()) CollectTree(root, frame);
  if (UISystem* ui = world.GetSystem<UISystem>()) ui->Collect(frame, w, h);
}

}  // namespace eng
