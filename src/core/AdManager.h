#pragma once
// The one bridge to the ad-mediation service: whether a rewarded video is available, showing one
// under a placement name with the game clock held still, and, when a video closes with its
// reward earned, calling the game operation of that placement. Lives on the persistent object
// of the start-up scene.
#include <string>

#include "engine/core/Component.h"

namespace tt {

class AdManager : public eng::Component {
 public:
  static AdManager* instance;

  bool hasRewarded = false;  // a video is available
  bool giveReward = false;   // the video being shown has earned its reward
  std::string returnedPlacement;

  // Shows a video for `placement` when one is available and none is showing.
  void ShowRewarded(const std::string& placement);
  bool CheckReadiness() const { return hasRewarded; }
  // The publisher is ready: the ad service starts loading videos.
  void StartLoadingAds();
  void StopTime();
  void ContinueTime();
  // A video was asked for and has not closed or failed yet.
  bool IsShowing() const { return showing_; }

  // Calls the reward operation of a placement (exact, case-sensitive names); false for a name
  // that has none in this build.
  static bool GrantReward(const std::string& placement);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnAvailability(bool available);
  void OnClosed();
  void OnShowFailed(const std::string& error);
  bool showing_ = false;
};

}  // namespace tt
