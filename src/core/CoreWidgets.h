#pragma once
// The persistent widgets the game core drives, taken from the active layout root.
#include <array>
#include <vector>

#include "core/WealthHooks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {
class CanvasGroup;
}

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
  eng::GameObject* stakeChip = nullptr;  // beside the money pill while a stake is in the machine
  eng::Text* stakeText = nullptr;         // "$100 in play"
  eng::GameObject* myBtcBar = nullptr;
  eng::Text* btcAmount = nullptr;
  eng::Text* levelText = nullptr;
  eng::Text* weekText = nullptr;
  eng::Text* dayText = nullptr;
  eng::Image* dayBarFill = nullptr;
  std::array<eng::GameObject*, 6> dayLit{};  // the week bar's segment of today, lit
  eng::GameObject* shopImage = nullptr;
  // Settings window.
  eng::GameObject* settingObject = nullptr;
  eng::Text* hapticSettingText = nullptr;
  eng::Text* musicSettingText = nullptr;    // label of the music switch
  eng::Text* effectsSettingText = nullptr;  // label of the sound effects switch
  eng::GameObject* dataSettingsButton = nullptr;
  eng::GameObject* privacyPanel = nullptr;
  // The settings window's choices: one button per language (by code), notation and palette.
  std::vector<std::pair<std::string, eng::Image*>> languageChoices;
  std::array<eng::Image*, 3> notationChoices{};
  std::array<eng::Image*, 2> paletteChoices{};
  // What an export or import did: where the file went, or why it was refused.
  eng::GameObject* saveMessage = nullptr;
  eng::Text* saveMessageText = nullptr;
  // Rating window.
  eng::GameObject* ratingWindow = nullptr;
  std::array<eng::Image*, 5> starsLit{};
  eng::Button* rateButton = nullptr;
  eng::GameObject* reviewThanks = nullptr;
  eng::GameObject* toast = nullptr;  // a short note over everything (what a press did)
  eng::Text* toastText = nullptr;
  // Trade level widgets of the gameplay menu.
  eng::Text* targetText = nullptr;  // the level's goal line
  eng::GameObject* tradeUpgradePopup = nullptr;
  eng::Text* tradeUpgradeText = nullptr;
  eng::GameObject* taxStopText = nullptr;  // hint over the tax meter's stop button
  eng::GameObject* fillBar = nullptr;      // bars of the trade view the scene can switch
  eng::GameObject* bidBar = nullptr;
  // The result window, shown with the win and the lose menu.
  eng::GameObject* resultWindow = nullptr;
  eng::Text* completedFailed = nullptr;  // headline
  eng::Image* bandImage = nullptr;       // banner, coloured by bandColors[0] (win) or [1] (loss)
  std::array<eng::Color, 2> bandColors{eng::Color::Hex(0x2ECC71), eng::Color::Hex(0xE74C3C)};
  eng::Text* resultDayText = nullptr;  // "Day N" of the level just played
  eng::Text* tradeProfitText = nullptr;
  eng::Text* biddingAmountText = nullptr;
  eng::Text* biddingAmountCaption = nullptr;  // what the amount row holds: the stake or the target
  eng::Text* taxExchangeHeaderText = nullptr;
  eng::Text* taxAmount = nullptr;
  eng::Text* totalProfitText = nullptr;
  eng::GameObject* continueButtonObject = nullptr;
  eng::Text* continueButtonText = nullptr;
  eng::GameObject* rewardButtonWin = nullptr;
  eng::GameObject* rewardButtonLose = nullptr;
  eng::Text* rewardButtonLoseText = nullptr;
  // The start menu's free-money offer.
  eng::GameObject* getFreeMoney = nullptr;
  eng::Text* freeMoneyText = nullptr;
  // The flying bills of every payout, which end on the money pill.
  MoneyEffect* moneyCollectScript = nullptr;
  // Welcome back.
  eng::Text* welcomBitcoinAmount = nullptr;
  // Windows of later parts of the game, hidden by the core when it says so.
  eng::GameObject* welcomeBackScreen = nullptr;
  eng::GameObject* rentWindow = nullptr;
  eng::Text* rentCollectAmount = nullptr;
  // The invest menu and its marks, one per rentable kind (real estate, boats, planes).
  eng::GameObject* investObject = nullptr;
  std::array<eng::GameObject*, 3> rentExclamations{};
  eng::GameObject* stats = nullptr;
  // The stats panel inside `stats`: faded through its group, slid up when it opens.
  eng::CanvasGroup* statsCanvas = nullptr;
  eng::GameObject* statsPanel = nullptr;
  eng::Text* netWorth = nullptr;
  eng::Text* weeklyProfit = nullptr;
  // Affordability marks of the start menu.
  eng::GameObject* exclamationRealEstate = nullptr;
  eng::GameObject* exclamationShop = nullptr;
  eng::GameObject* exclamationPCUpgrade = nullptr;
  // The gift window after a win, and its wheel.
  eng::GameObject* giftWindow = nullptr;
  // Said once a run when the save cannot be written (full or read-only storage).
  eng::GameObject* saveWarning = nullptr;
  // Replays a bonus level for a video; shown by its end menu.
  eng::GameObject* repeatBonusLevel = nullptr;
  GiftWindow* giftScript = nullptr;
};

}  // namespace tt
