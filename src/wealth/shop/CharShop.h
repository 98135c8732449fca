#pragma once
// The character shop: the figures in a row, browsed and bought like any shop, and a free
// choosing mode (UIManager::ChooseCharacter) in which the first tap picks a figure for nothing,
// locks the arrows and returns home after 1.5 s.
#include <vector>

#include "wealth/shop/ShopScript.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace tt {

class CharShop : public ItemShop {
 public:
  static constexpr float kChosenDelay = 1.5f;
  std::vector<eng::Animator*> charAnimators;   // one per figure, in catalogue order
  std::vector<eng::Button*> nextPrevButtons;   // previous, next
  eng::GameObject* avatarNote = nullptr;       // shown while choosing

  // Choosing: free, and home after 1.5 s. Otherwise the standard select or buy. Either way the
  // figure on show jumps for joy.
  void Buy() override;
  // Everything says "Select" while choosing; otherwise the standard price, or "Select" when owned.
  void UpdateTexts() override;

 protected:
  void Opening() override;
  // The camera to the figure, and its name on the card.
  void ShowCurrent() override;

 private:
  bool Choosing() const;
  bool chosen_ = false;  // the free pick is made: a second tap does nothing
};

}  // namespace tt
