#include "core/GamePrefs.h"

namespace tt {
namespace {
eng::PrefStore* g_store = nullptr;
}  // namespace

eng::PrefStore& Prefs() {
  if (!g_store) {
    // Only reached by code running before start-up installed the store (a unit test that
    // forgot to): a private in-memory store keeps it from crashing.
    static eng::PrefStore fallback;
    if (!fallback.IsOpen()) fallback.OpenInMemory();
    return fallback;
  }
  return *g_store;
}

void InstallPrefs(eng::PrefStore* store) { g_store = store; }

}  // namespace tt
