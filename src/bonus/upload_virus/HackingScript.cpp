/*
 * Types a text at a speed set by the player's taps, then runs a timed upload to win, or loses when
 * the clock runs out. Start cuts the text into lines and StartTyping sets the game going; after
 * that Update runs TypingStep or UploadStep, as codingStarted and uploading tell. TypingStep feeds
 * the gauge through SetArrow, which sets the speed, types the characters now due, and goes on to
 * StartUploadingVirus after the last one or to CountDown before it. Both outcomes go through
 * EndLevel, and OnEndLevel stages the result.
 */
#include "bonus/upload_virus/HackingScript.h"

#include <algorithm>
#include <cmath>

#include "core/HapticsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene3d/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "trading/rig/CameraScript.h"

namespace tt {

namespace {
void Show(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

HackingScript::HackingScript() {
  rules.divisor = 5;
  rules.onSuccess = BonusRules::Menu::AtOnceBanner;
  rules.onFailure = BonusRules::Menu::Delayed;
  rules.successText = "Success!";
  rules.failureText = "FAILED!";
  rules.paidDelay = 2.f;
  rules.unpaidDelay = 0.f;  // nothing paid: straight back to the desk
  rules.continueHaptic = true;
  rules.goBackHaptic = false;
}

void HackingScript::Start() {
  BonusController::Start();
  input_ = world().GetSystem<eng::Input>();
  stringLength = static_cast<int32_t>(hackString.size());
  arrowTarget = kArrowMin;
  lineStarts_.assign(1, 0);
  for (size_t i = 0; i < hackString.size(); ++i)
    if (hackString[i] == '\n') lineStarts_.push_back(static_cast<int32_t>(i + 1));
  lineStarts_.push_back(stringLength + 1);  // past the end, as if a newline followed
  size_t longest = 0;
  for (size_t l = 0; l + 1 < lineStarts_.size(); ++l)
    longest = std::max(longest, static_cast<size_t>(lineStarts_[l + 1] - lineStarts_[l]));
  for (eng::Text* t : textScreen)
    if (t) t->text.reserve(longest + 1);  // typing never allocates
  line_ = 0;
  ShowTypedCode(true);
  if (codeFiller) codeFiller->fillAmount = 0;
  if (uploadFiller) uploadFiller->fillAmount = 0;
  ChangeScreen(0);
  Show(startMenu, true);
  Show(endLevelMenu, false);
  Show(gauge, false);
  if (charAnimator) {
    charAnimator->Play("Typing");  // hands on the keys, still until the game starts
    charAnimator->speed = 0;
  }
  if (countDownText) countDownText->text = std::to_string(countDown);
}

void HackingScript::StartTyping() {
  if (phase() != Phase::StartMenu) return;
  MarkStarted();
  Show(finger, true);
  Show(startMenu, false);
  Show(startButton, false);
  Show(gauge, true);
  codingStarted = true;
  if (banner) Show(banner->gameObject(), false);
}

void HackingScript::SetArrow(float amount) {
  arrowTarget = std::clamp(arrowTarget + amount, kArrowMin, kArrowMax);
  // The speed follows the target, not the needle on screen. It is 68 at the centre (1/136 s a
  // character) and 25 at -215, one tap up from the bottom (0.02 s). The floor of 1 at either end
  // keeps TypingInterval from dividing by zero.
  speed = std::clamp((kArrowMax - std::fabs(arrowTarget)) / 5.f, 1.f, 100000.f);
}

void HackingScript::ChangeScreen(int i) {
  for (eng::GameObject* s : screens) Show(s, false);
  if (i >= 0 && i < static_cast<int>(screens.size())) Show(screens[static_cast<size_t>(i)], true);
}

void HackingScript::Update() {
  // Game input counts only while the game runs (not on the start panel, nor once decided).
  if (!IsPlaying()) return;
  const float dt = world().time.deltaTime;
  if (codingStarted)
    TypingStep(dt, input_ && input_->pressedOnGame());
  else if (uploading)
    UploadStep(dt);
}

void HackingScript::TypingStep(float dt, bool pressed) {
  timer += dt;
  // The target sinks 240 units a second whatever the frame rate, so one tap makes up for about
  // half a second.
  SetArrow(-kSinkPerFrame * dt * 60.f);
  if (pressed) SetArrow(kTapPush);
  float x = kArrowMin;
  if (arrow) {
    // The needle covers only the share dt of the gap each frame, so it trails well behind the
    // target.
    x = arrow->anchoredPosition.x + (arrowTarget - arrow->anchoredPosition.x) * dt;
    arrow->anchoredPosition.x = x;
    if (x > kFingerHideX) Show(finger, false);
  }
  // Full swing of 2 at the centre, still at 340 to either side; without a needle x stays at
  // kArrowMin and the character doesn't move.
  if (charAnimator) charAnimator->speed = 2.f - std::fabs(x) / 170.f;
  const float interval = TypingInterval(speed);
  if (timer > interval && letterTyped < stringLength) {
    hapticTimer += timer;
    // Compares the time gathered with the current step, so at an even frame rate about every sixth
    // batch of keys clicks. It needs timer before the reset below.
    if (hapticTimer > 5 * timer) {
      if (HapticsManager::instance) HapticsManager::instance->LightClick();
      hapticTimer = 0;
    }
    // One key a frame at 60 frames a second; a longer frame types the keys a 60th of a second
    // each would have, so a slow phone types as fast as the rest.
    int keys = 1 + static_cast<int>((timer - interval) / std::max(interval, kFrameAt60));
    bool scrolled = false;
    for (; keys > 0 && letterTyped < stringLength; --keys) {
      const bool newLine = hackString[static_cast<size_t>(index)] == '\n';
      ++index;
      ++letterTyped;
      if (newLine) ++line_;
      scrolled |= newLine;
    }
    timer = 0;
    // A finished line must lose its cursor and may push the rows up, so a newline redraws them
    // all; otherwise only the current row changes.
    ShowTypedCode(scrolled);
  }
  if (codeFiller && stringLength > 0) codeFiller->fillAmount = static_cast<float>(letterTyped) / stringLength;
  if (letterTyped >= stringLength) {
    // The code is in: the countdown stops here, so a last key in the frame the clock runs out
    // uploads and wins instead of losing first.
    StartUploadingVirus();
    return;
  }
  CountDown();
}

void HackingScript::ShowTypedCode(bool wholeScreen) {
  const int32_t rows = static_cast<int32_t>(textScreen.size());
  if (rows == 0) return;
  const int32_t first = std::max(0, line_ - rows + 1);
  for (int32_t row = 0; row < rows; ++row) {
    const int32_t l = first + row;
    eng::Text* t = textScreen[static_cast<size_t>(row)];
    if (!t || (!wholeScreen && l != line_)) continue;
    // Leaves before lineStarts_ is read, since a row below the current line may lie past the end
    // of the text.
    if (l > line_) {
      t->text.clear();
      continue;
    }
    const int32_t from = lineStarts_[static_cast<size_t>(l)];
    const int32_t to = l < line_ ? lineStarts_[static_cast<size_t>(l) + 1] - 1 : index;
    t->text.assign(hackString, static_cast<size_t>(from), static_cast<size_t>(to - from));
    if (l == line_) t->text.push_back('_');  // the cursor
  }
}

void HackingScript::CountDown() {
  if (countDown <= 0) {
    TimeUp();
    return;
  }
  if (countDown <= kWarnAt) {
    if (countDownText) countDownText->color = warnColor;
    // Set again on each frame while the count stands at kWarnAt, so a trigger can still be pending
    // when the level ends.
    if (countDown == kWarnAt && lightAnimator) lightAnimator->SetTrigger("Alarm");
  }
  countDownTimer += world().time.deltaTime;
  if (countDownTimer > 1.f) {
    --countDown;
    if (countDownText) countDownText->text = std::to_string(countDown);
    countDownTimer = 0;
  }
}

void HackingScript::TimeUp() {
  if (!codingStarted) return;
  eng::Log::Info("Time Up");
  Show(gauge, false);
  EndLevel(false);
}

void HackingScript::StartUploadingVirus() {
  if (!codingStarted) return;
  // From the next frame on, Update goes to UploadStep, and the countdown, which only TypingStep
  // runs, stands still.
  codingStarted = false;
  eng::Log::Info("virus typed with {} s left", countDown);
  ChangeScreen(1);
  uploading = true;
  uploadProgress = 0;
  Show(gauge, false);
  Show(finger, false);
  if (charAnimator) charAnimator->speed = 0;
}

void HackingScript::UploadStep(float dt) {
  // Checked before the bar moves, so the full bar and "100%" are set one frame before the win.
  if (uploadProgress >= 1) {
    uploading = false;
    EndLevel(true);
    return;
  }
  uploadProgress += dt * kUploadRate;
  const float shown = std::min(uploadProgress, 1.f);
  if (uploadFiller) uploadFiller->fillAmount = shown;
  if (uploadPercent) uploadPercent->text = std::to_string(static_cast<int>(shown * 100)) + "%";
}

void HackingScript::OnEndLevel(bool success) {
  codingStarted = false;
  uploading = false;
  if (charAnimator) charAnimator->speed = 0;
  Show(gauge, false);
  Show(finger, false);
  if (success) {
    // The clock means nothing once the code is in; the zoom frames the monitor above the menu.
    if (countDownText && countDownText->gameObject()->parent())
      Show(countDownText->gameObject()->parent(), false);
    if (camScript) camScript->ZoomToScreen();
    ChangeScreen(3);
    if (lightAnimator) {
      lightAnimator->ResetTrigger("Alarm");  // a warning still pending must not turn it back on
      lightAnimator->SetBool("Alarm", false);
    }
  } else {
    if (lightAnimator) lightAnimator->SetBool("Alarm", true);
    if (securityGuy) {
      eng::Vec3 to = securityGuy->transform.position();
      // Only the height changes; the guard keeps his x and z while he moves for a second.
      to.y = kGuardHeight;
      eng::Tweens::Move(securityGuy->transform, to, 1.f);
      if (eng::Animator* a = securityGuy->GetComponent<eng::Animator>()) a->SetTrigger("Angry");
    }
    ChangeScreen(2);
  }
}

}  // namespace tt
