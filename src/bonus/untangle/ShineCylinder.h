#pragma once
// A pin of the untangle board: it records whether a rope end holds it, and can switch between an
// unlit and a lit colour (pins start unlit and stay so in this game).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class MeshRenderer;
}

namespace tt {

class ShineCylinder : public eng::Component {
 public:
  eng::Color mats[2] = {eng::Color::Hex(0xB0B8C4), eng::Color::Hex(0xFFE066)};  // 0 unlit, 1 lit
  eng::MeshRenderer* rend = nullptr;
  bool attached = false;  // a rope end holds this pin

  void Start() override { Shine(false); }
  void Shine(bool on);
};

}  // namespace tt
