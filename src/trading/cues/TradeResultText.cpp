/*
 * Shows a trade's outcome as text that floats up from a remembered rest spot and then vanishes.
 * Start() records that spot and hides the text; SetText() and GreatTrade() fill in the words and
 * hand over to Rise(), whose end calls DisableText() to hide the text and put it back.
 */
#include "trading/cues/TradeResultText.h"

#include <cmath>

#include "core/AbbrevationUtility.h"
#include "core/Phrases.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tt {

std::string TradeResultText::Label(int64_t value) { return AbbrevationUtility::SignedDollars(value); }

eng::Vec2 TradeResultText::Position() const {
  if (auto* rt = gameObject()->GetComponent<eng::RectTransform>()) return rt->anchoredPosition;
  return eng::Vec2(transform().localPosition);
}

void TradeResultText::SetPosition(eng::Vec2 p) {
  if (auto* rt = gameObject()->GetComponent<eng::RectTransform>())
    rt->anchoredPosition = p;
  else
    transform().localPosition = eng::Vec3(p, 0.f);
}

void TradeResultText::Start() {
  text = gameObject()->GetComponent<eng::Text>();
  // The rest spot is read first, because DisableText() writes startPos back to the widget.
  startPos = Position();
  DisableText();
}

void TradeResultText::DisableText() {
  rise_.Kill();
  if (text) text->SetEnabled(false);
  SetPosition(startPos);
}

void TradeResultText::SetText(int64_t value) {
  if (text) {
    text->color = value < 0 ? theme::LossOnDark() : value > 0 ? theme::GainOnDark() : eng::Color::White();
    text->text = Label(value);
  }
  Rise();
}

void TradeResultText::GreatTrade() {
  if (text) text->text = Phrase("Great", "Great!");
  Rise();
}

void TradeResultText::Rise() {
  if (text) text->SetEnabled(true);
  // A newer result takes over the rise; the older one must not hide it when it ends.
  rise_.Kill();
  rise_ = eng::Tweens::To(
              gameObject(), [this] { return Position().y; },
              [this](float y) {
                SetPosition({Position().x, y});
              },
              startPos.y + kRise, kRiseTime)
              .OnComplete([this] {
                // The handle is emptied first, so the Kill() in DisableText() does not act on the
                // tween that is just completing.
                rise_ = {};
                DisableText();
              });
}

}  // namespace tt
