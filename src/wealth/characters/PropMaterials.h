#pragma once
// One outfit piece of a figure (a hair style, a shirt, a hat ...): its colour options and the
// meshes it paints. A piece may reach over several joints (a shirt's sleeves hang under the
// arms); those holders are its `parts` and are shown and hidden with it.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class MeshRenderer;
}  // namespace eng

namespace tt {

class PropMaterials : public eng::Component {
 public:
  std::string title;
  std::vector<eng::Color> materialOptions;  // the colour options; 0 is the character's own
  std::vector<eng::Color> clothMaterial;    // cloth variations of the same colour (none yet)
  int type = 0;                             // Outfit::Type
  int style = 0;
  std::vector<eng::GameObject*> parts;                    // holders under other joints
  std::vector<std::pair<eng::MeshRenderer*, float>> cloth;  // painted meshes and their shade

  // Option `index`, clamped into the list (white when there are none).
  eng::Color GetMatByIndex(int index) const;
  // The same for skin tones: a stored or stepped index never reads past the list.
  eng::Color GetSkinMaterial(int index) const;
  int GetSkinLength() const { return static_cast<int>(materialOptions.size()); }
  int GetVariationLength() const { return static_cast<int>(clothMaterial.size()); }
  const std::string& GetTitle() const { return title; }

  // Paints every cloth mesh with `c` times its shade.
  void Paint(const eng::Color& c);
  // Shows or hides the piece with its parts.
  void Show(bool on);
};

}  // namespace tt
