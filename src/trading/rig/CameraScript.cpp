/*
 * Moves a camera between fixed viewpoints by tweening its transform and field of view. Start picks
 * the settings for the current screen shape. Each gameplay move then describes its target as a
 * View and hands it to Play, which replaces the previous sequence with a new one and may end it
 * with a callback that reports to UIManager. The moves for other scenes start tweens of their own,
 * which Play neither tracks nor stops.
 */
#include "trading/rig/CameraScript.h"

#include <algorithm>

#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISystem.h"

namespace tt {

using eng::Ease;
using eng::Tweens::Move;
using eng::Tweens::Rotate;

namespace {
constexpr float kMoveTime = 1;
constexpr float kFovTime = 0.5f;

eng::Tween FovTo(eng::Camera* cam, float fov, float duration) {
  return eng::Tweens::To(
      cam->gameObject(), [cam] { return cam->fieldOfView; }, [cam](float v) { cam->fieldOfView = v; }, fov,
      duration);
}
}  // namespace

template <class T>
T CameraScript::Pick(const std::vector<T>& table, int32_t index, T fallback) {
  // This check has to come first, because size() - 1 on an empty table would wrap to a huge
  // number. With three entries, index -1 gives entry 0 and index 5 gives entry 2.
  if (table.empty()) return fallback;
  if (index < 0) index = 0;
  return table[std::min<size_t>(static_cast<size_t>(index), table.size() - 1)];
}

void CameraScript::Start() {
  cam = gameObject()->GetComponent<eng::Camera>();
  // Scenes without machine views keep the camera as it was set up.
  if (fovIndexes.empty() || !cam) return;
  // The shape must be known before the picks below. Each pick falls back to the camera's present
  // value, so an empty table leaves that setting alone.
  if (UIManager::instance) aspectindex = UIManager::instance->aspectIndex;
  cam->nearClip = Pick(nearClip, aspectindex, cam->nearClip);
  cam->fieldOfView = Pick(fovOriginal, aspectindex, cam->fieldOfView);
  cam->fitAspect = Pick(fitAspects, aspectindex, cam->fitAspect);
}

void CameraScript::OnDestroy() { KillTweens(); }

void CameraScript::FrameFigure(bool machineView) {
  if (!hideInWideMachineViews) return;
  bool wide = false;
  if (auto* ui = world().GetSystem<eng::UISystem>()) wide = ui->screenWidth() > ui->screenHeight();
  // Play calls this for every gameplay move, so the first one that is not a machine view brings
  // the object back.
  hideInWideMachineViews->SetActive(!(machineView && wide));
}

void CameraScript::Play(const View& m) {
  FrameFigure(m.machineView);
  // Without this the old and the new sequence would both write the same transform.
  moving_.Kill();
  moving_ = eng::Tweens::NewSequence(gameObject());
  eng::Sequence& s = moving_;
  // The move fills the sequence from 0 to 1 s, and the inserts overlay it at absolute times. For
  // the bid view the field of view runs from 0 to 0.5 s and the rotation from 0.25 to 1 s.
  s.Append(Move(transform(), m.position, kMoveTime).SetEase(Ease::InOutSine));
  if (m.setFov && cam) s.Insert(0, FovTo(cam, m.fov, kFovTime));
  s.Insert(m.rotateAt, Rotate(transform(), m.euler, m.rotateFor).SetEase(Ease::InOutSine));
  // Appended, so it runs once the whole second is over. The pointer is copied because the callers
  // pass a temporary View that is gone by then.
  if (m.done) s.AppendCallback([this, done = m.done] { (this->*done)(); });
}

void CameraScript::MoveToScreenPosition() {
  // The 60 is reached only with an empty table and no camera, and then Play skips the field of
  // view tween anyway.
  const float fov = Pick(fovIndexes, aspectindex, cam ? cam->fieldOfView : 60.f);
  Play({Pick(bidPositions, aspectindex, transform().position()) + machineOffset, true, fov, kMachineEuler,
        0.25f, 0.75f, &CameraScript::CameraMoveFinished, true});
}

void CameraScript::MoveToTradePosition() {
  const float fov = Pick(fovIndexes, aspectindex, cam ? cam->fieldOfView : 60.f);
  Play({Pick(tradePositions, aspectindex, transform().position()) + machineOffset, true, fov, kMachineEuler,
        0, 1, &CameraScript::TradeScreenReady, true});
}

void CameraScript::MoveToExchangePosition() {
  Play({kExchangePosition, true, fovATM, kExchangeEuler, 0.5f, 0.5f, &CameraScript::CameraMoveFinished});
}

void CameraScript::MoveToEndGamePosition() {
  // The 0 is never applied because setFov is false. The rotation finishes after half a second,
  // while the position takes the full one.
  Play({kEndGamePosition, false, 0, kEndGameEuler, 0, 0.5f, nullptr});
}

void CameraScript::MoveToMachineUpgradePosition() {
  Play({kUpgradePosition, false, 0, kUpgradeEuler, 0, 1, nullptr});
}

void CameraScript::MoveToStartPosition() { Play({startPosition, false, 0, startEuler, 0, 1, nullptr}); }

void CameraScript::TradeScreenReady() {
  if (UIManager::instance) UIManager::instance->TradeScreenReady();
  CameraMoveFinished();
}

void CameraScript::CameraMoveFinished() {
  if (UIManager::instance) UIManager::instance->CameraMoved();
}

void CameraScript::GoToPlane(const eng::Vec3& position) {
  Move(transform(), position, 0.5f).SetEase(Ease::OutBack);
}

void CameraScript::GoToCar(const eng::Transform& target) {
  Move(transform(), target.position(), 0.5f).SetEase(Ease::OutBack);
  Rotate(transform(), target.eulerAngles(), 0.5f);
}

void CameraScript::GoToBuilding(const eng::Transform& target, float duration) {
  Move(transform(), target.position(), duration).SetEase(Ease::InOutSine);
  Rotate(transform(), target.eulerAngles(), duration).SetEase(Ease::InOutSine);
}

void CameraScript::RotateToCodeScreen() { Rotate(transform(), kCodeScreenEuler, 1).SetEase(Ease::InOutSine); }

void CameraScript::RotateToDoor() { Rotate(transform(), kDoorEuler, 0.5f).SetEase(Ease::InOutSine); }

void CameraScript::ZoomToScreen() {
  // Looks the camera up itself, so the zoom does not depend on Start having run.
  if (!cam) cam = gameObject()->GetComponent<eng::Camera>();
  if (cam) FovTo(cam, kZoomFov, 1);
}

void CameraScript::KillTweens() {
  if (auto* tweens = world().GetSystem<eng::TweenManager>()) tweens->KillAll();
}

}  // namespace tt
