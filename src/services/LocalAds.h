#pragma once
// The ad SDK on desktop and in headless runs: no network, no real videos. A "video" loads in
// kLoadSeconds and plays as a full-screen overlay in the current world for kVideoSeconds, both
// on the unscaled clock (the game stops its own clock while a video shows). The overlay sits
// above every other canvas, survives scene loads and takes every tap. Its widgets are named
// for scripts: AdOverlay (the canvas), AdTitle, AdCountdown, AdProgress (the bar's fill),
// AdCloseButton, and AdLearnMore (reports clicked).
//
// Every accepted ShowRewarded is answered exactly once: ended, rewarded and closed after the
// full video; closed alone when it is closed early or its overlay is destroyed (world torn
// down); showFailed in Fail mode. A refused request (nothing loaded, a video already showing,
// no world) is answered with showFailed at once, from inside the call. After every answer to
// an accepted request the next video loads. With no world at all, loading completes at once.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "services/AdsMode.h"
#include "services/IAds.h"

namespace tt {

class LocalAds : public IAds {
 public:
  static constexpr double kLoadSeconds = 1.0;     // unscaled
  static constexpr double kVideoSeconds = 5.0;    // unscaled
  static constexpr double kAbandonSeconds = 1.5;  // Abandon mode: the "player" closes it then
  static constexpr int kSortOrder = 30000;        // above every canvas of the game

  explicit LocalAds(AdsMode mode = AdsMode::Available);
  ~LocalAds() override;

  void Initialize() override;
  bool IsRewardedAvailable() const override { return available_; }
  void ShowRewarded(const std::string& placement) override;
  void OnApplicationPause(bool paused) override;

  AdsMode mode() const { return mode_; }
  // A request was accepted and has not been answered yet.
  bool showing() const { return showing_; }

  enum class Outcome { Completed, Closed, Failed };

 private:
  void StartLoad();
  void LoadDone();
  void Refuse(const std::string& placement, const std::string& reason);
  void Answer(Outcome outcome, const std::string& placement);

  AdsMode mode_;
  bool initialized_ = false, available_ = false, showing_ = false;
  bool loadPending_ = false;  // a load is queued in some world's invoker
  eng::ObjectRef session_;    // the overlay (or the failing request) of the video showing
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // guards every delayed callback
};

}  // namespace tt
