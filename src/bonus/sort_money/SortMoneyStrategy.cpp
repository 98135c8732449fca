/*
 * Solves the current board afresh before each pick-up and plays only the first move of the plan.
 * Read copies the grid into lists, Solve searches them, and Play spreads the move over two taps,
 * keeping the target in dropTo_ between them. Play has to be called again and again, since one
 * call does no more than press or release.
 */
#include "bonus/sort_money/SortMoneyStrategy.h"

#include <deque>
#include <map>
#include <string>

#include "bonus/sort_money/SortManager.h"
#include "core/StackObject.h"
#include "engine/core/World.h"

namespace tt {

namespace {
// Follows the game's own win test: an empty slot means not sorted.
bool Sorted(const SortMoneyStrategy::Board& b) {
  for (const auto& s : b) {
    if (s.empty()) return false;
    for (int c : s)
      if (c != s.front()) return false;
  }
  return true;
}
std::string Key(const SortMoneyStrategy::Board& b) {
  std::string k;
  for (const auto& s : b) {
    // The bar after each slot keeps different boards apart: "ab||" is two bundles on one slot,
    // "a|b|" one on each.
    for (int c : s) k += static_cast<char>('a' + c);
    k += '|';
  }
  return k;
}
}  // namespace

SortMoneyStrategy::Board SortMoneyStrategy::Read(const SortManager& game) {
  Board b(game.slots.size());
  for (size_t s = 0; s < b.size(); ++s)
    for (int h = 0; h < game.stackHeight; ++h)
      if (const StackObject* c = game.Cell(static_cast<int>(s), h)) b[s].push_back(c->colorCode);
  return b;
}

std::vector<std::pair<int, int>> SortMoneyStrategy::Solve(const Board& start, int height) {
  if (Sorted(start)) return {};
  struct Node {
    Board board;
    std::vector<std::pair<int, int>> moves;
  };
  std::deque<Node> open{{start, {}}};
  std::map<std::string, bool> seen{{Key(start), true}};
  while (!open.empty()) {
    // Taken from the front and added at the back, so shorter plans come first and the first sorted
    // board found has the fewest moves.
    Node n = std::move(open.front());
    open.pop_front();
    const int slots = static_cast<int>(n.board.size());
    for (int a = 0; a < slots; ++a) {
      if (n.board[a].empty()) continue;
      for (int b = 0; b < slots; ++b) {
        if (a == b || static_cast<int>(n.board[b].size()) >= height) continue;
        Node next = n;
        next.board[b].push_back(next.board[a].back());
        next.board[a].pop_back();
        next.moves.emplace_back(a, b);
        if (Sorted(next.board)) return next.moves;
        // Only boards not met before are queued; otherwise moving a bundle to and fro would keep
        // the search going for ever.
        if (seen.emplace(Key(next.board), true).second) open.push_back(std::move(next));
      }
    }
  }
  return {};
}

void SortMoneyStrategy::Play(BotFinger& finger) {
  if (finger.IsDown()) {  // a tap is one frame long
    finger.Release();
    return;
  }
  SortManager* game = SortManager::instance;
  if (!game || !game->IsPlaying()) return;
  const double now = world().time.time;
  // A drop takes two moves of 0.25 s, so after 0.6 s the bundle has landed.
  if (now - lastTap_ < kTapGap) return;
  int tap = -1;
  if (game->held) {
    // With no target planned, the bundle goes back to the slot it came from, which has room.
    tap = dropTo_ >= 0 ? dropTo_ : game->lastStack;
  } else {
    const auto plan = Solve(Read(*game), game->stackHeight);
    if (plan.empty()) return;
    tap = plan.front().first;
    dropTo_ = plan.front().second;
  }
  // The time advances only when the tap succeeds, so a failed one is tried again on the next call.
  if (finger.TapObject("Slot" + std::to_string(tap))) lastTap_ = now;
}

}  // namespace tt
