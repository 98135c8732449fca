/*
 * Reads the service settings so that a bad file cannot stop start-up: a failure is logged and a
 * usable object is still returned.
 */
#include "services/ServiceConfig.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace tt {

ServiceConfig ServiceConfig::Load(const std::string& path) {
  ServiceConfig config;
  std::ifstream in(path);
  if (!in) {
    eng::Log::Warn("config {} missing; services use their defaults", path);
    return config;
  }
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, malformed text arrives as a discarded value; valid JSON that is not an
  // object, such as an array, is refused too because keys are looked up below.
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

std::string ServiceConfig::DefaultAssetDir() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("TT_ASSET_DIR"); env && *env) return env;
#ifdef TT_ASSET_DIR
  return TT_ASSET_DIR;
#else
  // A relative path, so it depends on the working directory.
  return "assets";
#endif
}

}  // namespace tt
