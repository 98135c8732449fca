#pragma once
// The publisher SDK: starts the game's outside services, says when they are ready, hears
// level results and owns tracking consent and the privacy screens.
#include <functional>
#include <string>

namespace tt {

class IPublisher {
 public:
  using LoadedFn = std::function<void(bool success, std::string error)>;
  using ReadyFn = std::function<void()>;

  virtual ~IPublisher() = default;

  // Raised once the SDK has loaded (or failed to), after Initialize.
  LoadedFn onLoaded;
  // Raised once the SDK is ready; until then the game keeps its UI blocked.
  ReadyFn onReady;
  // Raised by OpenPrivacySettings on platforms where the SDK has no screen of its own: the
  // game then shows its own privacy panel.
  std::function<void()> onShowPrivacyScreen;

  // Starts the SDK; onLoaded and onReady follow. A second call does nothing.
  virtual void Initialize() = 0;
  virtual void LevelCompleted(int level) = 0;
  virtual void LevelFailed(int level) = 0;
  // True where the platform wants the player's consent before tracking (the data settings
  // button is shown only then).
  virtual bool TrackingAuthorizationRequired() = 0;
  virtual void RequestTrackingAuthorization() = 0;
  virtual void OpenPrivacySettings() = 0;
  // The address of the privacy policy page; empty when none is configured.
  virtual std::string PrivacyPolicyUrl() = 0;

 protected:
  void NotifyLoaded(bool success, const std::string& error) {
    if (onLoaded) onLoaded(success, error);
  }
  void NotifyReady() {
    if (onReady) onReady();
  }
  void NotifyShowPrivacyScreen() {
    if (onShowPrivacyScreen) onShowPrivacyScreen();
  }
};

}  // namespace tt
