/*
 * Looks phrases up in two tables held in memory: the chosen language first, then English, then the
 * caller's fallback. When English is chosen, current_ is simply empty. Tables are read through
 * Load, which logs a bad file once and reports failure instead of throwing.
 */
#include "services/Localization.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace tt {

Localization::Localization(std::string langDir, const std::vector<std::string>& preferredLocales)
    : dir_(std::move(langDir)) {
  Load("en", english_);
  // With {"fr-FR", "en-US", "de"} and no French table, fr is skipped and en ends the search, so
  // German is never tried.
  for (const std::string& locale : preferredLocales) {
    const std::string code = LanguageOf(locale);
    if (code.empty()) continue;
    if (code == "en") break;  // English is preferred over anything listed after it
    // A language the game has no table for is no error: just try the next one.
    std::error_code ec;
    // Checked here because Load would log a warning for a missing file. A table that exists but is
    // broken is logged, and the next locale is tried.
    if (!std::filesystem::exists(PathOf(code), ec)) continue;
    if (SetLanguage(code)) break;
  }
}

std::string Localization::LanguageOf(std::string_view locale) {
  std::string code;
  for (char c : locale) {
    if (c == '-' || c == '_' || c == '.' || c == '@') break;
    // std::tolower is undefined for negative values, which a plain char may hold, hence the cast.
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return code;
}

std::string Localization::PathOf(const std::string& code) const { return dir_ + "/" + code + ".json"; }

std::string Localization::Get(std::string_view phrase, std::string_view fallback) {
  if (auto it = current_.find(phrase); it != current_.end()) return it->second;
  if (auto it = english_.find(phrase); it != english_.end()) return it->second;
  return std::string(fallback);
}

std::vector<std::pair<std::string, std::string>> Localization::Languages() const {
  // Each table names its own language under "LanguageName"; one without it is listed by code.
  std::vector<std::pair<std::string, std::string>> out;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
    if (entry.path().extension() != ".json") continue;
    const std::string code = entry.path().stem().string();
    // Only files with a two-character name count as languages. Each one except English is read
    // from disk again on every call.
    if (code.size() != 2) continue;
    Table table;
    if (code == "en") table = english_;
    else if (!Load(code, table)) continue;
    auto it = table.find(std::string_view("LanguageName"));
    out.emplace_back(code, it != table.end() ? it->second : code);
  }
  std::sort(out.begin(), out.end());
  return out;
}

void Localization::ForEachPhrase(const std::function<void(std::string_view, std::string_view)>& fn) const {
  for (const auto& [phrase, text] : english_) {
    auto it = current_.find(phrase);
    fn(phrase, it != current_.end() ? it->second : text);
  }
  // The first loop covered the phrases English has, so this adds only those found in the current
  // language alone. Each phrase is reported once.
  for (const auto& [phrase, text] : current_)
    if (!english_.count(phrase)) fn(phrase, text);
}

bool Localization::SetLanguage(const std::string& code) {
  const std::string lang = LanguageOf(code);
  if (lang.empty()) return false;
  if (lang == "en") {
    current_.clear();
    language_ = lang;
    return true;
  }
  // Loaded into a local table, so a failed switch leaves the current language and its phrases as
  // they were.
  Table table;
  if (!Load(lang, table)) return false;
  current_ = std::move(table);
  language_ = lang;
  return true;
}

bool Localization::Load(const std::string& code, Table& out) const {
  const std::string path = PathOf(code);
  auto fail = [&](const std::string& why) {
    if (reported_.insert(path).second)
      eng::Log::Warn("phrase table {} unusable ({}); using fallbacks", path, why);
    return false;
  };
  std::ifstream in(path);
  if (!in) return fail("cannot open");
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return fail("not valid JSON");
  if (!doc.is_object()) return fail("not a JSON object");
  // Reached only after every check has passed; on failure the caller's table is untouched.
  out.clear();
  for (auto& [phrase, text] : doc.items()) {
    // A non-text entry is skipped on its own; the rest of the table still counts.
    if (text.is_string()) out.emplace(phrase, text.get<std::string>());
  }
  return true;
}

}  // namespace tt
