// The settings window, the rating window and the review requests.
#include <algorithm>
#include <functional>
#include <memory>

#include "core/AbbrevationUtility.h"
#include "core/GamePrefs.h"
#include "core/SaveTransfer.h"
#include "core/TextRelayout.h"
#include "core/Theme.h"
#include "core/TradeLevel.h"
#include "core/HapticsManager.h"
#include "core/Phrases.h"
#include "core/SoundManager.h"
#include "core/Theme.h"
#include "core/UIManager.h"
#include "core/UIManagerParts.h"
#include "engine/core/Log.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/Services.h"

namespace tt {
using uim::Show;
namespace {
std::string VibrationLabel(bool on) {
  return on ? Phrase("VibrationOn", "Vibration On") : Phrase("VibrationOff", "Vibration Off");
}

// Chosen and not chosen, on the white settings card.
constexpr eng::Color kChosen = theme::kSecondary, kNotChosen = eng::Color::Hex(0xE6ECF4);

// A null face is skipped. The label is looked up through the Button on the same object, so a face
// without one still gets its colour and no text is touched.
void MarkChoice(eng::Image* face, bool chosen) {
  if (!face) return;
  face->color = chosen ? kChosen : kNotChosen;
  if (eng::Button* b = face->gameObject()->GetComponent<eng::Button>(); eng::Text* label = b ? eng::ui::LabelOf(b) : nullptr)
    label->color = chosen ? eng::Color::White() : theme::kTextDark;
}

// Turns the stored number into a notation: 1 is Full, 2 is Scientific, and the rest, such as the
// default 0 or a stray 7, falls back to Short.
AbbrevationUtility::Notation NotationOf(int64_t n) {
  return n == 1 ? AbbrevationUtility::Notation::Full
                : n == 2 ? AbbrevationUtility::Notation::Scientific : AbbrevationUtility::Notation::Short;
}

// A switch's label says its state; the button greys out and its knob slides left when off.
void ShowSwitch(eng::Text* label, bool on, const std::string& onText, const std::string& offText) {
  // The label leads to the whole switch: its parent is the button, which carries the face and a
  // SwitchTrack child, which in turn holds the SwitchKnob. A missing part is skipped, so a layout
  // without a track still shows its text and colour.
  if (!label) return;
  label->text = on ? onText : offText;
  eng::GameObject* button = label->gameObject()->parent();
  if (!button) return;
  if (auto* face = button->GetComponent<eng::Image>()) {
    face->color = on ? theme::kSecondary : theme::kSwitchOff;
    // The edge is worked out from the face colour just set, so this has to follow it.
    face->edge.color = theme::Darker(face->color);
  }
  eng::GameObject* track = button->FindChild("SwitchTrack");
  if (auto* img = track ? track->GetComponent<eng::Image>() : nullptr) img->color = on ? theme::kGain : theme::kSwitchTrackOff;
  eng::GameObject* knob = track ? track->FindChild("SwitchKnob") : nullptr;
  if (auto* rt = knob ? knob->GetComponent<eng::RectTransform>() : nullptr) {
    // Right end when on, left end when off.
    rt->anchorMin = rt->anchorMax = eng::Vec2(on ? 1.f : 0.f, 0.5f);
    // With the pivot equal to the anchor, the knob's own edge sits at the end of the track
    // whatever its width. The offset below then moves it 6 units inwards: -6 from the right end,
    // +6 from the left.
    rt->pivot = rt->anchorMin;
    rt->anchoredPosition = eng::Vec2(on ? -6.f : 6.f, 0.f);
  }
}

// With no haptics manager the switch reads as off.
void ShowVibrationSwitch(const CoreWidgets& ui, const HapticsManager* haptics) {
  const bool on = haptics && haptics->GetHapticsActive();
  ShowSwitch(ui.hapticSettingText, on, VibrationLabel(true), VibrationLabel(false));
}

// Both switches are read from the sound manager at the moment of the call, and without one they
// read as off. Callers must therefore change the state first and show it afterwards.
void ShowSoundSwitches(const CoreWidgets& ui) {
  const SoundManager* sound = SoundManager::instance;
  ShowSwitch(ui.musicSettingText, sound && sound->GetMusicActive(), Phrase("MusicOn", "Music On"),
             Phrase("MusicOff", "Music Off"));
  ShowSwitch(ui.effectsSettingText, sound && sound->GetEffectsActive(), Phrase("SoundEffectsOn", "Sound Effects On"),
             Phrase("SoundEffectsOff", "Sound Effects Off"));
}
}  // namespace

// Carries the preferences over to the live notation, palette and language. ImportSave runs it
// again for a new save, so each value is set outright and nothing is left over from the save
// before. Notation and palette come ahead of the language return, so they are applied in a run
// with a given language too.
void UIManager::ApplyStoredSettings(bool languageGivenForRun) {
  AbbrevationUtility::SetNotation(NotationOf(Prefs().GetInt("notation", 0)));
  theme::g_palette = Prefs().GetInt("palette", 0) == 1 ? theme::Palette::ColourBlind : theme::Palette::Standard;
  // The language the run started in (the system's): what a save without a choice speaks.
  // A language given for the run (--lang) holds for the whole run, through an import too.
  static const std::string startLanguage = Services::loc().language();
  // Both statics are filled on the first call and keep that value. The first call must therefore
  // come before the player's choice can change the language. After a first call with true, the
  // false passed by ImportSave still ends at the return below.
  static const bool givenForRun = languageGivenForRun;
  if (languageGivenForRun || givenForRun) return;
  const std::string lang = Prefs().GetString("language", "");
  if (lang.empty()) {
    // Matters on import: the language of the previous save may still be active, and a save without
    // a choice must not inherit it.
    Services::loc().SetLanguage(startLanguage);
  } else if (!Services::loc().SetLanguage(lang)) {
    // SetLanguage returned false, so the run goes on in the language it already had. The
    // preference is left as it is.
    eng::Log::Warn("the saved language {} has no phrase table; keeping {}", lang, Services::loc().language());
  }
}

namespace {
// Runs `change` (which may switch the language) and writes every text again if it did.
void RelayoutAround(UIManager& um, const std::function<void()>& change) {
  // The order is fixed: Capture has to see the texts while the old language is active, then
  // `change` runs, then Apply writes them in the new one. `change` is called directly, so it may
  // capture locals by reference.
  ILocalization& loc = Services::loc();
  const std::string before = loc.language();
  TextRelayout relayout;
  relayout.Capture(loc);
  change();
  // Compares the language itself and not what `change` meant to do, so a refused or repeated
  // choice ends here and no text is rewritten.
  if (loc.language() == before) return;
  relayout.Apply(um.world(), loc);
  // Texts that mix words and numbers are written by their owners.
  um.SetMoneyText();
  um.ShowTargetTexts();
  ShowSoundSwitches(um.ui);
  ShowVibrationSwitch(um.ui, um.haptics);
}
}  // namespace

// Takes a language code such as those in ui.languageChoices. The preference is written inside the
// change, after SetLanguage has accepted the code.
void UIManager::ChooseLanguage(const std::string& code) {
  if (haptics) haptics->HapticButtonClick();
  RelayoutAround(*this, [&code] {
    // No table for it: nothing changes and nothing is saved.
    if (code != Services::loc().language() && Services::loc().SetLanguage(code))
      Prefs().SetString("language", Services::loc().language());
  });
  // Runs after a refused code as well, and then marks the language still in use.
  ShowSettingChoices();
}

void UIManager::ChooseNotation(int notation) {
  if (haptics) haptics->HapticButtonClick();
  // The stored number stays within 0 to 2, the range NotationOf tells apart.
  Prefs().SetInt("notation", std::clamp(notation, 0, 2));
  AbbrevationUtility::SetNotation(NotationOf(notation));
  // SetNotation does not write the texts already on screen, so those with amounts are written
  // again here.
  SetMoneyText();
  ShowTargetTexts();
  // The free money offer is rewritten only while its button is showing.
  if (ui.freeMoneyText && ui.getFreeMoney && ui.getFreeMoney->activeSelf())
    ui.freeMoneyText->text = "$" + AbbrevationUtility::AbbreviateNumber(static_cast<double>(freeMoneyRewardAmount));
  ShowSettingChoices();
}

// Palette 1 is the colour-blind one; other numbers are stored as 0 and give the standard one.
void UIManager::ChoosePalette(int palette) {
  if (haptics) haptics->HapticButtonClick();
  Prefs().SetInt("palette", palette == 1 ? 1 : 0);
  theme::g_palette = palette == 1 ? theme::Palette::ColourBlind : theme::Palette::Standard;
  // The level is told after g_palette has changed, so that colours it reads from the theme are the
  // new ones.
  if (TradeLevel::current) TradeLevel::current->PaletteChanged();
  ShowSettingChoices();
}

// Marks the choices from the live language, notation and palette and not from the preferences, so
// the window shows what is in force even when a choice was refused.
void UIManager::ShowSettingChoices() {
  const std::string lang = Services::loc().language();
  for (auto& [code, face] : ui.languageChoices) MarkChoice(face, code == lang);
  // A button's place in its list is compared with the enum's number, here and for the palettes.
  // The lists must keep the order of the enums, or the wrong button is marked.
  const int notation = static_cast<int>(AbbrevationUtility::notation());
  for (size_t i = 0; i < ui.notationChoices.size(); ++i)
    MarkChoice(ui.notationChoices[i], static_cast<int>(i) == notation);
  for (size_t i = 0; i < ui.paletteChoices.size(); ++i)
    MarkChoice(ui.paletteChoices[i], static_cast<int>(i) == static_cast<int>(theme::g_palette));
}

namespace {
// A short note over everything, gone after `seconds`.
void Toast(UIManager& um, const std::string& text, float seconds) {
  if (um.ui.toastText) um.ui.toastText->text = text;
  Show(um.ui.toast, true);
  // Drops the timer of an earlier note. Without this, a 3 second note at 0 s followed by a 2.5
  // second one at 1 s would lose the second at 3 s, after 2 seconds; with it the second stays
  // until 3.5 s.
  um.CancelInvoke("HideToast");
  um.Invoke("HideToast", seconds, [&um] { Show(um.ui.toast, false); });
}

// Unlike a toast this has no timer: the message stays until something hides it, as CloseSettings
// does.
void SaveMessage(UIManager& um, const std::string& text) {
  if (um.ui.saveMessageText) um.ui.saveMessageText->text = text;
  Show(um.ui.saveMessage, true);
}
}  // namespace

void UIManager::ExportSave() {
  if (haptics) haptics->HapticButtonClick();
  // The store is saved before Export works from it.
  Prefs().Save();
  const SaveTransfer::Result r = SaveTransfer::Export(Prefs(), SaveTransfer::DefaultPath(Prefs()));
  SaveMessage(*this, r.ok ? Phrase("SaveExported", "Save exported to") + "\n\n" + SaveTransfer::DefaultPath(Prefs())
                          : Phrase("SaveExportFailed", "The save could not be written to a file.") + "\n\n" + r.reason);
}

// Replaces the player's save with the one at the default path, the same path ExportSave writes to.
// A refused file ends the method early; after a good one the live settings are brought in line
// step by step and the gameplay scene is loaded last.
void UIManager::ImportSave() {
  if (haptics) haptics->HapticButtonClick();
  const SaveTransfer::Result r = SaveTransfer::Import(Prefs(), SaveTransfer::DefaultPath(Prefs()));
  if (!r.ok) {
    // What happened in the player's language; why, for whoever made the file, as it was found.
    SaveMessage(*this,
                Phrase("SaveRefused", "Save not imported: the file was refused. Your save is unchanged.") + "\n\n" + r.reason);
    // Leaves before a live setting is touched, and the settings window stays open behind the
    // message.
    return;
  }
  // The new save's choices at once, then its game: a scene load reads everything again.
  RelayoutAround(*this, [] { ApplyStoredSettings(false); });
  // ApplyStoredSettings sets g_palette but does not tell the level.
  if (TradeLevel::current) TradeLevel::current->PaletteChanged();
  // Set from the store and not toggled, since the previous state may already match. A save without
  // the entry counts as on.
  if (haptics) haptics->hapticsActive = Prefs().GetInt("haptics", 1) == 1;
  if (SoundManager::instance) SoundManager::instance->ApplyStored();
  Toast(*this, Phrase("SaveImported", "Save imported"), 3.f);
  // Also clears popUpOn and hides a message left from an earlier export, before the scene changes.
  CloseSettings();
  SelectScene(static_cast<int>(Scenes::Gameplay));
}

// The window is refilled on each opening, because the settings behind it can change while it is
// closed.
void UIManager::OpenSettings() {
  Show(ui.settingObject, true);
  popUpOn = true;
  SetDataSettingsButton();
  ShowSoundSwitches(ui);
  ShowVibrationSwitch(ui, haptics);
  ShowSettingChoices();
}

// The save message and the privacy panel are hidden along with the window; otherwise they would
// stay up, or be there at the next opening.
void UIManager::CloseSettings() {
  if (haptics) haptics->HapticButtonClick();
  Show(ui.settingObject, false);
  Show(ui.saveMessage, false);
  Show(ui.privacyPanel, false);
  popUpOn = false;
}

// The state changes before the switch is drawn, since ShowVibrationSwitch reads it back from the
// manager.
void UIManager::ToggleHaptics() {
  if (!haptics) return;
  haptics->ToggleHapticsActive();
  ShowVibrationSwitch(ui, haptics);
  haptics->HapticButtonClick();  // felt only when vibration was just switched on
}

// Without a sound manager the press does nothing at all, not even a vibration.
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

// The button is offered only where the publisher service says tracking needs the player's
// permission.
void UIManager::SetDataSettingsButton() {
  Show(ui.dataSettingsButton, Services::publisher().TrackingAuthorizationRequired());
}

void UIManager::DataSettingsClickHandler() { Services::publisher().RequestTrackingAuthorization(); }

void UIManager::OpenPrivacySettings() { Services::publisher().OpenPrivacySettings(); }

void UIManager::Privacy() {
  const std::string url = Services::publisher().PrivacyPolicyUrl();
  // An empty address counts as not opened, and the browser is then not asked.
  const bool opened = !url.empty() && Services::browser().OpenUrl(url);
  if (!opened) eng::Log::Warn("privacy page could not be opened");
  // Either way the player learns what happened.
  Toast(*this,
        opened ? Phrase("OpeningPrivacy", "Opening the privacy policy in your browser...")
               : Phrase("NoBrowser", "No browser could open the privacy policy."),
        2.5f);
}

// Lights the stars below the chosen number: 3 lights indexes 0, 1 and 2, and 0 clears all five. It
// enables the rate button for 0 as well, which ShowReviewPopup has to undo.
void UIManager::StarCount(int stars) {
  if (ui.rateButton) ui.rateButton->interactable = true;
  starCount = stars;
  for (int i = 0; i < 5; ++i)
    if (eng::Image* s = ui.starsLit[static_cast<size_t>(i)]) s->gameObject()->SetActive(i < stars);
}

// Asks the review service for a ticket and launches the flow from the answer. The ticket's id is
// kept in playReviewInfo, from which ShowAndroidReview and LaunchReviewAtLevel3 build their own
// ticket.
void UIManager::RateButton() {
  Services::review().RequestReviewFlow([this](bool ok, ReviewTicket ticket) {
    // On failure the ticket fields keep their values, so without an earlier success
    // ShowAndroidReview still returns at once.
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
  // The callback holds its own share of the flag, so it can write to it even after the routine and
  // its locals are gone.
  Services::review().LaunchReviewFlow(ReviewTicket{playReviewInfo}, [done] { *done = true; });
  // The launch completes in its own time; wait for it over as many frames as it takes.
  bool* finished = done.get();
  // The plain pointer is good for as long as the wait lasts, because `done` lives in the suspended
  // routine.
  co_await eng::WaitUntil([finished] { return *finished; });
  // Cleared only after the launch has completed; a routine stopped while waiting leaves the ticket
  // in place.
  playReviewInfo.clear();
  hasReviewTicket = false;
}

void UIManager::ShowReviewPopup() {
  Show(ui.ratingWindow, true);
  popUpOn = true;
  StarCount(0);
  // Has to follow StarCount(0), which switches the button on.
  if (ui.rateButton) ui.rateButton->interactable = false;  // a star must be chosen first
  RateButton();
}

// Needs a ticket from RateButton; until one has arrived the press does nothing and the window
// stays open.
void UIManager::ShowAndroidReview() {
  if (!androidReviewReady) return;
  eng::Log::Info("Tarn: Launching Review: {}", playReviewInfo);
  Services::review().LaunchReviewFlow(ReviewTicket{playReviewInfo}, [] {});
  // Recorded and saved at launch, without waiting for the flow to end: its completion callback is
  // empty.
  Prefs().SetInt("review", 1);
  Prefs().Save();
  popUpOn = false;
  Show(ui.ratingWindow, false);
}

// Closes without writing the "review" preference, unlike ShowAndroidReview.
void UIManager::CloseRatingWindow() {
  Show(ui.ratingWindow, false);
  popUpOn = false;
}

}  // namespace tt
