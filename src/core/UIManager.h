#pragma once
// The one game-state object of the whole run: the player's progress (level, money, bitcoin,
// weekday) mirrored in the preference store, the state of the level in progress, the shared
// widgets and every scene change. Lives on the persistent canvas of the start-up scene.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/CoreWidgets.h"
#include "core/Scenes.h"
#include "engine/core/Component.h"

namespace tt {

class HapticsManager;

class UIManager : public eng::Component {
 public:
  static UIManager* instance;
  static constexpr const char* _SAVEDTIME = "savedTime";
  // Far beyond any real game, and far enough below the type limits that level + 1, the chart's
  // speed-up and net worth (a coin at 12,000 dollars) stay exact.
  static constexpr int32_t kMaxLevel = 1'000'000'000;
  static constexpr double kMaxBitcoin = 1e12;

  // The rewarded-video placements of the game, in the ad layer's order.
  enum class RewardedAds : int32_t {
    LevelComplete = 0,
    Booster,
    UnlockGift,
    LevelFail,
    RepeatMini,
    WelcomeBack,
    StoreCoins,
    AllIn,
    BtcPriceIncrease,
    RentIncrease,
    SkipBonusLevel,
    BonusTriple,
  };
  // The placement name the ad layer is asked for; null for a value outside the table.
  static const char* PlacementName(RewardedAds type);

  // Persistent progress (re-read from the store on every scene load).
  int32_t level = 0;
  int64_t longMoney = 0;
  double myBTC = 0;
  int32_t weekDay = 0;

  // The scene and the level in progress (never stored).
  Scenes currentScene = Scenes::None;
  int32_t sceneToLoad = 0;
  MenuSelect menuSelect = MenuSelect::start;
  bool gameOver = false, tradeStarted = false, tradeScreenReady = false, isBought = false;
  int64_t currentPrice = 0, targetProfit = 0, maxTarget = 0, profit = 0, moneyAtStart = 0, totalProfit = 0;
  int64_t bidMoney = 0, teProfit = 0, failRewardMoney = 0, profitAfterReward = 0, freeMoneyRewardAmount = 0;
  double btcEarnedWhileAway = 0;
  int64_t increasedRentMoney = 0, bonusEarnings = 0, bonusRewardMoneyStart = 0, bonusRewardMoneyEnd = 0;
  bool levelPassed = false, clickedNextLevel = false, moneyCollected = false, bonusScenePlaying = false;
  std::vector<Scenes> bonusScenes;
  std::vector<bool> newPurchasesList;
  bool isWeekend = false, isChoosingChar = false, popUpOn = false, returnedToGame = false,
       rentCollected = false;
  int32_t aspectIndex = 0;
  int32_t starCount = 0;
  bool androidReviewReady = false;
  bool ChinaVersion = false;     // mirrored into BuildVariant::chinaVersion when the scene sets it
  bool hasReviewTicket = false;  // a review request succeeded and its ticket is held
  std::string playReviewInfo;    // that ticket

  // Set by the scene builder before the object wakes.
  CoreWidgets ui;
  HapticsManager* haptics = nullptr;

  // --- money and bitcoin ---
  int64_t GetMyMoney() const { return longMoney; }
  double GetMyBitcoin() const { return myBTC; }
  int32_t GetLevel() const { return level; }
  void AddMyMoney(int64_t amountToAdd);
  void SpendMoney(int64_t amount);
  void SpendBitcoin(double amount);
  void SetBtcAmount(double amount);
  // Level, money, bitcoin and weekday, as one write.
  void SaveGameInfo();
  // A won level: the next level and weekday with the base payout already in the money.
  void SaveWonLevel();
  void SetMoneyText();
  // The stake chip beside the money pill: what is in the machine while a trade runs, so the
  // wallet's smaller figure never reads as money lost.
  void ShowStake();
  void ShowMoneyBar();
  void ToggleBtcBar(bool state);

  // --- plain accessors ---
  int64_t GetTotalProfit() const { return totalProfit; }
  int64_t GetCurrentPrice() const { return currentPrice; }
  int64_t GetBidMoney() const { return bidMoney; }
  int64_t GetTargetProfit() const { return targetProfit; }
  int64_t GetMaxTarget() const { return maxTarget; }
  bool IsBought() const { return isBought; }
  MenuSelect GetMenuState() const { return menuSelect; }
  int32_t GetAspectIndex() const { return aspectIndex; }
  void SetAspectIndex(int32_t i) { aspectIndex = i; }
  void ToggleGameOver(bool state) { gameOver = state; }
  // Re-reads the persistent progress from the store (the first half of every scene load).
  void LoadPersistentState();
  void ConvertOldCharString();

