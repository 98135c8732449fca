/*
 * Reads the banknote list from currencies.json and answers questions about it by country. Get
 * loads the file once, on first use; Parse turns the text into items, skipping unusable notes, and
 * Index then sorts their positions into one list per country. Validate and DrawNoteOf read those
 * lists, so they need Index to have run after the last change to items. Faults in the data end up
 * as log warnings and never stop the load.
 */
#include "bonus/shell/Currency.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "services/ServiceConfig.h"

namespace tt {
namespace {

// The position in this list is the Country value, so the order must match the enum; "UK" at index
// 3 becomes Country 3. The spelling must match the file's exactly, capitals included.
constexpr const char* kNames[kCountryCount] = {"USA", "Canada", "Europe", "UK", "Russia", "India", "Brazil", "Japan"};

bool ParseCountry(const std::string& s, Country& out) {
  for (int i = 0; i < kCountryCount; ++i)
    if (s == kNames[i]) {
      out = static_cast<Country>(i);
      return true;
    }
  return false;
}

// "#RRGGBB"; anything else keeps the fallback.
eng::Color ParseColor(const nlohmann::json& j, const char* key, eng::Color fallback) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return fallback;
  const std::string s = it->get<std::string>();
  if (s.size() != 7 || s[0] != '#') return fallback;
  char* end = nullptr;
  const unsigned long rgb = std::strtoul(s.c_str() + 1, &end, 16);
  // strtoul stops at the first character it can't use: in "#12G456" that is the G, so end falls
  // short and the fallback is kept.
  if (end != s.c_str() + 7) return fallback;
  return eng::Color::Hex(static_cast<uint32_t>(rgb));
}

}  // namespace

const char* CurrencyCatalogue::CountryName(Country c) {
  const auto i = static_cast<int>(c);
  return i >= 0 && i < kCountryCount ? kNames[i] : "?";
}

// Returns what could be read even when error is set: a skipped note leaves the others usable,
// while a missing list gives an empty catalogue.
CurrencyCatalogue CurrencyCatalogue::Parse(const std::string& text, std::string& error) {
  CurrencyCatalogue cat;
  // The false turns exceptions off; broken JSON gives a discarded value, which fails the is_object
  // test below.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  const auto notes = doc.is_object() ? doc.find("notes") : doc.end();
  if (!doc.is_object() || notes == doc.end() || !notes->is_array()) {
    error = "no \"notes\" list";
    return cat;
  }
  int skipped = 0;
  for (const auto& j : *notes) {
    Currency c;
    // The order matters: contains must come before [], which on a const object requires the key to
    // exist. ParseCountry also fills c.country along the way.
    const bool ok = j.is_object() && j.contains("country") && j["country"].is_string() &&
                    ParseCountry(j["country"].get<std::string>(), c.country) && j.contains("valueOrder") &&
                    j["valueOrder"].is_number();
    if (!ok) {
      // Read plus skipped notes give the zero-based position in the file: after 3 good and 1
      // skipped, the next is note 4.
      eng::Log::Warn("currencies: note {} lacks a known country or a number valueOrder; skipped",
                     cat.items.size() + skipped);
      ++skipped;
      continue;
    }
    c.currency = j.value("currency", std::string());
    c.valueOrder = j["valueOrder"].get<double>();
    c.symbol = j.value("symbol", std::string());
    c.value = j.value("value", std::string());
    c.color = ParseColor(j, "color", eng::Color::Hex(0x9CC28E));
    c.ink = ParseColor(j, "ink", eng::Color::Hex(0x23324A));
    cat.items.push_back(std::move(c));
  }
  if (skipped > 0) error = std::to_string(skipped) + " note(s) skipped";
  cat.Index();
  return cat;
}

const CurrencyCatalogue& CurrencyCatalogue::Get() {
  static const CurrencyCatalogue cat = [] {
    const std::string path = ServiceConfig::DefaultAssetDir() + "/currencies.json";
    std::ifstream in(path);
    if (!in) {
      eng::Log::Warn("{} is missing: no banknotes", path);
      return CurrencyCatalogue{};
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    CurrencyCatalogue c = Parse(ss.str(), error);
    if (!error.empty()) eng::Log::Warn("{}: {}", path, error);
    if (const std::string bad = c.Validate(); !bad.empty()) eng::Log::Warn("{}: {}", path, bad);
    return c;
  }();
  return cat;
}

// Stores positions, not copies: for USA, Japan, USA the USA list is 0, 2 and Japan's is 1.
// Clearing first lets it run again.
void CurrencyCatalogue::Index() {
  for (auto& list : byCountry_) list.clear();
  for (size_t i = 0; i < items.size(); ++i)
    byCountry_[static_cast<size_t>(items[i].country)].push_back(static_cast<int>(i));
}

// Returns the first problem found, or an empty string when there is none.
std::string CurrencyCatalogue::Validate(size_t minNotes) const {
  if (items.size() < minNotes)
    return std::to_string(items.size()) + " notes, fewer than " + std::to_string(minNotes);
  for (int c = 0; c < kCountryCount; ++c)
    if (byCountry_[c].empty()) return std::string("no note of ") + kNames[c];
  std::vector<double> ranks;
  for (const Currency& c : items) ranks.push_back(c.valueOrder);
  // Sorting a copy brings equal ranks side by side (5, 1, 5 becomes 1, 5, 5) and leaves items in
  // the order the index relies on.
  std::sort(ranks.begin(), ranks.end());
  if (std::adjacent_find(ranks.begin(), ranks.end()) != ranks.end()) return "two notes share a valueOrder";
  return "";
}

// The result is a position in items, not in the country's own list; callers must check for -1,
// given when the country has no notes.
int CurrencyCatalogue::DrawNoteOf(Country c) const {
  const auto& list = NotesOf(c);
  if (list.empty()) return -1;
  return list[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace tt
