#pragma once
// Pointer callbacks for UI presses, per pointer id. The receiver of a hit is the first object,
// from the hit widget up through its parents, with an active component that wants pointer
// events (like a Button); it hears Down, Drag, Up, Enter and Exit. Click goes to it when the
// press is released over the same receiver it went down on.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/PointerEvent.h"

namespace eng {

class UIPointerRouter {
 public:
  // `hit` is the object of the widget under the pointer (null: none); pos in pixels.
  void Down(GameObject* hit, Vec2 pos, int pointerId);
  void Move(GameObject* hit, Vec2 pos, int pointerId);
  void Up(GameObject* hit, Vec2 pos, int pointerId);
  // Forgets every press and hover (scene unload).
  void Clear() { states_.clear(); }
  // The receiver of a hit, or the hit itself when nothing above wants pointer events.
  static GameObject* Receiver(GameObject* hit);
  // True when some object on the way up from hit wants pointer events.
  static bool HasReceiver(GameObject* hit);
  // The object the pointer is pressing, or null.
  GameObject* pressed(int pointerId) const;

 private:
  struct State {
    int id = 0;
    bool down = false;
    ObjectRef press, receiver, hover;
    Vec2 pressPos{0.f}, last{0.f};
  };
  State& StateOf(int pointerId);
  PointerEvent MakeEvent(const State& s, Vec2 pos) const;
  void SetHover(State& s, GameObject* g, const PointerEvent& ev);

  std::vector<State> states_;
};

}  // namespace eng
