#pragma once
// The first character choice: one tap on one of two figures makes it the first owned
// character, and 1.5 s later the game goes to the trade desk.
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Animator;
}

namespace tt {

class CharacterSelection : public eng::Component {
 public:
  static CharacterSelection* characterSelection;
  static constexpr int kCatalogueSize = 11;

  eng::Animator* animManNew = nullptr;
  // The two figures on the stage: the one not chosen steps back as the other is picked.
  eng::GameObject* woman = nullptr;
  eng::GameObject* man = nullptr;
  eng::Animator* animWomanNew = nullptr;
  std::string boughtItems;
  bool selected = false;

  // -1: the woman (catalogue position 0); 1: the man (position 1); anything else only blocks
  // further taps.
  void Click(int i);
  void SetBoughtItem(int index);
  void GoBack();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace tt
