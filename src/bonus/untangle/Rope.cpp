#include "bonus/untangle/Rope.h"

#include <cmath>

#include "bonus/untangle/TangleManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene3d/Physics.h"
#include "engine/tween/Tweens.h"

namespace tt {

using eng::Vec3;

Vec3 Rope::end() const { return gameObject()->transform.position(); }

bool Rope::InPlane(Vec3& v) const {
  const Vec3 n = glm::normalize(planeNormal);
  v -= n * glm::dot(v, n);
  return glm::dot(v, v) > 1e-12f;
}

void Rope::Start() {
  PoolRope();
  if (!started_) Restart();
}

void Rope::PoolRope() {
  if (ropePool.size() > 0) return;
  ropePool.Fill(world(), ropePiece, kPoolSize, pieceParent);
  ropePieces.reserve(kPoolSize);
  points.reserve(kPoolSize + 2);
}

void Rope::Restart() {
  PoolRope();
  for (eng::GameObject* g : ropePieces) ropePool.Give(g);
  ropePieces.clear();
  points.clear();
  points.push_back(p0 ? p0->transform.position() : end());
  points.push_back(end());
  index = 0;
  started_ = true;
  RayLogic();
}

void Rope::RayLogic() {
  if (!started_) return;
  const eng::Physics& physics = eng::Physics::Get(world());
  const Vec3 e = end();
  eng::RaycastHit hit;

  // Unwrap: the last anchor goes once the end sees the one before it and nothing fills the corner.
  // Anchor 1 (on the start pin) stays.
  if (index >= 2) {
    const Vec3 to = points[static_cast<size_t>(index) - 1] - e;
    if (!physics.Raycast(e, to, glm::length(to), hit, layerMask) && !ObjectInBetween()) {
      points.erase(points.begin() + index);
      --index;
    }
  }

  // Wrap: a pin between the end and the last anchor becomes a new anchor, just outside its surface.
  const Vec3 to = points[static_cast<size_t>(index)] - e;
  const float reach = glm::length(to) - kRayInset;
  if (reach > 0 && index + 1 < kPoolSize && physics.Raycast(e, to, reach, hit, layerMask)) {
    Vec3 out = hit.point - (hit.gameObject ? hit.gameObject->transform.position() : hit.point);
    InPlane(out);
    ++index;
    points.insert(points.begin() + index, hit.point + out * kPushOut);
    eng::Log::Debug("Insert");
  }
  points.back() = e;
  CreateRope();
}

bool Rope::ObjectInBetween() const {
  if (index < 1) return false;
  const Vec3 e = end();
  const Vec3 a = points[static_cast<size_t>(index) - 1];
  const Vec3 p = points[static_cast<size_t>(index)];
  if (glm::distance(e, p) < 0.01f) return false;
  Vec3 toA = a - e, toP = p - e;
  if (!InPlane(toA) || !InPlane(toP)) return false;
  const Vec3 n = glm::normalize(planeNormal);
  // The corner between the way to the anchor before and the way to the last one, swept in the
  // rope's plane; each ray runs to the straight line between the two anchors.
  const float corner = eng::SignedAngle(toA, toP, n);
  const int steps = static_cast<int>(std::ceil(std::fabs(corner) / kSweepStep));
  if (steps <= 0) return false;
  const Vec3 seg = p - a;
  const eng::Physics& physics = eng::Physics::Get(world());
  eng::RaycastHit hit;
  for (int j = 0; j <= steps; ++j) {
    const Vec3 dir = glm::normalize(eng::RotateAbout(toA, n, corner * static_cast<float>(j) / static_cast<float>(steps)));
    const float den = glm::dot(glm::cross(dir, seg), n);
    float reach = std::fabs(den) > 1e-6f ? glm::dot(glm::cross(a - e, seg), n) / den : glm::length(toA);
    reach -= kRayInset;
    if (reach > 0 && physics.Raycast(e, dir, reach, hit, layerMask)) return true;
  }
  return false;
}

void Rope::Span(eng::GameObject* piece, const Vec3& a, const Vec3& b) const {
  const Vec3 v = b - a;
  piece->transform.SetPosition(a + v * 0.5f);
  // A cylinder looks the same both ways up; turning it less than a half turn keeps the rotation
  // precise for ropes that hang down.
  piece->transform.SetRotation(eng::FromToRotation(eng::kUp, v.y < 0 ? -v : v));
  piece->transform.localScale = {ropeWidth, glm::length(v), thickness};
}

void Rope::CreateRope() {
  while (static_cast<int>(ropePieces.size()) < index) {
    eng::GameObject* g = ropePool.Take();
    if (!g) break;
    ropePieces.push_back(g);
  }
  while (static_cast<int>(ropePieces.size()) > index) {
    ropePool.Give(ropePieces.back());
    ropePieces.pop_back();
  }
  // Anchors never move: only the last piece (to the end) and the one before it (after an
  // anchor came or went) change.
  const size_t c = ropePieces.size();
  if (c >= 1) Span(ropePieces[c - 1], points[c], points[c + 1]);
  if (c >= 2) Span(ropePieces[c - 2], points[c - 1], points[c]);
}

void Rope::Press() {
  if (!tangleManager || !tangleManager->TakesInput()) return;
  holding = true;
  tangleManager->StopSlide(this);
  tangleManager->TutorialOver();
}

void Rope::MoveSphere() {
  auto* input = world().GetSystem<eng::Input>();
  if (!input) return;
  if (input->pressedThisFrame()) {
    pos = end();
    touchOk_ = input->PointerOnPlane(pos, planeNormal, touch0);
  }
  if (!holding) return;
  if (!tangleManager || !tangleManager->TakesInput()) {  // the game ended under the finger
    holding = false;
    if (tangleManager) tangleManager->ReturnEnd(this);
    return;
  }
  if (input->held() && touchOk_) {
    Vec3 at;
    if (input->PointerOnPlane(pos, planeNormal, at)) {
      Vec3 move = (at - touch0) * speed;
      InPlane(move);
      gameObject()->transform.SetPosition(pos + move);
    }
  }
  if (!input->held()) {
    holding = false;
    tangleManager->MoveToClosestPoint(this);
  }
}

}  // namespace tt
