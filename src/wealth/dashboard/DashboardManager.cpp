/*
 * Derives net worth, rent income and the upgrade marks from the ownership strings in the
 * preferences, where the character at position p stands for item p of a list. Start first
 * completes these strings and then computes the figures. The strings are read afresh on each
 * query, so purchases stored elsewhere are picked up by the next update. The stats panel runs from
 * Activate through FadeIn, and closes through FadeOut, which ends in ClosePanel.
 */
#include "wealth/dashboard/DashboardManager.h"

#include <algorithm>
#include <cmath>

#include "core/AbbrevationUtility.h"
#include "core/GamePrefs.h"
#include "core/Phrases.h"
#include "core/SaveCodec.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "wealth/catalog/Catalogues.h"

namespace tt {
namespace {

using Type = Consts::RentableItemType;

// Null when there is no UI manager, so callers test the result before touching a widget.
const CoreWidgets* Widgets() { return UIManager::instance ? &UIManager::instance->ui : nullptr; }

void Show(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

// The stored string of a list, or empty.
std::string Stored(const DashboardManager::ItemList& l) { return Prefs().GetString(l.searchString, ""); }

int64_t PlayerMoney() { return UIManager::instance ? UIManager::instance->GetMyMoney() : 0; }

}  // namespace

DashboardManager* DashboardManager::instance = nullptr;

std::vector<DashboardManager::ItemList> DashboardManager::Standard() {
  struct Role {
    const char* key;
    const char* label;
    Type type;
  };
  // The row order fixes the list positions that the gifts, the marks and the net worth use as
  // plain numbers. The three rentable rows must also match their enum values, since SumOwned turns
  // the type into a position.
  static const Role roles[] = {
      {"realestate", "Real Estate", Type::RealEstate},
      {"boat", "Boats", Type::Ship},
      {"plane", "Planes", Type::Plane},
      {"pc", "Trading Machines", Type::None},
      {"car", "Cars", Type::None},
      {"house", "Houses", Type::None},
      {"watch", "Watches", Type::None},
      {"necklace", "Necklaces", Type::None},
      {"char", "Characters", Type::None},
      {"ring", "Rings", Type::None},
      {"glass", "Glasses", Type::None},
  };
  std::vector<ItemList> lists;
  for (const Role& r : roles) {
    const Catalogue& c = Catalogues::Get(r.key);
    // The items are copied here, so zeroing prices below does not alter the shared catalogue.
    ItemList l{r.label, r.type, r.key, c.items, c.rentable};
    if (l.searchString == Consts::PC)
      for (Item& it : l.items) it.price = 0;  // a level requirement, worth no dollars
    lists.push_back(std::move(l));
  }
  return lists;
}

void DashboardManager::Awake() {
  instance = this;
  if (UIManager::instance) UIManager::instance->dashboardManager = this;
}

// The strings come first because the totals are read from them.
void DashboardManager::Start() {
  SetDefaultStrings();
  UpdateUI();
}

// The pointers are cleared only while they still refer to this object, so a successor that has
// already registered stays registered.
void DashboardManager::OnDestroy() {
  if (instance == this) instance = nullptr;
  if (UIManager::instance && UIManager::instance->dashboardManager == this)
    UIManager::instance->dashboardManager = nullptr;
}

// Creates missing strings and pads short ones with '0', so items added at the end of a catalogue
// start unowned while earlier purchases keep their positions: "101" with five items becomes
// "10100". Strings that are long enough are left as they are.
void DashboardManager::SetDefaultStrings() {
  for (const ItemList& l : itemList) {
    const std::string s = Stored(l);
    const size_t n = l.items.size();
    if (s.empty()) {
      // The starter machine is owned from the start like the first house and character: every
      // reader of "pc" takes "10000" while it is missing, and an all-'0' string would disown it.
      const bool firstOwned =
          l.searchString == Consts::HOUSE || l.searchString == Consts::CHAR || l.searchString == Consts::PC;
      Prefs().SetString(l.searchString, ownership::Fresh(n, firstOwned));
    } else if (s.size() < n) {
      Prefs().SetString(l.searchString, s + std::string(n - s.size(), '0'));
    }
  }
  Prefs().Save();
}

// Adds cash, owned items and bitcoin. The characters, list 8, are left out, and machines add
// nothing because Standard set their prices to 0.
int64_t DashboardManager::GetTotalValueOfItems() const {
  int64_t sum = 0;
  for (size_t i = 0; i < itemList.size(); ++i) {
    if (i == 8) continue;
    const ItemList& l = itemList[i];
    const std::string s = Stored(l);
    for (size_t p = 2; p < l.items.size(); ++p)
      if (ownership::IsOwned(s, static_cast<int>(p))) sum = SaveCodec::SaturatingAdd(sum, l.items[p].price);
  }
  const double btc = UIManager::instance ? UIManager::instance->GetMyBitcoin() : 0.0;
  // Saturating: a fortune at the type's ceiling shows as the ceiling, never wraps negative.
  const double coins = std::clamp(btc * static_cast<double>(bitcoinPrice), 0.0, 9.0e18);
  // The cast is well defined because coins is at most 9.0e18, below the int64_t limit of about
  // 9.22e18. Holding 2.5 bitcoin adds 30000.
  return SaveCodec::SaturatingAdd(SaveCodec::SaturatingAdd(PlayerMoney(), sum), static_cast<int64_t>(coins));
}

// The member pointer selects price or rent, so both totals share one loop. Types beyond Plane are
// not rentable and give 0; the 32-bit values are added up in 64 bits.
int64_t DashboardManager::SumOwned(RentableItemType t, int32_t Item::*field) const {
  const ItemList* l = List(static_cast<size_t>(t));
  if (!l || t > Type::Plane) return 0;
  const std::string s = Stored(*l);
  int64_t sum = 0;
  for (size_t p = 0; p < l->items.size(); ++p)
    if (ownership::IsOwned(s, static_cast<int>(p))) sum += l->items[p].*field;
  return sum;
}

int64_t DashboardManager::GetTotalValueOfType(RentableItemType t) const { return SumOwned(t, &Item::price); }

int64_t DashboardManager::GetRentValueOfType(RentableItemType t) const { return SumOwned(t, &Item::rent); }

// Counts the '1' characters of the stored string without looking at the items.
int64_t DashboardManager::GetAmountOfType(RentableItemType t) const {
  const ItemList* l = List(static_cast<size_t>(t));
  if (!l || t > Type::Plane) return 0;
  const std::string s = Stored(*l);
  return std::count(s.begin(), s.end(), '1');
}

std::string DashboardManager::GroupedNumber(int64_t value) {
  const bool negative = value < 0;
  // Through unsigned so the most negative value has a magnitude too.
  uint64_t mag = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(mag), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: for 1250000 that is
    // before the second digit, with six left, and before the fifth, with three left. Testing i > 0
    // avoids a leading comma in 250.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return (negative ? "-" : "") + out + ".00";
}

void DashboardManager::UpdateUI() {
  // Both figures are stored before the widget check, so GetWeeklyProfitAmount is up to date even
  // without a UI.
  netValue = GetTotalValueOfItems();
  weeklyProfitAmount =
      GetRentValueOfType(Type::RealEstate) + GetRentValueOfType(Type::Ship) + GetRentValueOfType(Type::Plane);
  const CoreWidgets* w = Widgets();
  if (!w) return;
  if (w->netWorth) w->netWorth->text = Phrase("NetWorth", "Net Worth:") + " " + GroupedNumber(netValue);
  if (w->weeklyProfit)
    w->weeklyProfit->text = Phrase("WeeklyProfit", "Weekly Income:") + " " +
                            AbbrevationUtility::AbbreviateNumber(static_cast<double>(weeklyProfitAmount));
}

// True as soon as one unowned item costs no more than the player's cash. A list whose string has
// not been created yet gives false.
bool DashboardManager::CheckAvailableUpgradeByType(int index) {
  const ItemList* l = index >= 0 ? List(static_cast<size_t>(index)) : nullptr;
  if (!l) return false;
  const int64_t money = PlayerMoney();
  const std::string s = Stored(*l);
  if (s.empty()) return false;
  for (size_t p = 0; p < l->items.size(); ++p)
    if (!ownership::IsOwned(s, static_cast<int>(p)) && money >= l->items[p].price) return true;
  return false;
}

// Level 60 unlocks positions up to 60 / 25 = 2, so 1 and 2 are checked; below level 25 nothing is.
// Position 0 is the starter machine and is skipped.
bool DashboardManager::MachineUpgradeAvailable(int32_t level, const std::string& pc) {
  const int unlocked = std::clamp(level / 25, 0, static_cast<int>(pc.size()));
  for (int p = 1; p < unlocked + 1 && p < static_cast<int>(pc.size()); ++p)
    if (!ownership::IsOwned(pc, p)) return true;
  return false;
}

void DashboardManager::CheckAvailableUpgrades() {
  const CoreWidgets* w = Widgets();
  if (!w) return;
  Show(w->exclamationRealEstate,
       CheckAvailableUpgradeByType(0) || CheckAvailableUpgradeByType(1) || CheckAvailableUpgradeByType(2));
  bool shop = false;
  // List 3 is absent because its prices are 0, which would make each unowned machine look
  // affordable; the machine mark below goes by level instead.
  for (int i : {4, 5, 6, 7, 8, 9, 10}) shop = shop || CheckAvailableUpgradeByType(i);
  Show(w->exclamationShop, shop);
  const int32_t level = UIManager::instance ? UIManager::instance->GetLevel() : 0;
  Show(w->exclamationPCUpgrade, MachineUpgradeAvailable(level, Prefs().GetString(Consts::PC, "10000")));
}

// Gives the first unowned item in list order: with "1101" that is position 2. The new string is
// stored before the UI manager is told, so whatever it refreshes can already see the gift. An
// empty prefab means an unknown list, a missing string or nothing left to give.
eng::Prefab DashboardManager::Gift(size_t list) {
  ItemList* l = list < itemList.size() ? &itemList[list] : nullptr;
  if (!l) return {};
  std::string s = Stored(*l);
  if (s.empty()) return {};
  for (size_t p = 0; p < l->items.size(); ++p) {
    if (ownership::IsOwned(s, static_cast<int>(p))) continue;
    Prefs().SetString(l->searchString, ownership::WithOwned(s, static_cast<int>(p)));
    Prefs().Save();
    if (UIManager::instance) UIManager::instance->RegisterNewPurchases(0);
    return l->items[p].itemObject;
  }
  return {};
}

// --- the stats panel ---

void DashboardManager::Activate() {
  const CoreWidgets* w = Widgets();
  if (w && w->statsCanvas) w->statsCanvas->alpha = 0;
  if (w && w->statsPanel) {
    auto* rt = w->statsPanel->GetComponent<eng::RectTransform>();
    if (rt) {
      // The resting place is taken once, so a second opening mid-animation still ends there.
      if (!haveRest_) restingPosition_ = rt->anchoredPosition, haveRest_ = true;
      // A slide still running would overwrite the start position set next, 200 units short of the
      // resting place.
      eng::Tweens::ManagerFor(w->statsPanel).Kill(w->statsPanel);
      rt->anchoredPosition = restingPosition_ - eng::Vec2(0, 200);
    }
  }
  FadeIn();
  UpdateUI();
}

// Fades from the current alpha, which Activate has set to 0, and first stops a fade still running
// on the same canvas so that the two do not compete.
void DashboardManager::FadeIn() {
  const CoreWidgets* w = Widgets();
  if (!w) return;
  if (eng::CanvasGroup* g = w->statsCanvas) {
    eng::Tweens::ManagerFor(g->gameObject()).Kill(g->gameObject());
    eng::Tweens::To(
        g->gameObject(), [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 1.f, 0.5f);
  }
  // Once Activate has recorded the resting place the panel slides there; otherwise it moves 200
  // units from wherever it is.
  if (w->statsPanel)
    if (auto* rt = w->statsPanel->GetComponent<eng::RectTransform>())
      eng::Tweens::To(
          w->statsPanel, [rt] { return rt->anchoredPosition; },
          [rt](eng::Vec2 p) { rt->anchoredPosition = p; },
          haveRest_ ? restingPosition_ : rt->anchoredPosition + eng::Vec2(0, 200), 0.35f);
}

// The panel must stay open until the fade ends, so closing is left to the completion callback.
// Without a canvas group there is nothing to fade and it closes at once.
void DashboardManager::FadeOut() {
  const CoreWidgets* w = Widgets();
  eng::CanvasGroup* g = w ? w->statsCanvas : nullptr;
  if (!g) {
    ClosePanel();
    return;
  }
  eng::Tweens::ManagerFor(g->gameObject()).Kill(g->gameObject());
  eng::Tweens::To(
      g->gameObject(), [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.f, 0.25f)
      .OnComplete([this] { ClosePanel(); });
}

void DashboardManager::ClosePanel() {
  if (UIManager::instance) UIManager::instance->CloseStats();
}

}  // namespace tt
