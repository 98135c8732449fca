#pragma once
// A publisher for tests: records every call and answers as told. It never raises onLoaded or
// onReady by itself: the test does, with RaiseLoaded / RaiseReady, when it wants them.
#include <string>
#include <vector>

#include "services/IPublisher.h"

namespace tt {

class PublisherRecorder : public IPublisher {
 public:
  // "Initialize", "LevelCompleted(3)", "LevelFailed(3)", "TrackingAuthorizationRequired",
  // "RequestTrackingAuthorization", "OpenPrivacySettings", "PrivacyPolicyUrl".
  std::vector<std::string> calls;
  bool trackingRequired = false;  // what TrackingAuthorizationRequired answers
  std::string privacyUrl = "https://privacy.example/policy";
  bool showsOwnPrivacyScreen = false;  // false: OpenPrivacySettings raises onShowPrivacyScreen

  void Initialize() override { calls.push_back("Initialize"); }
  void LevelCompleted(int level) override {
    calls.push_back("LevelCompleted(" + std::to_string(level) + ")");
  }
  void LevelFailed(int level) override { calls.push_back("LevelFailed(" + std::to_string(level) + ")"); }
  bool TrackingAuthorizationRequired() override {
    calls.push_back("TrackingAuthorizationRequired");
    return trackingRequired;
  }
  void RequestTrackingAuthorization() override { calls.push_back("RequestTrackingAuthorization"); }
  void OpenPrivacySettings() override {
    calls.push_back("OpenPrivacySettings");
    if (!showsOwnPrivacyScreen) NotifyShowPrivacyScreen();
  }
  std::string PrivacyPolicyUrl() override {
    calls.push_back("PrivacyPolicyUrl");
    return privacyUrl;
  }

  void RaiseLoaded(bool success = true, const std::string& error = "") { NotifyLoaded(success, error); }
  void RaiseReady() { NotifyReady(); }
};

}  // namespace tt
