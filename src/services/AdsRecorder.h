#pragma once
// An ad SDK for tests: records every call and reports nothing by itself; the test raises each
// event by hand when it wants it (RaiseFullShow plays a whole rewarded video in one go).
#include <fmt/format.h>

#include <string>
#include <vector>

#include "services/IAds.h"

namespace tt {

class AdsRecorder : public IAds {
 public:
  // "Initialize", "ShowRewarded(Level_Complete)", "OnApplicationPause(1)".
  std::vector<std::string> calls;
  bool available = false;  // what IsRewardedAvailable answers; RaiseAvailability sets it

  void Initialize() override { calls.push_back("Initialize"); }
  bool IsRewardedAvailable() const override { return available; }
  void ShowRewarded(const std::string& placement) override {
    calls.push_back(fmt::format("ShowRewarded({})", placement));
  }
  void OnApplicationPause(bool paused) override {
    calls.push_back(fmt::format("OnApplicationPause({})", paused ? 1 : 0));
  }

  void RaiseAvailability(bool now) {
    available = now;
    NotifyAvailability(now);
  }
  void RaiseOpened() { NotifyOpened(); }
  void RaiseClicked() { NotifyClicked(); }
  void RaiseStarted() { NotifyStarted(); }
  void RaiseEnded() { NotifyEnded(); }
  void RaiseClosed() { NotifyClosed(); }
  void RaiseRewarded(const std::string& placement) { NotifyRewarded(placement); }
  void RaiseShowFailed(const std::string& error) { NotifyShowFailed(error); }
  // Everything a video watched to the end reports, in the SDK's order.
  void RaiseFullShow(const std::string& placement) {
    RaiseAvailability(false);
    RaiseOpened();
    RaiseStarted();
    RaiseEnded();
    RaiseRewarded(placement);
    RaiseClosed();
  }
};

}  // namespace tt
