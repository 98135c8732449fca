/*
 * Runs a pointing finger through numbered steps that share one index into the texts and points.
 * StartTutorial shows the step's text and sends the finger off; when the move ends, ScaleFinger
 * starts the pulse. NextTutorial undoes all of that and advances the index, and closing the last
 * step sets off two timed calls that show and then hide the closing text.
 */
#include "trading/cues/TutorialScript.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace tt {
namespace {

void Show(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

eng::GameObject* At(const std::vector<eng::GameObject*>& list, int32_t i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : nullptr;
}

// The anchored position that puts the finger's pivot on the point's pivot, both on a canvas.
bool CanvasTarget(eng::GameObject* finger, eng::GameObject* point, eng::Vec2& out) {
  auto* rt = finger->GetComponent<eng::RectTransform>();
  if (!rt || !finger->parent() || !point->GetComponent<eng::RectTransform>()) return false;
  eng::Rect rect;
  eng::Affine2 fingerMap, pointMap, parentMap, parentInverse;
  eng::RectTransform::ResolveObject(finger, rect, fingerMap);
  eng::RectTransform::ResolveObject(point, rect, pointMap);
  eng::RectTransform::ResolveObject(finger->parent(), rect, parentMap);
  // A parent scaled to zero has no inverse; the caller then falls back to the world-space move.
  if (!parentMap.Invert(parentInverse)) return false;
  // A widget's local origin is its pivot point.
  const eng::Vec2 gap = pointMap.Apply({0.f, 0.f}) - fingerMap.Apply({0.f, 0.f});
  // The gap is in the resolved common space, while anchoredPosition is in the parent's. Under a
  // parent scaled by 2, a gap of 100 becomes a step of 50.
  out = rt->anchoredPosition + parentInverse.ApplyVector(gap);
  return true;
}

}  // namespace

void TutorialScript::StartTutorial() {
  if (index < static_cast<int32_t>(tutorialTexts.size())) Show(At(tutorialTexts, index), true);
  MoveFinger();
}

void TutorialScript::MoveFinger() {
  if (!finger) return;
  Show(finger, true);
  eng::GameObject* point = At(points, index);
  if (!point) return;
  move_.Kill();
  eng::Vec2 anchored;
  if (CanvasTarget(finger, point, anchored)) {
    auto* rt = finger->GetComponent<eng::RectTransform>();
    move_ = eng::Tweens::To(
        finger, [rt] { return rt->anchoredPosition; }, [rt](eng::Vec2 p) { rt->anchoredPosition = p; },
        anchored, kMoveTime);
  } else {
    move_ = eng::Tweens::Move(finger->transform, point->transform.position(), kMoveTime);
  }
  move_.OnComplete([this] { ScaleFinger(); });
}

void TutorialScript::ScaleFinger() {
  if (!finger) return;
  // NextTutorial pauses the pulse rather than killing it, so later steps resume the same endless
  // tween.
  if (scaleTween.IsActive()) {
    scaleTween.Play();
    return;
  }
  scaleTween =
      eng::Tweens::Scale(finger->transform, kPulseScale, kPulseTime).SetLoops(-1, eng::LoopType::Yoyo);
}

void TutorialScript::NextTutorial() {
  if (index >= static_cast<int32_t>(tutorialTexts.size())) return;
  Show(At(tutorialTexts, index), false);
  // A step closed before the finger arrived must not start the pulse later.
  move_.Kill();
  scaleTween.Pause();
  if (finger) {
    finger->transform.localScale = eng::Vec3(1.f);
    Show(finger, false);
  }
  // The test sees the index before the increment: closing step 3 leaves index at 4 and schedules
  // the closing text.
  if (index++ == kLastStep) Invoke("FinishTutorial", 1, [this] { FinishTutorial(); });
}

void TutorialScript::FinishTutorial() {
  Show(At(tutorialTexts, kClosingText), true);
  Invoke("KillTutorial", 1, [this] { KillTutorial(); });
}

void TutorialScript::KillTutorial() { Show(At(tutorialTexts, kClosingText), false); }

}  // namespace tt
