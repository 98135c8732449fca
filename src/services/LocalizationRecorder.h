#pragma once
// A localization for tests: records every call and answers from `texts` (or the fallback).
#include <map>
#include <string>
#include <vector>

#include "services/ILocalization.h"

namespace tt {

class LocalizationRecorder : public ILocalization {
 public:
  std::vector<std::string> calls;                         // "Get(Day)", "SetLanguage(de)"
  std::map<std::string, std::string, std::less<>> texts;  // phrase -> answer
  std::string lang = "en";
  bool acceptLanguages = true;  // what SetLanguage answers
  bool recordGets = true;       // off: Get answers without a record (long runs stay flat)

  std::string Get(std::string_view phrase, std::string_view fallback) override {
    if (recordGets) calls.push_back("Get(" + std::string(phrase) + ")");
    auto it = texts.find(phrase);
    return it != texts.end() ? it->second : std::string(fallback);
  }
  bool SetLanguage(const std::string& code) override {
    calls.push_back("SetLanguage(" + code + ")");
    if (acceptLanguages) lang = code;
    return acceptLanguages;
  }
  std::string language() const override { return lang; }
};

}  // namespace tt
