/*
 * Turns pointer events into two flags, pressed and over, and eases the button's scale from them in
 * every Update. IsInteractable gates presses, clicks and the look alike.
 */
#include "engine/ui/Button.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Button::SetTargetGraphic(Graphic* g) {
  target_ = g;
  // The owner is tracked beside the raw pointer so that targetGraphic can return null once that
  // object is gone. Passing null also counts as set, and turns off the default lookup.
  targetOwner_ = ObjectRef(g ? g->gameObject() : nullptr);
  targetSet_ = true;
}

Graphic* Button::targetGraphic() const {
  if (!targetSet_) return gameObject()->GetComponent<Graphic>();
  return targetOwner_.alive() ? target_ : nullptr;
}

// The walk starts at this object, and one enabled, non-interactable group anywhere up the chain is
// enough to block.
bool Button::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  for (const GameObject* g = gameObject(); g; g = g->parent())
    if (const CanvasGroup* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled() && !cg->interactable)
      return false;
  return true;
}

std::function<void()> Button::onAnyClick;

void Button::Click() {
  if (!IsInteractable()) return;
  if (onAnyClick) onAnyClick();
  // By index: a listener may add listeners; only the ones present now run.
  const size_t n = onClick.size();
  for (size_t i = 0; i < n && i < onClick.size(); ++i) {
    // Copied because a listener may grow or clear onClick, which would destroy the function while
    // it runs.
    auto fn = onClick[i];
    if (fn) fn();
  }
}

void Button::OnPointerDown(const PointerEvent&) {
  pressed_ = IsInteractable();
  over_ = true;
}

void Button::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::OnPointerEnter(const PointerEvent&) { over_ = true; }

void Button::OnPointerExit(const PointerEvent&) { over_ = false; }

void Button::OnDisable() {
  pressed_ = over_ = false;
  scale_ = 1;
  if (auto* rt = gameObject()->GetComponent<RectTransform>()) rt->feedbackScale = 1;
}

void Button::Update() {
  const bool live = IsInteractable();
  const bool down = live && isPressed();
  // Ease towards the look in about a tenth of a second.
  const float k = 1.f - std::exp(-30.f * world().time.unscaledDeltaTime);
  const float goal = down ? pressedScale : 1.f;
  // At 60 frames per second k is about 0.39, so a press goes from 1 to about 0.98 in the first
  // frame.
  scale_ += (goal - scale_) * k;
  if (std::abs(goal - scale_) < 1e-4f) scale_ = goal;
  if (auto* rt = gameObject()->GetComponent<RectTransform>()) rt->feedbackScale = scale_;
  if (Graphic* g = targetGraphic())
    g->SetStateTint(!live ? disabledTint : down ? pressedTint : Color::White());
}

}  // namespace eng
