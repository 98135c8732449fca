#pragma once
// The camera of a shop scene: flies to the item on show.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Transform;
}

namespace tt {

class ShopCamera : public eng::Component {
 public:
  static constexpr float kMoveTime = 0.5f;
  // To `position` in 0.5 s with an out-back ease (the turn stays).
  void GoToPlane(const eng::Vec3& position);
  // To the point's position (out-back) and rotation (the default ease) in 0.5 s.
  void GoToCar(const eng::Transform& point);
  // To the point's position and rotation in `seconds`, in-out sine.
  void GoToBuilding(const eng::Transform& point, float seconds);
  void KillTweens();
};

}  // namespace tt
