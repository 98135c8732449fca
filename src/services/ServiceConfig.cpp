/*
 * Reads the service settings from a JSON file and decides which asset folder to use.
 * UseAssetDirNear stores its find in a global that DefaultAssetDir reads, so it has to run first
 * to have an effect.
 */
#include "services/ServiceConfig.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace tt {

// Does not fail: a problem is logged and the field concerned keeps its default.
ServiceConfig ServiceConfig::Load(const std::string& path) {
  ServiceConfig config;
  std::ifstream in(path);
  if (!in) {
    eng::Log::Warn("config {} missing; services use their defaults", path);
    return config;
  }
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    eng::Log::Warn("config {} is not a JSON object; services use their defaults", path);
    return config;
  }
  if (auto it = doc.find("privacyPolicyUrl"); it != doc.end() && it->is_string())
    config.privacyPolicyUrl = it->get<std::string>();
  else
    eng::Log::Warn("config {} has no text \"privacyPolicyUrl\"", path);
  return config;
}

namespace {
std::string g_installedAssets;  // found beside the program
}  // namespace

std::string ServiceConfig::UseAssetDirNear(const std::string& programDir) {
  // Cleared first, so a search that finds nothing also forgets an earlier result.
  g_installedAssets.clear();
  if (programDir.empty()) return {};
  for (const char* rel : {"assets", "../share/tickertycoon/assets"}) {
    const std::filesystem::path p = std::filesystem::path(programDir) / rel;
    std::error_code ec;
    // A folder counts only if it has a "lang" subfolder.
    if (std::filesystem::is_directory(p / "lang", ec)) {
      g_installedAssets = std::filesystem::weakly_canonical(p, ec).string();
      // On error weakly_canonical returns an empty path, so the plain one is used.
      if (g_installedAssets.empty()) g_installedAssets = p.string();
      break;
    }
  }
  return g_installedAssets;
}

std::string ServiceConfig::DefaultAssetDir() {
  // A variable set to empty text counts as unset.
  if (const char* env = std::getenv("TT_ASSET_DIR"); env && *env) return env;
  if (!g_installedAssets.empty()) return g_installedAssets;
#ifdef TT_ASSET_DIR
  return TT_ASSET_DIR;
#else
  return "assets";
#endif
}

}  // namespace tt
