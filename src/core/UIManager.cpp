#include "core/UIManager.h"

#include <cmath>

#include "core/AbbrevationUtility.h"
#include "core/BuildVariant.h"
#include "core/GamePrefs.h"
#include "core/Phrases.h"
#include "core/HapticsManager.h"
#include "core/SaveCodec.h"
#include "core/TradeLevel.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tt {

UIManager* UIManager::instance = nullptr;

void UIManager::Awake() {
  world().DontDestroyOnLoad(gameObject());
  // A second object destroys itself before it subscribes to scene loads. An instance already
  // marked destroyed does not count, so a new object can take its place.
  if (instance && instance != this && instance->gameObject() && !instance->gameObject()->destroyed()) {
    duplicate_ = true;
    world().Destroy(gameObject());
    return;
  }
  instance = this;
  BuildVariant::chinaVersion = ChinaVersion;  // the flag other components read
  if (!haptics) haptics = HapticsManager::instance;
  // Registered under this object as the key; the lambda holds the raw pointer, so OnDestroy has to
  // remove it.
  world().AddSceneLoadedListener(this, [this](int index) { OnSceneLoaded(index); });
  bonusScenes.assign(kBonusRotation.begin(), kBonusRotation.end());
  if (ui.welcomeBackScreen) ui.welcomeBackScreen->SetActive(false);
}


void UIManager::OnDestroy() {
  world().RemoveSceneLoadedListener(this);
  // A duplicate on its way out must not clear the pointer to the surviving object.
  if (instance == this) instance = nullptr;
}

// --- persistent state ---

void UIManager::LoadPersistentState() {
  eng::PrefStore& p = Prefs();
  ConvertOldCharString();
  // Values an old version, a crash or a hand edit may have left out of range are clamped.
  int64_t storedLevel = p.GetInt("level", 1);
  if (storedLevel < 1 || storedLevel > INT32_MAX) {
    eng::Log::Warn("stored level {} is out of range; using 1", storedLevel);
    storedLevel = 1;
  } else if (storedLevel > kMaxLevel) {
    eng::Log::Warn("stored level {} is past the last level; using {}", storedLevel, kMaxLevel);
    storedLevel = kMaxLevel;
  }
  level = static_cast<int32_t>(storedLevel);
  const std::string moneyText = p.GetString("longmoney", "0");
  if (auto m = SaveCodec::ParseMoney(moneyText)) {
    longMoney = *m;
  } else {
    eng::Log::Warn("stored money \"{}\" is not a number; reading it as 0", moneyText);
    longMoney = 0;
  }
  int64_t storedDay = p.GetInt("weekday", 1);
  if (storedDay < 1 || storedDay > 6) {
    eng::Log::Warn("stored weekday {} is outside 1 to 6; using 1", storedDay);
    storedDay = 1;
  }
  weekDay = static_cast<int32_t>(storedDay);
  const std::string btcText = p.GetString("btcAmount", "0");
  if (auto b = SaveCodec::ParseBitcoin(btcText)) {
    myBTC = *b;
    if (myBTC < 0 || myBTC > kMaxBitcoin) {
      const double clamped = myBTC < 0 ? 0.0 : kMaxBitcoin;
      eng::Log::Warn("stored bitcoin {} is out of range; using {}", btcText, clamped);
      myBTC = clamped;
    }
  } else {
    eng::Log::Warn("stored bitcoin \"{}\" is not a number; reading it as 0", btcText);
    myBTC = 0;
  }
  if (longMoney < 100) longMoney = 100;
  SetMoneyText();
}

// Runs on each load and changes nothing once converted. With an empty string it returns early, so
// a selection of 9 is turned into 0 only when a char string is stored.
void UIManager::ConvertOldCharString() {
  eng::PrefStore& p = Prefs();
  std::string chars = p.GetString("char", "");
  if (chars.empty()) return;
  chars[0] = '1';  // the first character is always owned
  p.SetString("char", chars);
  if (p.GetInt("charselected", -1) == 9) p.SetInt("charselected", 0);
  p.Save();
}

