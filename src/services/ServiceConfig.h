#pragma once
// Settings of the services, read from <assetDir>/config.json. A missing or broken file, or a
// missing key, is logged and leaves the default.
#include <string>

namespace tt {

struct ServiceConfig {
  std::string privacyPolicyUrl;  // key "privacyPolicyUrl"

  static ServiceConfig Load(const std::string& path);
  // The game's assets folder: $TT_ASSET_DIR when set, else the folder fixed at build time.
  static std::string DefaultAssetDir();
};

}  // namespace tt
