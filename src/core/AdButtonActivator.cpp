/*
 * Polls the ad manager's readiness instead of listening for changes. Start swaps the badge for the
 * loading image when no video is ready, and Update swaps them back.
 */
#include "core/AdButtonActivator.h"

#include "core/AdManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace tt {
namespace {
bool VideoReady() { return AdManager::instance && AdManager::instance->CheckReadiness(); }
}  // namespace

void AdButtonActivator::Start() {
  if (loadingImage && !VideoReady()) {
    loadingImage->SetActive(true);
    if (rvImage) rvImage->SetActive(false);
  }
  button = gameObject()->GetComponent<eng::Button>();
}

void AdButtonActivator::Update() {
  checkTimer += eng::Time::deltaTime();
  if (checkTimer <= 0.5f) return;
  const bool ready = VideoReady();
  if (button) button->interactable = ready;
  checkTimer = 0;
  // This swap goes one way: if the video is lost later, only interactable changes.
  if (loadingImage && ready) {
    loadingImage->SetActive(false);
    if (rvImage) rvImage->SetActive(true);
  }
}

}  // namespace tt
