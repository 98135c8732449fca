#pragma once
// The ad-mediation SDK, as far as the game uses it: rewarded videos shown under a placement
// name. The SDK loads videos by itself once initialised and reports through the handlers below
// (always on the main thread, during a frame). After ShowRewarded it reports either Opened ...
// Closed (with Rewarded somewhere before or after Closed when the video earned its reward) or
// ShowFailed; it never leaves a request unanswered.
#include <functional>
#include <string>

namespace tt {

class IAds {
 public:
  struct Handlers {
    std::function<void(bool available)> availabilityChanged;
    std::function<void()> opened, clicked, started, ended, closed;
    std::function<void(const std::string& placement)> rewarded;
    std::function<void(const std::string& error)> showFailed;
  };

  virtual ~IAds() = default;

  // Replaces every handler (an empty one is simply not called).
  void SetHandlers(Handlers h) { handlers_ = std::move(h); }
  // Starts loading videos; availability is reported from then on. A second call does nothing.
  virtual void Initialize() = 0;
  virtual bool IsRewardedAvailable() const = 0;
  // Shows a video for `placement`; with none available it reports ShowFailed.
  virtual void ShowRewarded(const std::string& placement) = 0;
  // The app went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool paused) = 0;

 protected:
  void NotifyAvailability(bool available) {
    if (handlers_.availabilityChanged) handlers_.availabilityChanged(available);
  }
  void NotifyOpened() { Call(handlers_.opened); }
  void NotifyStarted() { Call(handlers_.started); }
  void NotifyClicked() { Call(handlers_.clicked); }
  void NotifyEnded() { Call(handlers_.ended); }
  void NotifyClosed() { Call(handlers_.closed); }
  void NotifyRewarded(const std::string& placement) {
    if (handlers_.rewarded) handlers_.rewarded(placement);
  }
  void NotifyShowFailed(const std::string& error) {
    if (handlers_.showFailed) handlers_.showFailed(error);
  }

 private:
  static void Call(const std::function<void()>& f) {
    if (f) f();
  }
  Handlers handlers_;
};

}  // namespace tt
