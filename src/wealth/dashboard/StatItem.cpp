/*
 * Fills a stats row on enabling, along one of two paths: a bitcoin row combines the saved coin
 * count with the miner's rate, and other rows ask the dashboard manager for the figures of their
 * kind. Nothing refreshes the row while it stays enabled.
 */
#include "wealth/dashboard/StatItem.h"

#include <fmt/format.h>

#include "core/AbbrevationUtility.h"
#include "core/GamePrefs.h"
#include "core/Phrases.h"
#include "core/SaveCodec.h"
#include "engine/ui/Text.h"
#include "wealth/dashboard/DashboardManager.h"
#include "wealth/mining/BitcoinManager.h"

namespace tt {
namespace {
void SetText(eng::Text* t, const std::string& s) {
  if (t) t->text = s;
}
std::string Abbrev(double v) { return AbbrevationUtility::AbbreviateNumber(v); }
}  // namespace

void StatItem::OnEnable() {
  SetText(titleText, Phrase(title.c_str(), title.c_str()));
  if (rentType == Consts::RentableItemType::Bitcoin) {
    // A value that does not parse reads as none.
    const double coins = SaveCodec::ParseBitcoin(Prefs().GetString("btcAmount", "0")).value_or(0.0);
    SetText(amountText, fmt::format("{:.2f}", coins));
    // Worth at the fixed price: 2.5 coins * 12000 gives 30000 dollars before abbreviation.
    SetText(valueText, "$" + Abbrev(coins * DashboardManager::bitcoinPrice));
    const double rate = BitcoinManager::instance ? BitcoinManager::instance->btcEarnRate : 0.0;
    SetText(earningsText, "$" + fmt::format("{:.2f}", rate) + "/" + Phrase("Hour", "Hour"));
    return;
  }
  // A manager assigned to the row wins over the global one; with neither, only the title is
  // updated.
  DashboardManager* d = dashboardManager ? dashboardManager : DashboardManager::instance;
  if (!d) return;
  SetText(amountText, std::to_string(d->GetAmountOfType(rentType)));
  SetText(valueText, "$" + Abbrev(static_cast<double>(d->GetTotalValueOfType(rentType))));
  SetText(earningsText,
          "$" + Abbrev(static_cast<double>(d->GetRentValueOfType(rentType))) + "/" + Phrase("week", "week"));
}

}  // namespace tt
