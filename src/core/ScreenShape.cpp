/*
 * Swaps layout roots when the window's proportions change. Update works out the shape class each
 * frame and passes it to SwitchTo, which acts only when it differs from current: Mirror copies the
 * old tree's state, the roots trade places, and UIManager gets the new widgets. Start has to set
 * current before that, as it names the root to copy from.
 */
#include "core/ScreenShape.h"

#include <algorithm>

#include "core/Loader.h"
#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace tt {
namespace {

template <class T, class Fn>
void Copy(const eng::GameObject& from, eng::GameObject& to, Fn fn) {
  const T* a = from.GetComponent<T>();
  T* b = to.GetComponent<T>();
  if (a && b) fn(*a, *b);
}

}  // namespace

// Walks both trees together; a child without a partner is skipped with everything under it. A
// component's state is copied only where both objects have that component.
void ScreenShapeWatcher::Mirror(const eng::GameObject& from, eng::GameObject& to) {
  to.SetActive(from.activeSelf());
  Copy<eng::Text>(from, to, [](const eng::Text& a, eng::Text& b) {
    b.text = a.text;
    b.color = a.color;
  });
  Copy<eng::Image>(from, to, [](const eng::Image& a, eng::Image& b) {
    b.color = a.color;
    b.fillAmount = a.fillAmount;
  });
  Copy<eng::Button>(from, to, [](const eng::Button& a, eng::Button& b) { b.interactable = a.interactable; });
  Copy<eng::CanvasGroup>(from, to, [](const eng::CanvasGroup& a, eng::CanvasGroup& b) {
    b.alpha = a.alpha;
    b.interactable = a.interactable;
  });
  const auto& theirs = to.transform.children();
  size_t hint = 0;
  for (const eng::Transform* child : from.transform.children()) {
    const eng::GameObject* src = child->gameObject();
    // Usually the same position; a name search covers a layout with a widget more or less.
    eng::GameObject* dst = nullptr;
    if (hint < theirs.size() && theirs[hint]->gameObject()->name == src->name) {
      dst = theirs[hint]->gameObject();
    } else {
      // With [A, B, C] against [A, C], B finds no partner, and C, past the end by position, is
      // found by name. Among equal names the search takes the first.
      auto it = std::find_if(theirs.begin(), theirs.end(),
                             [src](const eng::Transform* t) { return t->gameObject()->name == src->name; });
      if (it != theirs.end()) dst = (*it)->gameObject();
    }
    ++hint;
    if (dst) Mirror(*src, *dst);
  }
}

void ScreenShapeWatcher::SwitchTo(int shape) {
  shape = std::clamp(shape, 0, 2);
  if (shape == current) return;
  eng::GameObject* from = layouts[static_cast<size_t>(current)].root;
  eng::GameObject* to = layouts[static_cast<size_t>(shape)].root;
  // current stays as it was, so the switch is tried again on the next Update.
  if (!from || !to) return;
  Mirror(*from, *to);
  // Mirror also copies the root's own active flag, so both roots get their final flags after it.
  from->SetActive(false);
  to->SetActive(true);
  current = shape;
  if (UIManager* um = UIManager::instance) {
    um->ui = layouts[static_cast<size_t>(shape)];
    um->SetAspectIndex(shape);
  }
  eng::Log::Info("layout {} after a resize", shape);
}

void ScreenShapeWatcher::Start() {
  if (UIManager::instance) current = std::clamp(UIManager::instance->aspectIndex, 0, 2);
}

void ScreenShapeWatcher::Update() {
  const auto* ui = world().GetSystem<eng::UISystem>();
  if (ui) SwitchTo(Loader::AspectClass(ui->screenWidth(), ui->screenHeight()));
}

}  // namespace tt
