// The bot's visits to the bitcoin farm, through the stats panel's button like a player.
#include <cstdio>

#include "core/GamePrefs.h"
#include "core/Scenes.h"
#include "core/UIManager.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "trading/autoplay/AutoplayBot.h"

namespace tt {

bool AutoplayBot::WidgetEnabled(const std::string& name) {
  auto* ui = world().GetSystem<eng::UISystem>();
  eng::WidgetInfo info;
  return ui && ui->FindWidget(name, info) && info.visible && info.interactable;
}

bool AutoplayBot::VisitMining() {
  if (decided == 0 || decided - miningVisit_ < kMiningEvery) return false;
  if (!world().HasScene(static_cast<int>(Scenes::BitcoinMining))) return false;
  if (TapWidget("OpenBitcoinShop")) {
    miningVisit_ = decided;
    cooldown_ = 1.f;  // the fade to the farm
    return true;
  }
  return TapWidget("StatsButton");
}

void AutoplayBot::PlayMining() {
  for (const char* step : {"TutorialButton", "CollectButton", "UpgradeButton"})
    if (WidgetEnabled(step) && TapWidget(step)) return;
  UIManager* um = UIManager::instance;
  // Coins are worth more as racks: they are sold only once the farm is full.
  if (um && um->myBTC >= 1 && WidgetEnabled("CashButton") && !WidgetEnabled("UpgradeButton") &&
      Prefs().GetInt("mining", 0) >= 21 && TapWidget("CashButton"))
    return;
  if (!TapWidget("BackButton")) return;
  std::printf("AUTOPLAY mining level=%lld btc=%.2f money=$%lld\n", static_cast<long long>(Prefs().GetInt("mining", 0)),
              um ? um->myBTC : 0.0, um ? static_cast<long long>(um->longMoney) : 0LL);
  std::fflush(stdout);
  cooldown_ = 1.f;  // the fade back to the desk
}

}  // namespace tt
