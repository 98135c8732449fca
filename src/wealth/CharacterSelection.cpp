/*
 * Turns one tap into a saved character choice and then leaves for the gameplay scene. Click plays
 * the reaction and calls SetBoughtItem, which writes the preferences and schedules GoBack. Awake
 * has to load boughtItems first, so that marks already stored survive the rewrite.
 */
#include "wealth/CharacterSelection.h"

#include "engine/tween/Tweens.h"

#include "core/GamePrefs.h"
#include "core/HapticsManager.h"
#include "core/UIManager.h"
#include "engine/scene3d/Animator.h"

namespace tt {

CharacterSelection* CharacterSelection::characterSelection = nullptr;

void CharacterSelection::Awake() {
  characterSelection = this;
  boughtItems = Prefs().GetString("char", std::string(kCatalogueSize, '0'));
  if (UIManager::instance) UIManager::instance->TurnUIOff();
}

void CharacterSelection::OnDestroy() {
  // A newer instance may have taken the pointer over, and it must stay registered.
  if (characterSelection == this) characterSelection = nullptr;
}

void CharacterSelection::Click(int i) {
  if (selected) return;
  if (HapticsManager::instance) HapticsManager::instance->HapticButtonClick();
  // Nothing here resets this, so a second tap can neither mark another character nor schedule a
  // second GoBack.
  selected = true;
  // The choice gets its moment: the chosen figure cheers, the other steps back.
  if (eng::GameObject* other = i == -1 ? man : i == 1 ? woman : nullptr)
    eng::Tweens::Move(other->transform, other->transform.position() + eng::Vec3(0, 0, 0.9f), 0.6f)
        .SetEase(eng::Ease::OutQuad);
  if (i == -1) {
    SetBoughtItem(0);
    if (animWomanNew) animWomanNew->SetTrigger("Excited");
  } else if (i == 1) {
    if (animManNew) animManNew->SetTrigger("Excited");
    SetBoughtItem(1);
  }
}

void CharacterSelection::SetBoughtItem(int index) {
  // A string shortened by hand (or by an old version) is padded, never indexed past its end.
  if (boughtItems.size() < static_cast<size_t>(kCatalogueSize)) boughtItems.resize(kCatalogueSize, '0');
  // The index must lie between 0 and kCatalogueSize - 1. On a fresh string, 1 gives "01000000000".
  boughtItems[static_cast<size_t>(index)] = '1';
  eng::PrefStore& p = Prefs();
  p.SetString("char", boughtItems);
  p.SetInt("charselected", index);
  p.SetInt("firstrun", 1);
  p.Save();
  Invoke("GoBack", 1.5f, [this] { GoBack(); });
}

void CharacterSelection::GoBack() {
  if (HapticsManager::instance) HapticsManager::instance->HapticButtonClick();
  if (UIManager::instance) UIManager::instance->LoadGamePlay();
}

}  // namespace tt
