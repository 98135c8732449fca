#pragma once
// A review service for tests: records every call and answers as told, at once or when the
// test says (answerAtOnce = false holds each callback until FinishPending).
#include <functional>
#include <string>
#include <vector>

#include "services/IReview.h"

namespace tt {

class ReviewRecorder : public IReview {
 public:
  std::vector<std::string> calls;  // "RequestReviewFlow", "LaunchReviewFlow(ticket-id)"
  bool requestSucceeds = true;
  ReviewTicket ticket{"test-ticket"};  // handed out by a successful request
  bool answerAtOnce = true;
  bool showsThanks = true;  // a launch raises onShowThanks, as on desktop

  void RequestReviewFlow(RequestDone done) override {
    calls.push_back("RequestReviewFlow");
    const bool ok = requestSucceeds;
    Answer([done, ok, t = ok ? ticket : ReviewTicket{}] {
      if (done) done(ok, t);
    });
  }
  void LaunchReviewFlow(const ReviewTicket& t, LaunchDone done) override {
    calls.push_back("LaunchReviewFlow(" + t.id + ")");
    Answer([this, done] {
      if (showsThanks) NotifyShowThanks();
      if (done) done();
    });
  }
  // Runs the held callbacks in call order; returns how many ran.
  int FinishPending() {
    auto held = std::move(pending_);
    pending_.clear();
    for (auto& fn : held) fn();
    return static_cast<int>(held.size());
  }

 private:
  void Answer(std::function<void()> fn) {
    if (answerAtOnce)
      fn();
    else
      pending_.push_back(std::move(fn));
  }
  std::vector<std::function<void()>> pending_;
};

}  // namespace tt
