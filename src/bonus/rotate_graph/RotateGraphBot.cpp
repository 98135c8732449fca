#include "bonus/rotate_graph/RotateGraphBot.h"

#include "bonus/rotate_graph/RotateGraphManager.h"
#include "engine/core/World.h"

namespace tt {

void RotateGraphBot::Play(BotFinger& finger) {
  if (finger.IsDown()) {  // a tap is one frame long
    finger.Release();
    return;
  }
  if (!game || !game->gameStarted || game->isRotating || !game->window_Graph || !game->window_Graph->isFlowing)
    return;
  const double now = world().time.time;
  if (RotateGraphManager::Wins(game->currentValue, game->rotated) || now - lastTap_ < kTapGap) return;
  // Low on the screen, under the chart, where no widget is.
  const eng::Vec2 size = finger.ScreenSize();
  finger.Press({size.x * 0.5f, size.y * 0.82f});
  lastTap_ = now;
}

}  // namespace tt
