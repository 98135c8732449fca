/*
 * Turns local poses into world ones by walking up the parent chain, and world poses back into
 * local ones through the parent's inverse. The public local position, rotation and scale are the
 * source of everything else. Plain getters recompute on each call, while PassMatrix keeps a copy
 * that it checks against its inputs. Parent links and child lists change together, and an object's
 * place in its parent's list is its sibling index.
 */
#include "engine/core/Transform.h"

#include <algorithm>

namespace eng {

// Scale acts first, then rotation, then translation: with scale 2 and position (5,0,0), the
// unrotated point (1,0,0) lands at (7,0,0).
Mat4 Transform::LocalMatrix() const {
  Mat4 m = glm::translate(Mat4(1.f), localPosition) * glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

Mat4 Transform::WorldMatrix() const {
  return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

const Mat4& Transform::PassMatrix(uint64_t pass) const {
  if (pass != 0 && passId_ == pass) return passWorld_;
  static uint64_t versions = 0;
  // The parent is refreshed first, so a move higher up reaches this transform as a changed parent
  // version. Pass 0 skips the early return and checks the whole chain.
  const Mat4* parentWorld = parent_ ? &parent_->PassMatrix(pass) : nullptr;
  const uint64_t parentVersion = parent_ ? parent_->version_ : 0;
  const bool same = passValid_ && madeParent_ == parent_ && madeParentVersion_ == parentVersion &&
                    madePos_ == localPosition && madeRot_ == localRotation && madeScale_ == localScale;
  if (!same) {
    passWorld_ = parentWorld ? *parentWorld * LocalMatrix() : LocalMatrix();
    passValid_ = true;
    madePos_ = localPosition;
    madeRot_ = localRotation;
    madeScale_ = localScale;
    madeParent_ = parent_;
    madeParentVersion_ = parentVersion;
    // Taken only on a rebuild, so an unchanged transform keeps its version and its children can
    // keep their matrices too.
    version_ = ++versions;
  }
  passId_ = pass;
  return passWorld_;
}

Vec3 Transform::position() const {
  return parent_ ? Vec3(parent_->WorldMatrix() * Vec4(localPosition, 1.f)) : localPosition;
}

void Transform::SetPosition(const Vec3& world) {
  localPosition = parent_ ? Vec3(glm::inverse(parent_->WorldMatrix()) * Vec4(world, 1.f)) : world;
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void Transform::SetRotation(const Quat& world) {
  localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
}

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale : localScale; }

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(WorldMatrix() * Vec4(local, 1.f)); }

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return Vec3(glm::inverse(WorldMatrix()) * Vec4(world, 1.f));
}

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
  Vec3 dir = target - position();
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  // Left-handed: right = up x forward.
  Vec3 up = worldUp;
  // A direction parallel to up has a zero cross product, which cannot be normalized, so another
  // axis stands in.
  if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = kForward;
  Vec3 right = glm::normalize(glm::cross(up, dir));
  Vec3 newUp = glm::cross(dir, right);
  glm::mat3 basis(right, newUp, dir);
  SetRotation(glm::quat_cast(basis));
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // The world pose must be read before the link changes, because these getters go through the old
  // parent.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.f);
    // Dividing by the parent's scale undoes it: world scale 6 under a parent of 2 gives 3. An axis
    // where the parent is 0 cannot be undone and takes the world value.
    localScale =
        Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
  }
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // The range is measured after removal: with three siblings, index 9 becomes 2.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 0); }

}  // namespace eng
