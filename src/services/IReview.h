#pragma once
// The platform's in-app review: ask for a ticket, then launch the rating sheet with it.
// Whether a sheet is really shown is the platform's decision.
#include <functional>
#include <string>

namespace tt {

// Proof of a successful review request, needed to launch the flow.
struct ReviewTicket {
  std::string id;
  bool operator==(const ReviewTicket&) const = default;
};

class IReview {
 public:
  using RequestDone = std::function<void(bool ok, ReviewTicket ticket)>;
  using LaunchDone = std::function<void()>;

  virtual ~IReview() = default;

  // Raised by LaunchReviewFlow on platforms without a rating sheet: the game then shows its
  // own thank-you note.
  std::function<void()> onShowThanks;

  // Asks for a review ticket; `done` runs when the request completes (the ticket is empty when
  // it failed).
  virtual void RequestReviewFlow(RequestDone done) = 0;
  // Launches the review flow; `done` runs when the flow is over.
  virtual void LaunchReviewFlow(const ReviewTicket& ticket, LaunchDone done) = 0;

 protected:
  void NotifyShowThanks() {
    if (onShowThanks) onShowThanks();
  }
};

}  // namespace tt
