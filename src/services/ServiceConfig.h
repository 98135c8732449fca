#pragma once
// Settings of the services, read from <assetDir>/config.json. A missing or broken file, or a
// missing key, is logged and leaves the default.
#include <string>

namespace tt {

struct ServiceConfig {
  std::string privacyPolicyUrl;  // key "privacyPolicyUrl"

  static ServiceConfig Load(const std::string& path);
  // The game's assets folder: $TT_ASSET_DIR when set, else the one found next to the program
  // (UseAssetDirNear), else the folder fixed at build time (a developer's source tree).
  static std::string DefaultAssetDir();
  // Looks for the assets of an installed game beside the program: <dir>/assets, then
  // <dir>/../share/tickertycoon/assets. Returns the folder used from now on ("" when none).
  static std::string UseAssetDirNear(const std::string& programDir);
};

}  // namespace tt
