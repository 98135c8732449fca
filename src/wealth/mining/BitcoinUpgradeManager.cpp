/*
 * Runs the mining farm screen on top of the bitcoin balance held by UIManager and the mining clock
 * in BitcoinManager. Start restores the level and price uplift from the prefs, then fills the
 * labels, racks and either the tutorial or the welcome panel. The button handlers check the
 * balance again, change it inside a PrefBatch and finish with UpdateButtons, which derives the
 * labels and button states from the current level, uplift and balance. Labels and objects left
 * unset in the scene are skipped.
 */
#include "wealth/mining/BitcoinUpgradeManager.h"

#include <algorithm>
#include <cmath>

#include "core/AbbrevationUtility.h"
#include "core/GamePrefs.h"
#include "core/HapticsManager.h"
#include "core/Phrases.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "wealth/mining/BitcoinManager.h"

namespace tt {

BitcoinUpgradeManager* BitcoinUpgradeManager::bitcoinUpgradeManager = nullptr;

namespace {
void SetText(eng::Text* t, std::string s) {
  if (t) t->text = std::move(s);
}
void Show(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
bool Shown(const eng::GameObject* g) { return g && g->activeSelf(); }
double MyBtc() { return UIManager::instance ? UIManager::instance->myBTC : 0.0; }
}  // namespace

int32_t BitcoinUpgradeManager::UpgradePriceAt(int32_t level) {
  // The range check guards the array index: level 20 gives the last price, 3200, and level 21
  // gives -1.
  return level >= 0 && level < kMaxLevel ? upgradePrices[static_cast<size_t>(level)] : -1;
}

// The step changes at level 10, so the rate jumps there: level 9 mines 18 an hour, level 10 mines
// 50.
int32_t BitcoinUpgradeManager::MiningSpeedAt(int32_t level) { return level < 10 ? 2 * level : 5 * level; }

int64_t BitcoinUpgradeManager::CoinPrice(int32_t uplift) {
  const float p = (static_cast<float>(uplift) / 100.f + 1.f) * static_cast<float>(kBasePrice);
  // The cast drops the fraction instead of rounding.
  return static_cast<int64_t>(p);
}

int64_t BitcoinUpgradeManager::CoinsToSell(double btc) {
  // NaN, infinity and balances below one coin sell nothing; 2.7 sells 2.
  return std::isfinite(btc) && btc >= 1 ? static_cast<int64_t>(std::floor(btc)) : 0;
}

int64_t BitcoinUpgradeManager::CalculateCashPrice() {
  const int64_t p = CoinPrice(btcPriceUplift);
  SetText(btcPriceText, "1 BTC = $" + AbbrevationUtility::AbbreviateNumber(static_cast<double>(p)));
  return p * CoinsToSell(MyBtc());
}

void BitcoinUpgradeManager::UpdateButtons() {
  const double btc = MyBtc();
  const int64_t coins = CoinsToSell(btc);
  SetText(cashPrice, AbbrevationUtility::AbbreviateNumber(static_cast<double>(CalculateCashPrice())));
  // The coins the sale takes, not the balance: the fraction is kept.
  SetText(btcToCash, fmt::format("{:.1f}Btc", static_cast<double>(coins)));
  const int32_t price = CalculateUpgradePrice();
  SetText(upgradePrice, price == -1 ? Phrase("Max", "MAX") : fmt::format("{}Btc", price));
  SetText(miningSpeed, fmt::format("{}Btc/{}", CalculateMiningSpeed(), Phrase("Hour", "Hour")));
  SetText(levelText, fmt::format("{} {}/{}", Phrase("MiningLevel", "Level"), upgradeLevel, kMaxLevel));
  // The -1 test must stay: any balance would pass btc >= -1 at the top level. The first upgrade
  // costs 0, so it is open to an empty balance.
  if (upgradeButton) upgradeButton->interactable = price != -1 && btc >= price;
  if (cashButton) cashButton->interactable = coins >= 1;
}

void BitcoinUpgradeManager::Welcome() {
  if (!btcManager) return;
  SetText(timeElapsedText, btcManager->GetTimeElapsedText());
  SetText(earningsText, fmt::format("{:.2f} {}", btcManager->GetBitcoinEarned(), Phrase("Bitcoins", "Bitcoins!")));
}

void BitcoinUpgradeManager::ActivateMachines() {
  // At level 3 racks 0, 1 and 2 show and the rest hide; a level beyond the list simply shows them
  // all.
  for (size_t i = 0; i < machines.size(); ++i) Show(machines[i], static_cast<int32_t>(i) < upgradeLevel);
}

void BitcoinUpgradeManager::Awake() {
  bitcoinUpgradeManager = this;
  MiningScreen::current = this;
}

void BitcoinUpgradeManager::Start() {
  UIManager* um = UIManager::instance;
  if (um) {
    um->ToggleBtcBar(true);
    um->ShowFreeMoneyRewardButton(false);
  }
  btcManager = BitcoinManager::instance;
  // A stored level outside 0 to 21 is pulled back into range before prices, rates and racks are
  // worked out from it.
  upgradeLevel = static_cast<int32_t>(std::clamp<int64_t>(Prefs().GetInt("mining", 0), 0, kMaxLevel));
  btcPriceUplift = static_cast<int32_t>(std::max<int64_t>(Prefs().GetInt("btcPriceUplift", 0), 0));
  UpdateButtons();
  if (um) um->ShowMoneyBar();
  Show(finger, false);
  if (Prefs().GetInt("btctutorial", 0) != 0) {
    Show(tutorialObject, false);
    // The welcome panel opens only for more than 0.1 bitcoin, and CollectBitcoins works only while
    // it is open.
    const bool waiting = btcManager && btcManager->GetBitcoinEarned() > 0.1;
    Show(welcomeObject, waiting);
    if (waiting) Welcome();
  } else {
    SetText(tutorialText, Phrase("BtcTutorial1", "Your farm mines bitcoin every hour, even while you are away."));
    Show(tutorialObject, true);
    Show(welcomeObject, false);
  }
  ActivateMachines();
}

void BitcoinUpgradeManager::OnDestroy() {
  // Clears the pointer only if it is still ours, so a newer screen that has already registered
  // itself in Awake stays registered.
  if (bitcoinUpgradeManager == this) bitcoinUpgradeManager = nullptr;
  if (MiningScreen::current == this) MiningScreen::current = nullptr;
}

void BitcoinUpgradeManager::CollectBitcoins() {
  if (!btcManager || !Shown(welcomeObject)) return;  // collected once per showing
  {
    // The restart and the coins land together: a crash never pays twice or not at all.
    eng::PrefBatch batch(Prefs());
    btcManager->SetTimeToNow();
    btcManager->CollectBtc();
  }
  Show(welcomeObject, false);
  UpdateButtons();
}

void BitcoinUpgradeManager::SaveLevel() {
  Prefs().SetInt("mining", upgradeLevel);
  // The rate comes from upgradeLevel, so the level must be raised before this runs.
  Prefs().SetString("btcRate", fmt::format("{}", static_cast<double>(CalculateMiningSpeed())));
  Prefs().Save();
}

void BitcoinUpgradeManager::UpgradeMachine() {
  UIManager* um = UIManager::instance;
  const int32_t price = CalculateUpgradePrice();
  if (!um || price == -1 || um->myBTC < price) return;
  {
    eng::PrefBatch batch(Prefs());
    // A visible finger means the tutorial is waiting for this purchase, so buying completes its
    // last step.
    if (Shown(finger)) NextTutorial();
    um->SpendBitcoin(price);
    ++upgradeLevel;
    SaveLevel();
  }
  ActivateMachines();
  UpdateButtons();
  if (ps) {
    // The burst goes off over the rack that just arrived.
    const size_t k = static_cast<size_t>(upgradeLevel - 1);
    if (k < machines.size() && machines[k])
      ps->gameObject()->transform.localPosition = machines[k]->transform.position() + eng::Vec3(0, 2.4f, 0);
    ps->Play();
  }
}

void BitcoinUpgradeManager::CashBitcoins() {
  UIManager* um = UIManager::instance;
  const int64_t coins = CoinsToSell(MyBtc());
  if (!um || coins < 1) return;
  {
    eng::PrefBatch batch(Prefs());
    // Pay before spending: CalculateCashPrice reads the balance again, and after the spend it
    // would find no whole coin. With 2.7 coins and no uplift this pays 24000 and leaves 0.7.
    um->AddMyMoney(CalculateCashPrice());
    um->SpendBitcoin(static_cast<double>(coins));
  }
  UpdateButtons();
  um->CollectMoneyEffect();
}

void BitcoinUpgradeManager::NextTutorial() {
  // The first call changes the text, the second swaps the panel for the finger, the third ends the
  // tutorial. tutNo itself is not stored, so leaving earlier starts it over on the next visit.
  const int32_t old = tutNo++;
  if (old == 0)
    SetText(tutorialText,
            Phrase("BtcTutorial2", "Now, upgrade and come back later to collect your earnings."));
  if (tutNo == 2) {
    Show(tutorialObject, false);
    Show(finger, true);
  }
  if (tutNo == 3) {
    Show(finger, false);
    eng::PrefBatch batch(Prefs());
    Prefs().SetInt("btctutorial", 1);
    if (btcManager) {
      btcManager->tutorialPassed = true;
      // Restarts the clock as the tutorial ends.
      btcManager->SetTimeToNow();
    }
    Prefs().Save();
  }
}

void BitcoinUpgradeManager::ShowBtcPriceIncreaseAd() {
  if (UIManager::instance) UIManager::instance->ShowRewarded(UIManager::RewardedAds::BtcPriceIncrease);
}

void BitcoinUpgradeManager::RewardedSuccess() {
  // The percent is granted here, not when the video is requested, and saved at once.
  ++btcPriceUplift;
  Prefs().SetInt("btcPriceUplift", btcPriceUplift);
  Prefs().Save();
  UpdateButtons();
}

void BitcoinUpgradeManager::GoBack() {
  if (HapticsManager::instance) HapticsManager::instance->HapticButtonClick();
  if (UIManager::instance) UIManager::instance->LoadGamePlay();
}

}  // namespace tt
