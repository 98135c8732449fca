#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "services/ServiceConfig.h"
#include "services/Services.h"

using tt::Services;

TEST(ServicesRegistry, InstallLocalReadsTheShippedAssets) {
  eng::Log::SetQuiet(true);
  Services::InstallLocal({.assetDir = TT_ASSET_DIR, .language = "de"});
  EXPECT_EQ(Services::loc().language(), "de");
  EXPECT_EQ(Services::loc().Get("NoThanks", "No, Thanks"), "Nein, danke");
  EXPECT_EQ(Services::publisher().PrivacyPolicyUrl(),
            tt::ServiceConfig::Load(std::string(TT_ASSET_DIR) + "/config.json").privacyPolicyUrl);
  EXPECT_FALSE(Services::publisher().TrackingAuthorizationRequired());
  EXPECT_FALSE(Services::browser().OpenUrl("file:///etc/hosts"));  // refused before the system sees it
  Services::InstallRecorders();  // leave no device-backed service behind for later tests
}
