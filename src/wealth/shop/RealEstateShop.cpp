/*
 * Shows a catalogue as lots in a city, with an opening made of timed steps instead of the standard
 * one: the UI is hidden, StartCamera begins the flight, and ShowUI brings the buttons back. A
 * purchase is charged and stored by ItemShop::Buy, after which ActivateLots redraws the lots from
 * the ownership string. Leaving cancels the steps still waiting.
 */
#include "wealth/shop/RealEstateShop.h"

#include "core/GamePrefs.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/ParticleSystem.h"
#include "wealth/shop/Ownership.h"
#include "wealth/shop/ShopCamera.h"

namespace tt {

void RealEstateShop::SetDefaultString() {
  boughtItems = Prefs().GetString(MY_KEY, ownership::Fresh(items.size(), false));
}

// Calls ShopScript's opening and not ItemShop's, which would move the camera to the lot at once
// and leave nothing for the flight.
void RealEstateShop::Opening() {
  ShopScript::Opening();
  myItemIndex = static_cast<int32_t>(Prefs().GetInt(ownership::SelectionKey(MY_KEY), -1));
  SetDefaultString();
  if (!itemTransforms.empty() && itemTransforms[0] && cameraScript)
    delta = cameraScript->transform().position() - itemTransforms[0]->position();
  currentIndex = myItemIndex < 0 ? 0 : myItemIndex;
  if (currentIndex >= static_cast<int32_t>(itemTransforms.size())) currentIndex = 0;
  for (eng::GameObject* g : uiToBeHidden)
    if (g) g->SetActive(false);
  Invoke("StartCamera", kStartDelay, [this] { StartCamera(); });
  UpdateTexts();
  ActivateLots();
}

void RealEstateShop::StartCamera() {
  if (cameraScript && currentIndex < static_cast<int32_t>(itemTransforms.size()) &&
      itemTransforms[static_cast<size_t>(currentIndex)])
    cameraScript->GoToBuilding(*itemTransforms[static_cast<size_t>(currentIndex)], kFlight);
  // Counted from the start of the flight: the UI returns 3 s into its 3.5 s, which is 4 s after
  // the opening.
  Invoke("ShowUI", kShowUIAfter, [this] { ShowUI(); });
}

void RealEstateShop::ShowUI() {
  for (eng::GameObject* g : uiToBeHidden)
    if (g) g->SetActive(true);
}

// Uses the point's own position and rotation, without delta. Lot 8 takes 0.5 s to reach, lot 9
// takes 2 s.
void RealEstateShop::ShowCurrent() {
  if (cameraScript && currentIndex < static_cast<int32_t>(itemTransforms.size()) &&
      itemTransforms[static_cast<size_t>(currentIndex)])
    cameraScript->GoToBuilding(*itemTransforms[static_cast<size_t>(currentIndex)], MoveTime(currentIndex));
}

void RealEstateShop::ActivateLots() {
  for (size_t p = 0; p < boughtItems.size(); ++p) {
    const bool owned = IsBought(static_cast<int>(p));
    if (p < billboards.size() && billboards[p]) billboards[p]->SetActive(!owned);
    if (p < buildings.size() && buildings[p]) buildings[p]->SetActive(owned);
    // Clearing showSmoke after the burst keeps later calls from playing it again.
    if (showSmoke && static_cast<int32_t>(p) == currentIndex && owned && buildingDust && p < billboards.size() &&
        billboards[p]) {
      buildingDust->transform().localPosition = billboards[p]->transform.position();
      buildingDust->Play();
      showSmoke = false;
    }
  }
}

void RealEstateShop::Buy() {
  const bool wasOwned = IsBought(currentIndex);
  showSmoke = !wasOwned;
  // RentShop::Buy is passed over because it would run the shared ending itself; here that ending
  // must come once, after the lot has changed.
  ItemShop::Buy();
  if (wasOwned || !IsBought(currentIndex)) {  // a selection, or a charge that did not go through
    showSmoke = false;
    return;
  }
  ActivateLots();
  ShopScript::Buy();
}

void RealEstateShop::GoBack() {
  // Nothing of the flight or a pending step may run on into the fade.
  CancelInvoke();
  if (cameraScript) cameraScript->KillTweens();
  RentShop::GoBack();
}

}  // namespace tt
