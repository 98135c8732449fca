#pragma once
// The mining farm's controller: collects what the clock mined, buys the 21 rack upgrades with
// bitcoin (each raises the hourly rate and brings a rack into the hall), sells whole coins for
// dollars at a price that each price video raises by one percent, and runs the first-visit
// tutorial.
//
// Each purchase and sale is one write of the store: a crash never takes the coins without the
// upgrade or the dollars, nor gives either without taking the coins.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/WealthHooks.h"
#include "engine/core/Component.h"

namespace eng {
class Button;
class GameObject;
class ParticleSystem;
class Text;
}  // namespace eng

namespace tt {

class BitcoinManager;

class BitcoinUpgradeManager : public eng::Component, public MiningScreen {
 public:
  static BitcoinUpgradeManager* bitcoinUpgradeManager;

  static constexpr int kMaxLevel = 21;
  static constexpr int64_t kBasePrice = 12000;  // dollars for one coin before any video
  // Bitcoin price of going from level L to L + 1.
  static constexpr std::array<int32_t, kMaxLevel> upgradePrices = {
      0, 2, 4, 6, 8, 20, 24, 28, 32, 72, 80, 220, 240, 260, 420, 550, 750, 1400, 1800, 2200, 3200};

  // Scene data.
  std::vector<eng::GameObject*> machines;  // the racks; the first upgradeLevel stand in the hall
  eng::Button* cashButton = nullptr;
  eng::Button* upgradeButton = nullptr;
  eng::GameObject* tutorialObject = nullptr;
  eng::GameObject* welcomeObject = nullptr;
  eng::GameObject* finger = nullptr;
  eng::Text* tutorialText = nullptr;
  eng::Text* timeElapsedText = nullptr;
  eng::Text* earningsText = nullptr;
  eng::Text* cashPrice = nullptr;
  eng::Text* btcToCash = nullptr;
  eng::Text* upgradePrice = nullptr;
  eng::Text* miningSpeed = nullptr;
  eng::Text* btcPriceText = nullptr;
  eng::Text* levelText = nullptr;  // "Level 5/21" over the hall
  eng::ParticleSystem* ps = nullptr;
  BitcoinManager* btcManager = nullptr;

  int32_t btcPriceUplift = 0;
  int32_t upgradeLevel = 0;
  int32_t tutNo = 0;

  // --- the rules ---
  // Price of the next upgrade from `level`, or -1 at the maximum.
  static int32_t UpgradePriceAt(int32_t level);
  // Bitcoin per hour at `level`.
  static int32_t MiningSpeedAt(int32_t level);
  // Dollars for one coin after `uplift` price videos (single precision, as the price was always
  // worked out, so five videos give 12,599).
  static int64_t CoinPrice(int32_t uplift);
  // Whole coins a sale takes: only whole coins are paid for, so the fraction stays.
  static int64_t CoinsToSell(double btc);

  int32_t CalculateUpgradePrice() const { return UpgradePriceAt(upgradeLevel); }
  int32_t CalculateMiningSpeed() const { return MiningSpeedAt(upgradeLevel); }
  // Dollars a sale pays now; refreshes the price label.
  int64_t CalculateCashPrice();

  // --- bound to the scene's buttons ---
  void UpgradeMachine();
  void CashBitcoins();
  void CollectBitcoins();
  void NextTutorial();
  void ShowBtcPriceIncreaseAd();
  void GoBack();
  void RewardedSuccess() override;

  void UpdateButtons();
  void Welcome();
  void ActivateMachines();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SaveLevel();
};

}  // namespace tt
