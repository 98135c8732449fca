#pragma once
// The banknotes of the currency games: which country a note belongs to, how much it is worth
// against the others (valueOrder: higher is worth more) and how it looks. The catalogue is read
// once from assets/currencies.json; Validate names what would break a game.
//
//   const CurrencyCatalogue& cat = CurrencyCatalogue::Get();
//   int note = cat.DrawNoteOf(Country::Japan);  // a catalogue index, or -1
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace tt {

enum class Country : int32_t { USA, Canada, Europe, UK, Russia, India, Brazil, Japan };
inline constexpr int kCountryCount = 8;

struct Currency {
  std::string currency;  // the currency's name, printed on the note
  Country country = Country::USA;
  double valueOrder = 0;
  std::string symbol;  // "$", "€", "R$" ...
  std::string value;   // the denomination as printed, "100"
  eng::Color color = eng::Color::White();
  eng::Color ink = eng::Color::Black();
};

class CurrencyCatalogue {
 public:
  std::vector<Currency> items;

  // The file's notes; entries that lack a known country or a number rank are left out with a
  // warning and counted in error.
  static CurrencyCatalogue Parse(const std::string& text, std::string& error);
  // The game's catalogue, read on first use (empty, with a warning, when the file is missing).
  static const CurrencyCatalogue& Get();

  // "" when every country has a note, no two notes share a rank and there are at least
  // `minNotes`; else what is wrong.
  std::string Validate(size_t minNotes = 3) const;
  // Catalogue indexes of one country's notes.
  const std::vector<int>& NotesOf(Country c) const { return byCountry_[static_cast<size_t>(c)]; }
  // One of the country's notes, drawn uniformly; -1 when it has none (never loops).
  int DrawNoteOf(Country c) const;

  static const char* CountryName(Country c);

 private:
  void Index();
  std::array<std::vector<int>, kCountryCount> byCountry_;
};

}  // namespace tt
