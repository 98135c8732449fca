#pragma once
// The persistent widgets the game core drives, taken from the active layout root.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tt {

struct CoreWidgets {
  eng::GameObject* root = nullptr;  // the layout root these belong to
  eng::Image* fader = nullptr;
  std::array<eng::GameObject*, 4> menus{};  // indexed by MenuSelect
  eng::GameObject* clickBlocker = nullptr;
  std::vector<eng::GameObject*> otherButtons;  // start-menu buttons besides play
  eng::GameObject* playButton = nullptr;
  eng::GameObject* myMoneyBar = nullptr;
  eng::Text* moneyText = nullptr;
  eng::GameObject* myBtcBar = nullptr;
  eng::Text* btcAmount = nullptr;
  eng::Text* levelText = nullptr;
  eng::Text* weekText = nullptr;
  eng::Text* dayText = nullptr;
  eng::Image* dayBarFill = nullptr;
  eng::GameObject* shopImage = nullptr;
  // Settings window.
  eng::GameObject* settingObject = nullptr;
  eng::Text* hapticSettingText = nullptr;
  eng::GameObject* dataSettingsButton = nullptr;
  eng::GameObject* privacyPanel = nullptr;
  // Rating window.
  eng::GameObject* ratingWindow = nullptr;
  std::array<eng::Image*, 5> starsLit{};
  eng::Button* rateButton = nullptr;
  eng::GameObject* reviewThanks = nullptr;
  // Trade level widgets of the gameplay menu.
  eng::Text* targetText = nullptr;  // the level's goal line
  eng::GameObject* tradeUpgradePopup = nullptr;
  eng::Text* tradeUpgradeText = nullptr;
  eng::GameObject* taxStopText = nullptr;  // hint over the tax meter's stop button
  eng::GameObject* fillBar = nullptr;      // bars of the trade view the scene can switch
  eng::GameObject* bidBar = nullptr;
  // Windows of later parts of the game, hidden by the core when it says so.
  eng::GameObject* welcomeBackScreen = nullptr;
  eng::GameObject* rentWindow = nullptr;
  eng::GameObject* stats = nullptr;
};

}  // namespace tt