  // --- scene flow (UIManagerScenes.cpp) ---
  // Refuses (with one log line) a scene that is not part of this build; the current one stays.
  void SelectScene(int newScene);
  void LoadGamePlay();
  void GoHome();
  void OpenCharShop();
  void OpenBitcoinShop();
  void OpenCityView();
  void OpenBoatShop();
  void OpenPlaneShop();
  // The trading machine shop, a mode of the trade level (it has no scene of its own).
  void OpenMachineShop();
  void ChooseCharacter();
  bool IsChoosingCharacter() const { return isChoosingChar; }
  void SetChoosingCharacterOff();
  void PlayGame();
  void IncreaseLevel();
  void PassToNextLevel();
  void DelayedNextLevel();
  void ToggleMenu(MenuSelect m);
  void UpdateMenu(MenuSelect m);
  void TurnUIOn();
  void TurnUIOff();
  void ToggleClickBlockerOff();
  void SetPopupOn() { popUpOn = true; }
  void SetPopupOff() { popUpOn = false; }
  // Hides the stats panel and the invest menu on the way to a shop, and their pop-up state.
  void LeaveStats();
  void CameraMoved() { ToggleMenu(MenuSelect::gameplay); }
  void TradeScreenReady() { tradeScreenReady = true; }
  void FillDayBar();
  void AnimateShopImage();
  void OpenShop();
  bool IsWeekend() const { return isWeekend; }
  void SetWeekendOff() { isWeekend = false; }
  // The scene every level of 10 or more divisible by 5 plays.
  Scenes BonusSceneFor(int32_t lvl) const;
  void FadeOut();
  void FadeIn();

  // --- settings and review (UIManagerSettings.cpp) ---
  void OpenSettings();
  void CloseSettings();
  void ToggleHaptics();
  // The music and sound effects switches of the settings window.
  void ToggleMusic();
  void ToggleEffects();
  void SetDataSettingsButton();
  void DataSettingsClickHandler();
  void OpenPrivacySettings();
  void Privacy();
  void StarCount(int stars);
  void RateButton();
  void ShowAndroidReview();
  void ShowReviewPopup();
  void CloseRatingWindow();
  // The player's choices of language, number notation and gain/loss palette: each saved at once
  // and shown at once, on every text there is, without a restart.
  void ChooseLanguage(const std::string& code);
  void ChooseNotation(int notation);
  void ChoosePalette(int palette);
  // The choices' buttons show which one is on.
  void ShowSettingChoices();
  // The save to a file in the data folder, and back (the window says where, or why not).
  void ExportSave();
  void ImportSave();
  // The stored choices, applied at start-up; a language given for this run wins over the stored one.
  static void ApplyStoredSettings(bool languageGivenForRun);

  // --- trading rules of a trade level (UIManagerTrade.cpp) ---
  void SetTargetProfit();
  // The goal line and the machine's progress text, from the target and the profit so far.
  void ShowTargetTexts();
  void SetBuyPrice(int32_t value) { currentPrice = value; }
  void SetSellPrice(int32_t value) { currentPrice = value; }
  // The bid leaves the player's money and becomes the machine's trading balance.
  void SetBidMoney(int64_t amount);
  // The machine's balance goes back to the player's money (bidMoney itself stays).
  void ResetBidMoney();
  // A press of the machine's buy (0) or sell (1) button; true when the press was taken.
  bool ClickButton(int index);
  void Buy();
  void Sell();
  bool TradeSuccess() const { return totalProfit >= targetProfit; }
  void FillImage();
  void CheckTradeMachineUpgrade();
  void TradeMachineUpgradeDecision(bool state);
  void SetTradeUpgradePopupOn();
  void CloseUpgradePopUp();
  void TaxStop();
  void ToggleStopText(bool state);
  void ToggleFillBar(bool state);
  void BidBarOff(bool state);
  // A level is decided: one second later the result window (the menus of a win or a loss).
  void EndGame(bool success);
  void FinishWithSuccess();
  void FinishWithFail();
  // The level-1 finger tutorial: start the current step, close it.
  void ShowTutorialStep();
  void NextTutorialStep();
  // The new-purchase flags were celebrated.
  void CleanNewPurchases();

