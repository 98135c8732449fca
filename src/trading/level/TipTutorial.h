#pragma once
// The level-1 tip over the first chart: presses are ignored while it shows, and after 2.5 s the
// chart resumes.
#include "engine/core/Component.h"

namespace tt {

class Window_Graph;

class TipTutorial : public eng::Component {
 public:
  float timer = 2.5f;
  Window_Graph* graph = nullptr;

  void TutorialFinished();

  void Start() override;
  void Update() override;
};

}  // namespace tt
