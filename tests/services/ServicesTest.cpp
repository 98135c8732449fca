/*
 * Checks that the Services registry builds its local services from the given options. Each test
 * installs the local set, inspects it through the static accessors, and finally installs the
 * recorders, because the registry is shared by all tests in the process.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "services/AnalyticsFile.h"
#include "services/LocalAds.h"
#include "services/ServiceConfig.h"
#include "services/Services.h"
#include "tests/services/ServiceTestUtil.h"

using tt::Services;

TEST(ServicesRegistry, InstallLocalReadsTheShippedAssets) {
  eng::Log::SetQuiet(true);
  Services::InstallLocal({.assetDir = TT_ASSET_DIR, .language = "de"});
  EXPECT_EQ(Services::loc().language(), "de");
  EXPECT_EQ(Services::loc().Get("NoThanks", "No, Thanks"), "Nein, danke");
  // Compared with the configuration loaded directly, so the shipped address can change without
  // touching this test.
  EXPECT_EQ(Services::publisher().PrivacyPolicyUrl(),
            tt::ServiceConfig::Load(std::string(TT_ASSET_DIR) + "/config.json").privacyPolicyUrl);
  EXPECT_FALSE(Services::publisher().TrackingAuthorizationRequired());
  EXPECT_FALSE(Services::browser().OpenUrl("file:///etc/hosts"));  // refused before the system sees it
  Services::InstallRecorders();  // leave no device-backed service behind for later tests
}

TEST(ServicesRegistry, InstallLocalSetsUpAdsAndAnalyticsFromTheOptions) {
  eng::Log::SetQuiet(true);
  // The folder must outlast the services writing into it; they are replaced before it is removed
  // at the end of the test.
  services_test::TempDir save;
  Services::InstallLocal({.assetDir = TT_ASSET_DIR, .dataDir = save.path(), .adsMode = tt::AdsMode::Abandon});
  auto* ads = dynamic_cast<tt::LocalAds*>(&Services::ads());
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->mode(), tt::AdsMode::Abandon);
  Services::analytics().DesignEvent("Hello");
  // The file is read while the analytics service is still installed, so the event has to reach the
  // disk without waiting for a shutdown.
  std::ifstream in(save.path() + "/analytics.jsonl");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_NE(line.find(R"("name":"Hello")"), std::string::npos) << line;

  // Installing again replaces the earlier set, so the folder and the Abandon mode must not carry
  // over.
  Services::InstallLocal();  // no save folder: nothing is written anywhere
  auto* analytics = dynamic_cast<tt::AnalyticsFile*>(&Services::analytics());
  ASSERT_NE(analytics, nullptr);
  EXPECT_EQ(analytics->path(), "");
  EXPECT_EQ(dynamic_cast<tt::LocalAds*>(&Services::ads())->mode(), tt::AdsMode::Available);
  Services::InstallRecorders();
}
