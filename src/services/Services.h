#pragma once
// The installed implementation of every outside service, reached from anywhere in the game:
//   Services::loc().Get("Day", "Day");   Services::haptics().PlayImpact(IHaptics::Impact::Light);
//   Services::ads().ShowRewarded("Level_Complete");   Services::analytics().DesignEvent("Shop:Open");
// Until something is installed every service is a recorder: harmless, touching no device.
// The game calls InstallLocal once at start-up, before it sets any callback of a service (a
// replaced service takes its callbacks with it); tests call InstallRecorders and inspect them.
#include <memory>
#include <string>

#include "services/AdsMode.h"
#include "services/IAds.h"
#include "services/IAnalytics.h"
#include "services/IBrowser.h"
#include "services/IHaptics.h"
#include "services/ILocalization.h"
#include "services/IPublisher.h"
#include "services/IReview.h"

namespace tt {

class LocalizationRecorder;
class HapticsRecorder;
class PublisherRecorder;
class ReviewRecorder;
class BrowserRecorder;
class AdsRecorder;
class AnalyticsRecorder;

class Services {
 public:
  struct LocalOptions {
    std::string assetDir{};  // empty: ServiceConfig::DefaultAssetDir()
    std::string language{};  // empty: the system's preferred locales
    std::string dataDir{};   // folder of the save, for analytics.jsonl; empty: events only logged
    AdsMode adsMode = AdsMode::Available;
  };
  // The recorders installed by InstallRecorders (owned by the registry).
  struct Recorders {
    LocalizationRecorder* loc;
    HapticsRecorder* haptics;
    PublisherRecorder* publisher;
    ReviewRecorder* review;
    BrowserRecorder* browser;
    AdsRecorder* ads;
    AnalyticsRecorder* analytics;
  };

  static ILocalization& loc();
  static IHaptics& haptics();
  static IPublisher& publisher();
  static IReview& review();
  static IBrowser& browser();
  static IAds& ads();
  static IAnalytics& analytics();

  // The local implementations: phrase tables from <assetDir>/lang, the device's rumble and
  // browser, the publisher configured by <assetDir>/config.json, the desktop ad stand-in in
  // adsMode, and analytics appended to <dataDir>/analytics.jsonl.
  static void InstallLocal(const LocalOptions& options);
  static void InstallLocal();  // default options
  // Fresh recorders for every service (the old implementations are dropped).
  static Recorders InstallRecorders();

  // One service at a time (tests that need a real one beside recorders).
  static void Install(std::unique_ptr<ILocalization> s);
  static void Install(std::unique_ptr<IHaptics> s);
  static void Install(std::unique_ptr<IPublisher> s);
  static void Install(std::unique_ptr<IReview> s);
  static void Install(std::unique_ptr<IBrowser> s);
  static void Install(std::unique_ptr<IAds> s);
  static void Install(std::unique_ptr<IAnalytics> s);
};

}  // namespace tt