  // --- results, payouts, free money and welcome back (UIManagerResults.cpp) ---
  void ResultWindow(bool success);
  void ShowContinueButtonDelayed();
  // Pure red below zero, pure green otherwise.
  static void ChangeTextColor(eng::Text* text, int64_t amount);
  void NextLevel();
  void NextLevelRV();
  void GetFailMoneySuccess();
  void ContinueAfterLevelFailReward();
  void AddEarnings();
  void ShowMoneyCountingAfterRV();
  void UpdateTotalMoneyText();
  void CollectMoneyEffectWithMoney();
  void CollectMoneyEffect();
  void CollectMoneyEffectGift();
  void CollectMoneyEffectBitcoin();
  void Restart();
  int64_t CalculateFreeMoney();
  void ShowFreeMoneyRewardButton(bool show);
  // The ad layer says whether a video is available.
  void ToggleRewardedButtons(bool state) { ShowFreeMoneyRewardButton(state); }
  void GetFreeMoneySuccess();
  void ReturnToGame();
  void CloseWelcomeScreen();
  void CloseWelcomeScreenWithDouble();
  void OnApplicationPause(bool paused) override;

  // --- wealth: the gift window, the stats panel, new purchases (UIManagerWealth.cpp) ---
  Dashboard* dashboardManager = nullptr;  // set by the dashboard while it lives
  void ShowGiftWindow();
  void ClosedGiftWindow();
  void GiftIncreaseRV();
  void GiftUnlockRV();
  // The showcase of gift 0 (a car) or 1 (a boat) in the trade scene.
  void ShowGift(int index);
  eng::Prefab ReturnCarGiftFromDashboard();
  eng::Prefab ReturnBoatGiftFromDashboard();
  void FinishedShowingGift();
  // --- pay day and the invest menu (UIManagerWealth.cpp) ---
  void ShowRentCollectionWindow();
  void CollectWeeklyIncome();
  // The reward of the rent video: the rent x 1.3, counted up over 1 s.
  void CollectIncreasedWeeklyIncome();
  void CountRentMoneyUp();
  void FinishIncreasedRentCollection();
  void CloseRentWindowDelayed();
  void PayRent(int64_t rent);
  void OpenInvestMenu();
  void CloseInvestMenu();
  // The rent x 1.3 in single precision, cut toward zero (10,000 -> 13,000; 12,345 -> 16,048).
  static int64_t RaisedRent(int64_t rent);
  void OpenStats();
  // Hides the stats panel (at the end of its close animation).
  void CloseStats();
  bool CheckAvaialblePurchase(int index);
  void UpdateWeeklyEarnings();
  void RegisterNewPurchases(int index);
  const std::vector<bool>& GetNewPurchases() const { return newPurchasesList; }

  // --- bonus levels (UIManagerBonus.cpp) ---
  // Told the tripled reward when the count-up ends (one pending slot, cleared on every load).
  using BonusRewarded = std::function<void(int64_t money)>;
  eng::Text* bonusRewardText = nullptr;  // the end menu's reward, while a triple counts up
  bool bonusTripleCounting = false;      // the 1 s count-up of a watched triple is running
  bool bonusDecided = false;  // the bonus game has ended: no skip
  bool bonusSettled = false;  // the bonus game is being paid or left: no repeat, skip or triple
  void ToggleRepeatBonusLevelButton(bool state);
  void SetBonusEarnings(int64_t amount) { bonusEarnings = amount; }
  void CollectMoneyEffectBonusLevel();
  void BonusAddMoney();
  void SetBonusRewardText(int64_t bonusRewardMoney, eng::Text* moneyText);
  void GetBonus3xReward();
  void Bonus3xReward();
  void BonusRewardComplete();
  // The repeat button's press: the RepeatMini video.
  void WatchRepeatMini();
  void RepeatMiniGameReward();
  void SkipBonusLevel();
  // The one listener of the triple's end; a second call replaces the first. Clear with the
  // same owner (a later owner's slot is left alone).
  void SetOnRewardComplete(const void* owner, BonusRewarded fn);
  void ClearOnRewardComplete(const void* owner);
  bool HasRewardCompleteListener() const { return static_cast<bool>(onRewardComplete_); }

  // --- rewarded videos and events ---
  void ShowRewarded(RewardedAds type);
  void SendProgressionEvent(bool success);
  void LogAchieveLevelEvent(int32_t lvl);
  void AFLevelAchieved(int32_t lvl);
  void LogPurchaseEvent(const std::string& product) {}

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(int buildIndex);
  void SetupGameplayScene();
  void LoadScene();
  eng::Routine LaunchReviewAtLevel3();
  void CloseWelcome(double multiplier);
  // Says once a run that progress is not being saved.
  void WarnIfSavesFail();
  bool savesWarned_ = false;
  // Reports a bonus level completed and goes on to the next level, paying nothing.
  void LeaveBonusLevelUnpaid();
  bool duplicate_ = false;
  BonusRewarded onRewardComplete_;
  const void* onRewardCompleteOwner_ = nullptr;
};

}  // namespace tt
