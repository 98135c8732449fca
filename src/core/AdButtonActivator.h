#pragma once
// Keeps a rewarded-video button in step with the ad layer: clickable only while a video is
// available (checked every half second), and its video badge shown once one has been.
#include "engine/core/Component.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace tt {

class AdButtonActivator : public eng::Component {
 public:
  eng::Button* button = nullptr;            // taken from this object before the first frame
  float checkTimer = 1;                     // so the first check runs on the first frame
  eng::GameObject* loadingImage = nullptr;  // optional: shown while no video is available
  eng::GameObject* rvImage = nullptr;       // shown once a video is available

  void Start() override;
  void Update() override;
};

}  // namespace tt
