#pragma once
// The style view of a figure: pick a kind of piece (hair, shirt, jacket, hat, glasses, tie,
// shoes, or the skin tone), step through its styles and colours. Every kind steps the same way:
// the style wraps around the figure's pieces of that kind, the colour wraps around the piece's
// options. Each change is kept in the figure's stored outfit at once.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "wealth/characters/Outfit.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace tt {

class PropMaterials;

class CharCustomizer : public eng::Component {
 public:
  using ItemType = Outfit::Type;
  // One figure built as a wardrobe, its pieces by kind (hairs, shirts, jackets ...) in style order.
  struct Char {
    std::string name;
    eng::GameObject* avatar = nullptr;
    std::array<std::vector<PropMaterials*>, Outfit::kTypes> pieces;
    PropMaterials* skin = nullptr;
    // Reads the pieces of a figure built by CharacterFigure::Dress(..., wardrobe = true).
    static Char Of(eng::GameObject* avatar);
  };

  std::vector<Char> chars;                  // by catalogue position; an empty avatar is not styled
  std::vector<eng::Image*> buttons;         // category button faces, by ItemType (null: no button)
  eng::GameObject* skinSelector = nullptr;  // shown for Char
  eng::GameObject* hairColorSelector = nullptr;  // shown for Hair
  eng::GameObject* colorSelector = nullptr;      // shown for the other kinds
  ItemType selectedType = Outfit::Hair;
  int charIndex = 0;
  Outfit outfit;                    // what the figure on show wears now
  std::function<void()> onChanged;  // after every change (the view refreshes its labels)

  void Start() override { selectedType = Outfit::Hair; }
  // Styles the figure at catalogue position `index` from its stored outfit.
  void Open(int index);
  void SelectButton(int index);
  void ChangeHairColor(int index);
  void NextPrevStyle(int i);
  void NextPrevColor(int i);
  // The shirt's colour.
  void ChangeTColor(int index);
  // The skin tone.
  void ChangeSkin(int index);
  // A swatch of the selected kind.
  void ChangeColor(int index);

  // The pieces of a kind on the current figure (empty when none).
  const std::vector<PropMaterials*>& Pieces(ItemType t) const;
  // The kind has something to change on the current figure.
  bool Styleable(ItemType t) const;

 private:
  Char* Current();
  // Steps the style of `t` by `i` (0 re-applies it) and paints it.
  void Step(ItemType t, int i);
  void Changed();
};

}  // namespace tt
