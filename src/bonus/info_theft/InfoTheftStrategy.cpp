#include "bonus/info_theft/InfoTheftStrategy.h"

#include <string>

#include "bonus/info_theft/OfficeManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace tt {

namespace {
// Well inside the picture, clear of the pills at the top.
bool WellInView(eng::Vec2 px, eng::Vec2 screen) {
  return px.x > 0.12f * screen.x && px.x < 0.88f * screen.x && px.y > 0.22f * screen.y &&
         px.y < 0.9f * screen.y;
}
}  // namespace

void InfoTheftStrategy::Play(BotFinger& finger) {
  OfficeManager* game = OfficeManager::officeManager;
  if (!game || !game->TakesInput()) return;
  const eng::Vec2 screen = finger.ScreenSize();
  if (!game->IsFound()) {
    eng::Vec2 paper;
    const bool seen = finger.ObjectOnScreen("CodePaper", paper) && WellInView(paper, screen);
    if (finger.IsDown()) {
      ++frame_;
      // Once the paper is in view the finger rests, so the turn settles before the tap.
      if (seen && frame_ < kSwipeFrames) frame_ = kSwipeFrames;
      else if (frame_ <= kSwipeFrames)
        finger.MoveTo({startX_ - float(frame_) / kSwipeFrames * kSwipe * screen.x, 0.62f * screen.y});
      if (frame_ >= kSwipeFrames + kRestFrames) finger.Release();
      return;
    }
    if (seen) {
      finger.TapObject("CodePaper");
      return;
    }
    frame_ = 0;
    startX_ = 0.7f * screen.x;
    finger.Press({startX_, 0.62f * screen.y});
    return;
  }
  if (finger.IsDown()) finger.Release();
  // Wait for the keypad to arrive, then one key per tap.
  if (!game->keyPad || game->keyPad->transform.localPosition.z < OfficeManager::kKeyPadIn - 0.01f) return;
  const std::string code = game->codeText ? game->codeText->text : game->codeString;
  const std::string& typed = game->keyedString;
  if (typed.size() > code.size() || code.compare(0, typed.size(), typed) != 0) {
    finger.TapObject("NumKeyDelete");
    return;
  }
  if (typed.size() < code.size()) finger.TapObject(std::string("NumKey") + code[typed.size()]);
}

}  // namespace tt
