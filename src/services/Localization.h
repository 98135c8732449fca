#pragma once
// Phrase tables read from <langDir>/<code>.json, each a flat JSON object of phrase -> text.
// English ("en") is always read as the second choice. A missing or broken table is logged
// once and its phrases fall back; nothing here ever throws at the game.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/ILocalization.h"

namespace tt {

class Localization : public ILocalization {
 public:
  // Reads the English table, then takes the first of `preferredLocales` (most preferred
  // first, "de-AT" or "de") that has a readable table; English when none has.
  Localization(std::string langDir, const std::vector<std::string>& preferredLocales);

  std::string Get(std::string_view phrase, std::string_view fallback) override;
  bool SetLanguage(const std::string& code) override;
  std::string language() const override { return language_; }
  std::vector<std::pair<std::string, std::string>> Languages() const override;
  void ForEachPhrase(const std::function<void(std::string_view, std::string_view)>& fn) const override;

  // The language part of a locale, lower case: "de-AT" and "DE_at" give "de".
  static std::string LanguageOf(std::string_view locale);

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  // Reads one table; false (logged once per file) when it is missing or broken.
  bool Load(const std::string& code, Table& out) const;
  std::string PathOf(const std::string& code) const;

  std::string dir_;
  Table english_, current_;
  std::string language_ = "en";
  mutable std::set<std::string> reported_;  // files already logged as unusable
};

}  // namespace tt
