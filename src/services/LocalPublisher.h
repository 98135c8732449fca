#pragma once
// The publisher on desktop and in headless runs: no SDK behind it. Initialize reports loaded
// at once and ready kReadyDelay seconds later, through a delayed call on the unscaled clock
// of the current world (so a paused game clock does not hold it back; with no world, ready
// comes at once). No tracking consent is needed; the privacy screen is the game's own panel.
#include <memory>
#include <string>

#include "services/IPublisher.h"

namespace tt {

class LocalPublisher : public IPublisher {
 public:
  static constexpr double kReadyDelay = 0.3;  // seconds, unscaled

  explicit LocalPublisher(std::string privacyPolicyUrl);

  void Initialize() override;
  void LevelCompleted(int level) override;
  void LevelFailed(int level) override;
  bool TrackingAuthorizationRequired() override { return false; }
  void RequestTrackingAuthorization() override;
  void OpenPrivacySettings() override;
  std::string PrivacyPolicyUrl() override { return privacyPolicyUrl_; }

  bool ready() const { return ready_; }

 private:
  std::string privacyPolicyUrl_;
  bool initialized_ = false, ready_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for the delayed ready call
};

}  // namespace tt
