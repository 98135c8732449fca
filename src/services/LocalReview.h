#pragma once
// The review service on desktop and in headless runs: there is no rating sheet, so every
// request succeeds at once with a fresh ticket, and a launch raises onShowThanks (the game's
// thank-you note) and completes at once.
#include <vector>

#include "services/IReview.h"

namespace tt {

class LocalReview : public IReview {
 public:
  void RequestReviewFlow(RequestDone done) override;
  void LaunchReviewFlow(const ReviewTicket& ticket, LaunchDone done) override;

  // The tickets launched so far, oldest first.
  const std::vector<ReviewTicket>& launched() const { return launched_; }

 private:
  int issued_ = 0;
  std::vector<ReviewTicket> launched_;
};

}  // namespace tt
