#pragma once
// A pressable widget. A click is a release over the same button the press went down on, while
// the button is interactable and no CanvasGroup above it says otherwise. While held (and the
// pointer is still over it) the button shrinks to pressedScale and its target graphic darkens;
// when not interactable the target graphic is greyed out. Both looks ease on the unscaled
// clock, so they work in a paused game.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

class Graphic;

class Button : public UIBehaviour {
 public:
  bool interactable = true;
  std::vector<std::function<void()>> onClick;  // run in order on every click
  float pressedScale = 0.95f;
  Color pressedTint{0.88f, 0.88f, 0.88f, 1.f};
  Color disabledTint{0.62f, 0.62f, 0.62f, 0.7f};

  // Heard on every click of every button, before its listeners (a game's press sound).
  static std::function<void()> onAnyClick;

  void AddListener(std::function<void()> fn) { onClick.push_back(std::move(fn)); }
  void RemoveAllListeners() { onClick.clear(); }
  // The graphic that shows the pressed and disabled looks; by default the one on this object.
  void SetTargetGraphic(Graphic* g);
  Graphic* targetGraphic() const;
  // Interactable, enabled, and every CanvasGroup above is interactable.
  bool IsInteractable() const;
  // Held down by a pointer that is still over the button.
  bool isPressed() const { return pressed_ && over_; }
  // Runs the listeners now if the button is interactable (same as a tap).
  void Click();

  bool WantsPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnDisable() override;
  void Update() override;

  UIKind uiKind() const override { return UIKind::Button; }

 private:
  Graphic* target_ = nullptr;
  ObjectRef targetOwner_;
  bool targetSet_ = false;
  bool pressed_ = false, over_ = false;
  float scale_ = 1;
};

}  // namespace eng