void UIManager::SaveGameInfo() {
  eng::PrefStore& p = Prefs();
  eng::PrefBatch batch(p);  // level, money and weekday always land together
  p.SetInt("level", level);
  p.SetString("longmoney", SaveCodec::FormatMoney(longMoney));
  p.SetString("btcAmount", SaveCodec::FormatBitcoin(myBTC));
  p.SetInt("weekday", weekDay);
  p.Save();
}

void UIManager::SaveWonLevel() {
  // The payout is shown and added after Continue, but saved with the next level at once: a
  // game closed on the result window has been paid, as it has moved on.
  {
    eng::PrefBatch batch(Prefs());
    SaveGameInfo();
    Prefs().SetString("longmoney", SaveCodec::FormatMoney(SaveCodec::SaturatingAdd(longMoney, teProfit)));
  }
  Prefs().Backup();  // a level's end is a safe point: a damaged save later costs one level at most
}

// --- money and bitcoin ---

void UIManager::AddMyMoney(int64_t amountToAdd) {
  // A plain + would be undefined behaviour on signed overflow, hence the helper.
  longMoney = SaveCodec::SaturatingAdd(longMoney, amountToAdd);
  SetMoneyText();
  Prefs().SetString("longmoney", SaveCodec::FormatMoney(longMoney));
  Prefs().Save();
}

void UIManager::SpendMoney(int64_t amount) {
  // A negative amount or one above the balance is ignored without telling the caller: with 500,
  // spending 600 leaves 500. The money label is not refreshed here.
  if (amount >= 0 && longMoney >= amount) longMoney -= amount;
  Prefs().SetString("longmoney", SaveCodec::FormatMoney(longMoney));
  Prefs().Save();
}

void UIManager::SpendBitcoin(double amount) {
  // A refused amount leaves the balance alone, but the label and the store are still brought up to
  // date.
  if (std::isfinite(amount) && amount >= 0 && myBTC >= amount) myBTC -= amount;
  SetMoneyText();
  Prefs().SetString("btcAmount", SaveCodec::FormatBitcoin(myBTC));
  Prefs().Save();
}

void UIManager::SetBtcAmount(double amount) {
  // Adds to the balance rather than replacing it: 0.5 onto 1.25 gives 1.75. One NaN or infinity
  // would spoil every later sum, so it is dropped.
  if (std::isfinite(amount)) myBTC += amount;
  SaveGameInfo();
  SetMoneyText();
}

void UIManager::SetMoneyText() {
  if (ui.moneyText) ui.moneyText->text = "$" + AbbrevationUtility::AbbreviateNumber(static_cast<double>(longMoney));
  // While a level is being played the machine shows the trading balance.
  if (!gameOver && TradeLevel::current) TradeLevel::current->SetBidText(bidMoney);
  ShowStake();
  if (ui.btcAmount)
    ui.btcAmount->text = myBTC > 999 ? AbbrevationUtility::AbbreviateNumber(myBTC) : fmt::format("{:.2f}", myBTC);
}

void UIManager::ShowStake() {
  const bool on = menuSelect == MenuSelect::gameplay && bidMoney > 0 && TradeLevel::current;
  if (on && ui.stakeText)
    ui.stakeText->text = "$" + AbbrevationUtility::AbbreviateNumber(static_cast<double>(bidMoney)) + " " +
                         Phrase("InPlay", "in play");
  if (ui.stakeChip) ui.stakeChip->SetActive(on);
}

void UIManager::ShowMoneyBar() {
  if (ui.myMoneyBar) ui.myMoneyBar->SetActive(true);
}

void UIManager::ToggleBtcBar(bool state) {
  if (ui.myBtcBar) ui.myBtcBar->SetActive(state);
}

}  // namespace tt
