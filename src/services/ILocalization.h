#pragma once
// Texts shown to the player, looked up by phrase name in the current language.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tt {

class ILocalization {
 public:
  virtual ~ILocalization() = default;
  // The phrase's text in the current language, else in English, else `fallback`.
  virtual std::string Get(std::string_view phrase, std::string_view fallback) = 0;
  // Switches to the language with this code ("de", "es"; a locale like "de-AT" picks "de").
  // False, and the language unchanged, when there is no usable table for it.
  virtual bool SetLanguage(const std::string& code) = 0;
  // The current language's code.
  virtual std::string language() const = 0;
  // The languages there are tables for: code and the language's name in itself, by code.
  virtual std::vector<std::pair<std::string, std::string>> Languages() const { return {{language(), language()}}; }
  // Every phrase of the tables with its text in the current language.
  virtual void ForEachPhrase(const std::function<void(std::string_view phrase, std::string_view text)>& fn) const {}
};

}  // namespace tt
