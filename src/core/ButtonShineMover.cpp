/*
 * Starts an endless linear tween whenever the object is enabled and kills it when disabled, so no
 * sweep outlives its showing.
 */
#include "core/ButtonShineMover.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace tt {

void ButtonShineMover::OnEnable() {
  eng::GameObject* g = gameObject();
  if (auto* rt = g->GetComponent<eng::RectTransform>()) {
    // Widgets are laid out by their RectTransform, not by Transform::localPosition.
    eng::Rect rect;
    eng::Affine2 toCanvas;
    eng::RectTransform::ResolveObject(g, rect, toCanvas);
    // The end mixes canvas X with an anchored X: a pivot at 300 with moveAmount 200 ends at
    // anchored X 500, even if the sweep starts from 0.
    const float end = toCanvas.Apply({0.f, 0.f}).x + moveAmount;
    myTween = eng::Tweens::To(
        g, [rt] { return rt->anchoredPosition.x; }, [rt](float x) { rt->anchoredPosition.x = x; }, end,
        duration);
  } else {
    myTween = eng::Tweens::LocalMoveX(transform(), transform().position().x + moveAmount, duration);
  }
  myTween.SetEase(eng::Ease::Linear).SetDelay(kStartDelay).SetLoops(-1, eng::LoopType::Restart);
}

void ButtonShineMover::OnDisable() { myTween.Kill(); }

}  // namespace tt
