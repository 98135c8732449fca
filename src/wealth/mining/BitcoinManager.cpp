/*
 * Works out the bitcoin mined since a stored start time, at an hourly rate read from the
 * preferences and for at most collectTimeInSecs. GetBitcoinEarned has to run before CollectBtc,
 * which pays the btcEarned it left behind. CollectBtc does not restart the period; SetTimeToNow
 * does that.
 */
#include "wealth/mining/BitcoinManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/Epoch.h"
#include "core/GamePrefs.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tt {

BitcoinManager* BitcoinManager::instance = nullptr;

// Accepts a decimal comma, so "1,5" is 1.5, but the whole text must be a number: "2x" falls back
// to 1. Zero is a valid rate, and empty text gives 1 without a warning.
double BitcoinManager::ParseRate(const std::string& text) {
  std::string t = text;
  std::replace(t.begin(), t.end(), ',', '.');
  double v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v) || v < 0) {
    if (!text.empty()) eng::Log::Warn("mining rate '{}' is not a rate; mining at 1 bitcoin per hour", text);
    return 1;
  }
  return v;
}

BitcoinManager* BitcoinManager::Ensure(eng::World& w) {
  if (instance) return instance;
  eng::GameObject* g = w.Create("BitcoinManager");
  w.DontDestroyOnLoad(g);
  return g->AddComponent<BitcoinManager>();
}

void BitcoinManager::Awake() {
  instance = this;
  MiningClock::current = this;
  eng::PrefStore& p = Prefs();
  if (p.HasKey(kMiningStart)) {
    startTime = static_cast<int32_t>(p.GetInt(kMiningStart, Epoch::Current()));
  } else {
    // A save from before the mining start had its own key: its last-seen time, else now.
    startTime = static_cast<int32_t>(p.GetInt(UIManager::_SAVEDTIME, Epoch::Current()));
    // Pins the start under its own key, so later changes to the last-seen time cannot move it.
    p.SetInt(kMiningStart, startTime);
    p.Save();
  }
  tutorialPassed = Prefs().GetInt("btctutorial", 0) == 1;
}

void BitcoinManager::OnDestroy() {
  // Clears the pointer only if it is still this object, so a newer manager stays registered.
  if (instance == this) instance = nullptr;
  if (MiningClock::current == this) MiningClock::current = nullptr;
}

void BitcoinManager::CalculateTime() {
  // A start ahead of the clock (set back, or a save from the future) has mined nothing yet.
  timeElapsed = std::clamp(Epoch::SecondsSince(startTime), 0, std::max(collectTimeInSecs, 0));
}

void BitcoinManager::Update() {
  CalculateTime();
  if (exclamation) exclamation->SetActive(timeElapsed == collectTimeInSecs || !tutorialPassed);
}

// Applies the current rate to the whole elapsed time, part hours included: 5400 s at rate 1.5 earn
// 2.25.
double BitcoinManager::GetBitcoinEarned() {
  btcEarnRate = ParseRate(Prefs().GetString("btcRate", "1"));
  CalculateTime();
  btcEarned = btcEarnRate * (static_cast<double>(timeElapsed) / 3600.0);
  return btcEarned;
}

void BitcoinManager::SetTimeToNow() {
  startTime = Epoch::Current();
  Prefs().SetInt(kMiningStart, startTime);
  Prefs().Save();
}

void BitcoinManager::CollectBtc() {
  if (!UIManager::instance) return;
  UIManager::instance->SetBtcAmount(btcEarned);
  UIManager::instance->CollectMoneyEffectBitcoin();
}

// Whole minutes only: 3725 s reads 01:02.
std::string BitcoinManager::GetTimeElapsedText() const {
  const int32_t h = timeElapsed / 3600, m = (timeElapsed - h * 3600) / 60;
  return fmt::format("{:02}:{:02}", h, m);
}

}  // namespace tt
