/*
 * Checks the two-step review flow: a request yields a ticket, and launching with that ticket shows
 * the thanks and then reports completion. LocalReview answers within each call, so its results can
 * be checked straight after. ReviewRecorder can also hold its answers until FinishPending, which
 * lets a test separate the call from its reply.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "services/LocalReview.h"
#include "services/ReviewRecorder.h"
#include "services/Services.h"

using tt::ReviewTicket;

TEST(ReviewLocal, RequestGivesATicketAndLaunchShowsThanksAndCompletes) {
  eng::Log::SetQuiet(true);
  tt::LocalReview review;
  int thanks = 0, launched = 0;
  review.onShowThanks = [&] { ++thanks; };
  std::vector<ReviewTicket> tickets;
  for (int i = 0; i < 2; ++i)
    review.RequestReviewFlow([&](bool ok, ReviewTicket t) {
      EXPECT_TRUE(ok);
      tickets.push_back(t);
    });
  // No World is stepped here, so both replies must have come during the calls; the check also
  // guards the indexing below.
  ASSERT_EQ(tickets.size(), 2u);
  EXPECT_FALSE(tickets[0].id.empty());
  EXPECT_NE(tickets[0], tickets[1]);

  review.LaunchReviewFlow(tickets[1], [&] { ++launched; });
  EXPECT_EQ(thanks, 1);
  EXPECT_EQ(launched, 1);
  EXPECT_EQ(review.launched(), std::vector<ReviewTicket>{tickets[1]});
  review.LaunchReviewFlow(tickets[0], nullptr);  // no completion wanted
  EXPECT_EQ(thanks, 2);
}

TEST(ReviewRecorder, AnswersAsToldAtOnceOrLater) {
  auto rec = tt::Services::InstallRecorders();
  tt::IReview& review = tt::Services::review();
  std::vector<std::string> events;
  review.onShowThanks = [&] { events.push_back("thanks"); };

  rec.review->requestSucceeds = false;
  review.RequestReviewFlow(
      [&](bool ok, ReviewTicket t) { events.push_back(ok ? "ok " + t.id : "failed " + t.id); });

  rec.review->requestSucceeds = true;
  rec.review->answerAtOnce = false;
  review.RequestReviewFlow([&](bool ok, ReviewTicket t) { events.push_back(ok ? "ok " + t.id : "failed"); });
  // The request above is still unanswered, so the ticket is taken from the recorder rather than
  // from the callback.
  review.LaunchReviewFlow(rec.review->ticket, [&] { events.push_back("launch done"); });
  EXPECT_EQ(events, std::vector<std::string>{"failed "});  // the failed one has no ticket
  // Two held answers, the request and the launch, run in call order. They give three events
  // because the launch raises both the thanks and its completion.
  EXPECT_EQ(rec.review->FinishPending(), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"failed ", "ok test-ticket", "thanks", "launch done"}));
  EXPECT_EQ(rec.review->calls, (std::vector<std::string>{"RequestReviewFlow", "RequestReviewFlow",
                                                         "LaunchReviewFlow(test-ticket)"}));
}
