#pragma once
// Small helpers shared by the UIManager source files (not for other classes).
#include <cstdint>
#include <string>

#include "core/AbbrevationUtility.h"
#include "core/HapticsManager.h"
#include "engine/core/GameObject.h"

namespace tt::uim {

inline void Show(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
inline void Click(HapticsManager* h) {
  if (h) h->HapticButtonClick();
}
inline std::string Abbrev(int64_t v) { return AbbrevationUtility::AbbreviateNumber(static_cast<double>(v)); }
// "$1.5K", "$-300".
inline std::string Dollars(int64_t v) { return "$" + Abbrev(v); }

}  // namespace tt::uim
