#include "bonus/upload_virus/HackingBot.h"

#include "bonus/upload_virus/HackingScript.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace tt {

void HackingBot::Play(BotFinger& finger) {
  if (finger.IsDown()) {  // a tap is one frame long
    finger.Release();
    return;
  }
  if (!game || !game->codingStarted || !game->arrow) return;
  const double now = world().time.time;
  if (game->arrow->anchoredPosition.x >= kTapBelow || now - lastTap_ < kTapGap) return;
  // The room above the gauge, where no widget is.
  const eng::Vec2 size = finger.ScreenSize();
  finger.Press({size.x * 0.5f, size.y * 0.4f});
  lastTap_ = now;
}

}  // namespace tt
