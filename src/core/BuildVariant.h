#pragma once
// Flags of the build variant, set once at start-up before the first scene is built.
namespace tt {

struct BuildVariant {
  // The ChinaVersion variant: a few buttons are hidden (ConditionalHide, the start menu).
  static inline bool chinaVersion = false;
};

}  // namespace tt
