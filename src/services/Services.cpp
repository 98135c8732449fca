/*
 * Keeps one owned implementation per service in a single registry and hands out references to it.
 * The first access builds the registry with recorders, so lookups work before anything is
 * installed. InstallLocal then fills the slots with the desktop implementations, while
 * InstallRecorders fills them with new recorders and returns raw pointers for inspection. Both go
 * through the Install overloads, and replacing a slot destroys the object it held.
 */
#include "services/Services.h"

#include "engine/platform/Device.h"
#include "services/AdsRecorder.h"
#include "services/AnalyticsFile.h"
#include "services/AnalyticsRecorder.h"
#include "services/BrowserRecorder.h"
#include "services/HapticsRecorder.h"
#include "services/LocalAds.h"
#include "services/LocalBrowser.h"
#include "services/LocalHaptics.h"
#include "services/LocalPublisher.h"
#include "services/LocalReview.h"
#include "services/Localization.h"
#include "services/LocalizationRecorder.h"
#include "services/PublisherRecorder.h"
#include "services/ReviewRecorder.h"
#include "services/ServiceConfig.h"

namespace tt {
namespace {

// Sole owner of the installed services. The accessors dereference these pointers unchecked, so
// each slot must stay filled.
struct Registry {
  std::unique_ptr<ILocalization> loc;
  std::unique_ptr<IHaptics> haptics;
  std::unique_ptr<IPublisher> publisher;
  std::unique_ptr<IReview> review;
  std::unique_ptr<IBrowser> browser;
  std::unique_ptr<IAds> ads;
  std::unique_ptr<IAnalytics> analytics;
};

Registry& Installed() {
  // Built on the first call, so it is ready even when that call comes from another file's static
  // initializer; the language runs this initializer once even if threads race to it.
  static Registry r = [] {
    Registry fresh;
    fresh.loc = std::make_unique<LocalizationRecorder>();
    fresh.haptics = std::make_unique<HapticsRecorder>();
    fresh.publisher = std::make_unique<PublisherRecorder>();
    fresh.review = std::make_unique<ReviewRecorder>();
    fresh.browser = std::make_unique<BrowserRecorder>();
    fresh.ads = std::make_unique<AdsRecorder>();
    fresh.analytics = std::make_unique<AnalyticsRecorder>();
    return fresh;
  }();
  return r;
}

}  // namespace

ILocalization& Services::loc() { return *Installed().loc; }
IHaptics& Services::haptics() { return *Installed().haptics; }
IPublisher& Services::publisher() { return *Installed().publisher; }
IReview& Services::review() { return *Installed().review; }
IBrowser& Services::browser() { return *Installed().browser; }
IAds& Services::ads() { return *Installed().ads; }
IAnalytics& Services::analytics() { return *Installed().analytics; }

// Assigning deletes the previous service, so a reference kept from an accessor dangles afterwards
// and must be fetched again. The argument must not be null, here and in the overloads below.
void Services::Install(std::unique_ptr<ILocalization> s) { Installed().loc = std::move(s); }
void Services::Install(std::unique_ptr<IHaptics> s) { Installed().haptics = std::move(s); }
void Services::Install(std::unique_ptr<IPublisher> s) { Installed().publisher = std::move(s); }
void Services::Install(std::unique_ptr<IReview> s) { Installed().review = std::move(s); }
void Services::Install(std::unique_ptr<IBrowser> s) { Installed().browser = std::move(s); }
void Services::Install(std::unique_ptr<IAds> s) { Installed().ads = std::move(s); }
void Services::Install(std::unique_ptr<IAnalytics> s) { Installed().analytics = std::move(s); }

void Services::InstallLocal(const LocalOptions& options) {
  const std::string assets = options.assetDir.empty() ? ServiceConfig::DefaultAssetDir() : options.assetDir;
  auto loc = std::make_unique<Localization>(assets + "/lang", eng::Device::PreferredLocales());
  // Overrides the choice made from the system's locales. For de-AT this reads lang/de.json under
  // the assets folder; if that table cannot be loaded, the earlier choice stays in place.
  if (!options.language.empty()) loc->SetLanguage(options.language);
  Install(std::move(loc));
  Install(std::make_unique<LocalHaptics>());
  // When the config file is missing or broken, the publisher is still installed, with the default
  // URL of ServiceConfig.
  Install(std::make_unique<LocalPublisher>(ServiceConfig::Load(assets + "/config.json").privacyPolicyUrl));
  Install(std::make_unique<LocalReview>());
  Install(std::make_unique<LocalBrowser>());
  Install(std::make_unique<LocalAds>(options.adsMode));
  // The empty case is handled apart because joining it would give /analytics.jsonl, a file at the
  // root of the file system. A dataDir of save gives save/analytics.jsonl.
  Install(
      std::make_unique<AnalyticsFile>(options.dataDir.empty() ? "" : options.dataDir + "/analytics.jsonl"));
}

void Services::InstallLocal() { InstallLocal(LocalOptions{}); }

Services::Recorders Services::InstallRecorders() {
  auto loc = std::make_unique<LocalizationRecorder>();
  auto haptics = std::make_unique<HapticsRecorder>();
  auto publisher = std::make_unique<PublisherRecorder>();
  auto review = std::make_unique<ReviewRecorder>();
  auto browser = std::make_unique<BrowserRecorder>();
  auto ads = std::make_unique<AdsRecorder>();
  auto analytics = std::make_unique<AnalyticsRecorder>();
  // The raw pointers must be taken before the moves below, which leave these unique_ptrs null.
  // Moving transfers ownership without relocating the objects, so the pointers stay valid until
  // the matching slot is replaced. The order must match the fields of Recorders.
  Recorders r{loc.get(),     haptics.get(), publisher.get(), review.get(),
              browser.get(), ads.get(),     analytics.get()};
  Install(std::move(loc));
  Install(std::move(haptics));
  Install(std::move(publisher));
  Install(std::move(review));
  Install(std::move(browser));
  Install(std::move(ads));
  Install(std::move(analytics));
  return r;
}

}  // namespace tt
