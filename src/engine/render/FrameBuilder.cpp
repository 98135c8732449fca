#include "engine/render/FrameBuilder.h"

#include "engine/core/CastMemo.h"
#include "engine/core/World.h"
#include "engine/render/Renderable.h"
#include "engine/ui/UISystem.h"

namespace eng {
namespace {
void CollectTree(GameObject* g, FrameData& frame, CastMemo<Renderable>& asRenderable) {
  if (!g->activeSelf() || g->destroyed()) return;
  for (auto& c : g->components()) {
    if (!c->enabled()) continue;
    if (Renderable* r = asRenderable(c.get())) r->Collect(frame);
  }
  for (Transform* t : g->transform.children()) CollectTree(t->gameObject(), frame, asRenderable);
}
}  // namespace

void FrameBuilder::Build(World& world, FrameData& frame, int w, int h) {
  frame.Clear();
  static uint64_t passes = 0;
  frame.pass = ++passes;
  // Cameras read the target size from here to get their aspect.
  frame.screenUI.targetW = w;
  frame.screenUI.targetH = h;
  static CastMemo<Renderable> asRenderable;  // frames are built on the main thread
  for (GameObject* root : world.roots()) CollectTree(root, frame, asRenderable);
  if (UISystem* ui = world.GetSystem<UISystem>()) ui->Collect(frame, w, h);
}

}  // namespace eng
