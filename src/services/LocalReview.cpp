/*
 * Runs both steps of a review synchronously: each callback fires before the call that received it
 * returns.
 */
#include "services/LocalReview.h"

#include <string>

#include "engine/core/Log.h"

namespace tt {

void LocalReview::RequestReviewFlow(RequestDone done) {
  ReviewTicket ticket{"local-review-" + std::to_string(++issued_)};
  if (done) done(true, ticket);
}

void LocalReview::LaunchReviewFlow(const ReviewTicket& ticket, LaunchDone done) {
  eng::Log::Debug("Review flow launched with {}", ticket.id);
  // Stored before the notifications, so a handler that reads launched() already finds this ticket.
  launched_.push_back(ticket);
  NotifyShowThanks();
  if (done) done();
}

}  // namespace tt
