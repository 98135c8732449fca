#pragma once
// A car that rolls out of its space as the scene opens: 3 m along the world's -z axis in 1 s,
// slowly at first.
#include "engine/core/Component.h"

namespace tt {

class CarLeaveParking : public eng::Component {
 public:
  static constexpr float kDistance = 3.f, kSeconds = 1.f;
  void Start() override;
};

}  // namespace tt
