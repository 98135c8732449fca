/*
 * Plans one move at a time and acts it out with the bot's finger. Play is a small state machine
 * stepped by its calls: with the finger up it waits for settled ends, asks NextMove for a rope and
 * a pin and presses; with the finger down it advances the drag by frame_ until the release. The
 * plan is made afresh from pairs before each drag, so nothing is carried over between moves.
 */
#include "bonus/untangle/UntangleStrategy.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "bonus/untangle/Rope.h"
#include "bonus/untangle/ShineCylinder.h"
#include "bonus/untangle/TangleManager.h"
#include "engine/core/GameObject.h"

namespace tt {

std::pair<int, int> UntangleStrategy::NextMove(const std::vector<int>& pairs, int pinCount) {
  if (TangleManager::InOrder(pairs)) return {-1, -1};
  // Breadth first over the boards; each remembers the first move that led to it.
  std::map<std::vector<int>, std::pair<int, int>> first;
  std::deque<std::vector<int>> open{pairs};
  first[pairs] = {-1, -1};
  while (!open.empty()) {
    const std::vector<int> board = open.front();
    open.pop_front();
    for (int pin = 0; pin < pinCount; ++pin) {
      if (std::find(board.begin(), board.end(), pin) != board.end()) continue;
      for (size_t k = 0; k < board.size(); ++k) {
        std::vector<int> next = board;
        next[k] = pin;
        if (first.count(next)) continue;
        const std::pair<int, int> move = board == pairs ? std::pair<int, int>{static_cast<int>(k), pin} : first[board];
        // Tested as soon as a board is made, so the first hit is a shortest way. From {1, 0} with
        // 3 pins, {2, 0} fails and {1, 2} is in order, giving rope 1 to pin 2.
        if (TangleManager::InOrder(next)) return move;
        first[next] = move;
        open.push_back(next);
      }
    }
  }
  return {-1, -1};
}

void UntangleStrategy::Play(BotFinger& finger) {
  TangleManager* game = TangleManager::instance;
  if (!game || !game->TakesInput()) {
    if (finger.IsDown()) finger.Release();
    return;
  }
  if (finger.IsDown()) {
    ++frame_;
    // Held at 1 once kDragFrames have passed, so the rest frames keep the finger on the target.
    const float t = std::min(1.f, static_cast<float>(frame_) / kDragFrames);
    eng::Vec2 at = from_ + (to_ - from_) * t;
    at.y -= std::sin(t * 3.14159265f) * kLift * finger.ScreenSize().y;  // up, over the pins
    finger.MoveTo(at);
    if (frame_ >= kDragFrames + kRestFrames) finger.Release();
    return;
  }
  // Every end settled on its pin first.
  for (size_t k = 0; k < game->ropes.size() && k < game->pairs.size(); ++k) {
    const ShineCylinder* pin = game->endPoints[static_cast<size_t>(game->pairs[k])];
    if (glm::distance(game->ropes[k]->end(), pin->gameObject()->transform.position()) > 0.02f) return;
  }
  const auto [rope, pin] = NextMove(game->pairs, static_cast<int>(game->endPoints.size()));
  if (rope < 0) return;
  // Both screen points must be found before the press, as the whole drag runs between them.
  if (!finger.ObjectOnScreen(game->ropes[static_cast<size_t>(rope)]->gameObject()->name, from_) ||
      !finger.ObjectOnScreen(game->endPoints[static_cast<size_t>(pin)]->gameObject()->name, to_))
    return;
  frame_ = 0;
  finger.Press(from_);
}

}  // namespace tt
