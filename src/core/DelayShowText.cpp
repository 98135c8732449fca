#include "core/DelayShowText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "services/Services.h"

namespace tt {

void DelayShowText::Awake() { text = gameObject()->GetComponent<eng::Text>(); }

void DelayShowText::OnEnable() {
  if (!text) return;
  text->text.clear();
  text->raycastTarget = false;
  // A call left over from an earlier showing must not cut this one's second short.
  CancelInvoke("ShowText");
  Invoke("ShowText", kDelay, [this] { ShowText(); });
}

void DelayShowText::OnDisable() { CancelInvoke("ShowText"); }

void DelayShowText::ShowText() {
  text->text = Services::loc().Get("NoThanks", "No, Thanks");
  text->raycastTarget = true;
}

}  // namespace tt
