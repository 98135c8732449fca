#pragma once
// Position, rotation and scale of a scene object relative to its parent.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vec3 localPosition{0.f};
  Quat localRotation{1.f, 0.f, 0.f, 0.f};
  Vec3 localScale{1.f};

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  // Reparents; with worldPositionStays the world pose is kept, otherwise the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  Mat4 LocalMatrix() const;
  Mat4 WorldMatrix() const;
  // The world matrix as of a collection pass (FrameData::pass): computed once per pass and
  // transform, so a frame's draws do not walk every parent chain again, and only where this
  // transform's local pose or a parent's world matrix changed since the last pass. Nothing may
  // move during a pass.
  const Mat4& PassMatrix(uint64_t pass) const;
  Vec3 position() const;
  void SetPosition(const Vec3& world);
  Quat rotation() const;
  void SetRotation(const Quat& world);
  Vec3 eulerAngles() const { return ToEulerDeg(rotation()); }
  void SetEulerAngles(const Vec3& deg) { SetRotation(EulerDeg(deg)); }
  Vec3 localEulerAngles() const { return ToEulerDeg(localRotation); }
  void SetLocalEulerAngles(const Vec3& deg) { localRotation = EulerDeg(deg); }
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
  // Turns +z towards the target point, keeping worldUp up.
  void LookAt(const Vec3& target, const Vec3& worldUp = kUp);

 private:
  friend class GameObject;
  friend class World;
  void DetachFromParent();
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable uint64_t passId_ = 0;
  mutable Mat4 passWorld_{1.f};
  // What passWorld_ was made from: the local pose, the parent and its world matrix's version.
  // Versions come from one counter, so they never repeat across transforms.
  mutable bool passValid_ = false;
  mutable Vec3 madePos_{0.f}, madeScale_{1.f};
  mutable Quat madeRot_{1.f, 0.f, 0.f, 0.f};
  mutable const Transform* madeParent_ = nullptr;
  mutable uint64_t madeParentVersion_ = 0, version_ = 0;
};

}  // namespace eng
