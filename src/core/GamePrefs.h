#pragma once
// The game's preference store: owned by the app, installed once at start-up (tests install an
// in-memory one). Every persistent value of the game goes through it.
#include "engine/prefs/PrefStore.h"

namespace tt {

eng::PrefStore& Prefs();
void InstallPrefs(eng::PrefStore* store);

}  // namespace tt
