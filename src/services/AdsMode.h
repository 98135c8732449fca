#pragma once
// How the desktop stand-in for the ad SDK behaves, so every outcome of a rewarded video can be
// played through by hand or by a script:
//   Available    videos load, play for their full length and reward
//   Unavailable  no video ever loads
//   Abandon      videos open, then close early without a reward, as if the player quit
//   Fail         videos load but fail to show
#include <string_view>

namespace tt {

enum class AdsMode { Available, Unavailable, Abandon, Fail };

// Exactly "available", "unavailable", "abandon" or "fail"; out is untouched otherwise.
inline bool ParseAdsMode(std::string_view text, AdsMode& out) {
  struct Entry {
    std::string_view name;
    AdsMode mode;
  };
  static constexpr Entry kEntries[] = {{"available", AdsMode::Available},
                                       {"unavailable", AdsMode::Unavailable},
                                       {"abandon", AdsMode::Abandon},
                                       {"fail", AdsMode::Fail}};
  for (const Entry& e : kEntries)
    if (e.name == text) {
      out = e.mode;
      return true;
    }
  return false;
}

// The name ParseAdsMode reads back.
inline const char* AdsModeName(AdsMode mode) {
  switch (mode) {
    case AdsMode::Available:
      return "available";
    case AdsMode::Unavailable:
      return "unavailable";
    case AdsMode::Abandon:
      return "abandon";
    case AdsMode::Fail:
      return "fail";
  }
  return "?";
}

}  // namespace tt
