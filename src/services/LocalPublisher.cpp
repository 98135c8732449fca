/*
 * Stands in for a publisher SDK: Initialize raises the start-up notifications, level results only
 * reach the debug log, and a privacy request is handed back to whoever listens for it.
 */
#include "services/LocalPublisher.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tt {

LocalPublisher::LocalPublisher(std::string privacyPolicyUrl)
    : privacyPolicyUrl_(std::move(privacyPolicyUrl)) {}

void LocalPublisher::Initialize() {
  // A repeated call does nothing, so loaded and ready are each raised at most once per instance.
  if (initialized_) return;
  initialized_ = true;
  NotifyLoaded(true, "");
  auto becomeReady = [this] {
    ready_ = true;
    eng::Log::Debug("Publisher ready");
    NotifyReady();
  };
  if (!eng::World::HasCurrent()) {
    becomeReady();
    return;
  }
  // The delayed call captures this through becomeReady, so it checks the weak token first; once
  // the publisher is destroyed, lock() gives null and no member is touched.
  std::weak_ptr<bool> alive = alive_;
  eng::World::Current().invoker().Invoke(
      this, nullptr, "PublisherReady", kReadyDelay,
      [alive, becomeReady] {
        if (alive.lock()) becomeReady();
      },
      /*unscaled=*/true);
}

void LocalPublisher::LevelCompleted(int level) { eng::Log::Debug("Publisher: level {} completed", level); }

void LocalPublisher::LevelFailed(int level) { eng::Log::Debug("Publisher: level {} failed", level); }

void LocalPublisher::RequestTrackingAuthorization() {
  eng::Log::Debug("Publisher: no tracking authorization needed here");
}

void LocalPublisher::OpenPrivacySettings() { NotifyShowPrivacyScreen(); }

}  // namespace tt
