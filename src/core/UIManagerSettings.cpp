// The settings window, the rating window and the review requests.
#include <memory>

#include "core/GamePrefs.h"
#include "core/HapticsManager.h"
#include "core/Phrases.h"
#include "core/SoundManager.h"
#include "core/Theme.h"
#include "core/UIManager.h"
#include "core/UIManagerParts.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/Services.h"

namespace tt {
using uim::Show;
namespace {
std::string VibrationLabel(bool on) {
  return on ? Phrase("VibrationOn", "Vibration On") : Phrase("VibrationOff", "Vibration Off");
}

// A switch's label says its state; the button greys out and its knob slides left when off.
void ShowSwitch(eng::Text* label, bool on, const std::string& onText, const std::string& offText) {
  if (!label) return;
  label->text = on ? onText : offText;
  eng::GameObject* button = label->gameObject()->parent();
  if (!button) return;
  if (auto* face = button->GetComponent<eng::Image>()) {
    face->color = on ? theme::kSecondary : theme::kSwitchOff;
    face->edge.color = theme::Darker(face->color);
  }
  eng::GameObject* track = button->FindChild("SwitchTrack");
  if (auto* img = track ? track->GetComponent<eng::Image>() : nullptr) img->color = on ? theme::kGain : theme::kSwitchTrackOff;
  eng::GameObject* knob = track ? track->FindChild("SwitchKnob") : nullptr;
  if (auto* rt = knob ? knob->GetComponent<eng::RectTransform>() : nullptr) {
    // Right end when on, left end when off.
    rt->anchorMin = rt->anchorMax = eng::Vec2(on ? 1.f : 0.f, 0.5f);
    rt->pivot = rt->anchorMin;
    rt->anchoredPosition = eng::Vec2(on ? -6.f : 6.f, 0.f);
  }
}

void ShowVibrationSwitch(const CoreWidgets& ui, const HapticsManager* haptics) {
  const bool on = haptics && haptics->GetHapticsActive();
  ShowSwitch(ui.hapticSettingText, on, VibrationLabel(true), VibrationLabel(false));
}

void ShowSoundSwitches(const CoreWidgets& ui) {
  const SoundManager* sound = SoundManager::instance;
  ShowSwitch(ui.musicSettingText, sound && sound->GetMusicActive(), Phrase("MusicOn", "Music On"),
             Phrase("MusicOff", "Music Off"));
  ShowSwitch(ui.effectsSettingText, sound && sound->GetEffectsActive(), Phrase("SoundEffectsOn", "Sound Effects On"),
             Phrase("SoundEffectsOff", "Sound Effects Off"));
}
}  // namespace

void UIManager::OpenSettings() {
  Show(ui.settingObject, true);
  popUpOn = true;
  SetDataSettingsButton();
  ShowSoundSwitches(ui);
  ShowVibrationSwitch(ui, haptics);
}

void UIManager::CloseSettings() {
  if (haptics) haptics->HapticButtonClick();
  Show(ui.settingObject, false);
  Show(ui.privacyPanel, false);
  popUpOn = false;
}

void UIManager::ToggleHaptics() {
  if (!haptics) return;
  haptics->ToggleHapticsActive();
  ShowVibrationSwitch(ui, haptics);
  haptics->HapticButtonClick();  // felt only when vibration was just switched on
}

void UIManager::ToggleMusic() {
  if (!SoundManager::instance) return;
  SoundManager::instance->ToggleMusicActive();
  ShowSoundSwitches(ui);
  if (haptics) haptics->HapticButtonClick();
}

void UIManager::ToggleEffects() {
  if (!SoundManager::instance) return;
  SoundManager::instance->ToggleEffectsActive();
  ShowSoundSwitches(ui);
  if (haptics) haptics->HapticButtonClick();
}

void UIManager::SetDataSettingsButton() {
  Show(ui.dataSettingsButton, Services::publisher().TrackingAuthorizationRequired());
}

void UIManager::DataSettingsClickHandler() { Services::publisher().RequestTrackingAuthorization(); }

void UIManager::OpenPrivacySettings() { Services::publisher().OpenPrivacySettings(); }

void UIManager::Privacy() {
  const std::string url = Services::publisher().PrivacyPolicyUrl();
  const bool opened = !url.empty() && Services::browser().OpenUrl(url);
  if (!opened) eng::Log::Warn("privacy page could not be opened");
  // Either way the player learns what happened.
  if (ui.toastText)
    ui.toastText->text = opened ? Phrase("OpeningPrivacy", "Opening the privacy policy in your browser...")
                                : Phrase("NoBrowser", "No browser could open the privacy policy.");
  Show(ui.toast, true);
  CancelInvoke("HideToast");
  Invoke("HideToast", 2.5f, [this] { Show(ui.toast, false); });
}

void UIManager::StarCount(int stars) {
  if (ui.rateButton) ui.rateButton->interactable = true;
  starCount = stars;
  for (int i = 0; i < 5; ++i)
    if (eng::Image* s = ui.starsLit[static_cast<size_t>(i)]) s->gameObject()->SetActive(i < stars);
}

void UIManager::RateButton() {
  Services::review().RequestReviewFlow([this](bool ok, ReviewTicket ticket) {
    if (!ok) {
      eng::Log::Info("Tarn: Review Load Failed");
      return;
    }
    playReviewInfo = ticket.id;
    hasReviewTicket = true;
    androidReviewReady = true;
    Services::review().LaunchReviewFlow(ticket, [] {});
    eng::Log::Info("Tarn: Review Load Succeeded");
  });
}

eng::Routine UIManager::LaunchReviewAtLevel3() {
  // Shared: the service may finish after this routine was stopped by a scene change.
  auto done = std::make_shared<bool>(false);
  Services::review().LaunchReviewFlow(ReviewTicket{playReviewInfo}, [done] { *done = true; });
  // The launch completes in its own time; wait for it over as many frames as it takes.
  bool* finished = done.get();
  co_await eng::WaitUntil([finished] { return *finished; });
  playReviewInfo.clear();
  hasReviewTicket = false;
}

void UIManager::ShowReviewPopup() {
  Show(ui.ratingWindow, true);
  popUpOn = true;
  StarCount(0);
  if (ui.rateButton) ui.rateButton->interactable = false;  // a star must be chosen first
  RateButton();
}

void UIManager::ShowAndroidReview() {
  if (!androidReviewReady) return;
  eng::Log::Info("Tarn: Launching Review: {}", playReviewInfo);
  Services::review().LaunchReviewFlow(ReviewTicket{playReviewInfo}, [] {});
  Prefs().SetInt("review", 1);
  Prefs().Save();
  popUpOn = false;
  Show(ui.ratingWindow, false);
}

void UIManager::CloseRatingWindow() {
  Show(ui.ratingWindow, false);
  popUpOn = false;
}

}  // namespace tt
