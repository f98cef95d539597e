// The store-review stand-in: request and launch end at a later frame, scripted errors, tickets used once by
// their own client, and awaiting the flow from a routine.
#include <gtest/gtest.h>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "review/Control.h"
#include "review/ReviewManager.h"
#include "support/Fixture.h"

using namespace sdk::review;

namespace {

// Tests call a ReviewManager directly or let Rater, a component whose routine awaits the request
// and then launches with its ticket, do it. Errors are queued on Control before the call that is
// to meet them, and outcomes are read only after frames have run, because neither operation is
// done inside the call that starts it.
class ReviewTest : public testing_support::EngineTest {};

// Runs the whole flow as a game routine would.
struct Rater : engine::Component {
    ReviewManager manager;
    std::string outcome;
    engine::Routine Review() {
        auto request = manager.RequestReviewFlow();
        co_await request;
        // The ticket is read only after this check, so a failed request ends the routine without a
        // launch.
        if (request->error() != ReviewErrorCode::NoError) {
            outcome = "request " + ToString(request->error());
            co_return;
        }
        auto launch = manager.LaunchReviewFlow(request->result());
        co_await launch;
        outcome = "launch " + ToString(launch->error());
    }
};

TEST_F(ReviewTest, ARoutineAwaitsTheFlowToItsEnd) {
    struct Case {
        std::vector<ReviewErrorCode> requests, launches;
        std::string outcome;
    };
    // An empty list queues no error, so that step succeeds. In the second case the request fails,
    // and the outcome starts with "request" because the launch is never reached.
    const Case cases[] = {
        {{}, {}, "launch NoError"},
        {{ReviewErrorCode::ServiceUnavailable}, {}, "request ServiceUnavailable"},
        {{}, {ReviewErrorCode::Internal}, "launch Internal"},
    };
    engine::SceneManager::CreateScene("Review");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        Control::Reset();
        for (auto e : c.requests) Control::QueueRequest(e);
        for (auto e : c.launches) Control::QueueLaunch(e);
        auto* rater = engine::GameObject::Create("rater")->AddComponent<Rater>();
        rater->StartCoroutine(rater->Review());
        EXPECT_EQ(rater->outcome, "") << "nothing ends inside the call";
        // One frame completes a single step, as the tests below show; four leave room for both
        // steps and for the routine to resume after each.
        Frames(4);
        EXPECT_EQ(rater->outcome, c.outcome);
    }
    EXPECT_TRUE(log->Contains("review flow launched"));
}

TEST_F(ReviewTest, ATicketIsGoodOnceAndOnlyForItsOwnClient) {
    ReviewManager first, second;
    auto request = first.RequestReviewFlow();
    Frames(1);
    ASSERT_TRUE(request->isDone());
    // A failed request carries id 0, so any other id marks a real ticket.
    ASSERT_NE(request->result().id(), 0u);
    struct Case {
        const char* name;
        ReviewManager* manager;
        ReviewInfo ticket;
        ReviewErrorCode expected;
    };
    // The order matters: the ticket still works for its own client after another client was
    // refused with it, so a refusal does not use it up. The last case relies on the launch before
    // it having succeeded.
    const Case cases[] = {
        {"another client's", &second, request->result(), ReviewErrorCode::InvalidRequest},
        {"no ticket", &first, ReviewInfo(), ReviewErrorCode::InvalidRequest},
        {"its own", &first, request->result(), ReviewErrorCode::NoError},
        {"used again", &first, request->result(), ReviewErrorCode::InvalidRequest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto launch = c.manager->LaunchReviewFlow(c.ticket);
        EXPECT_FALSE(launch->isDone());
        Frames(1);
        ASSERT_TRUE(launch->isDone());
        EXPECT_EQ(launch->error(), c.expected);
    }
    // One request and four launches: refused launches are recorded as well.
    EXPECT_EQ(Control::calls(),
              (std::vector<std::string>{"RequestReviewFlow", "LaunchReviewFlow", "LaunchReviewFlow",
                                        "LaunchReviewFlow", "LaunchReviewFlow"}));
}

TEST_F(ReviewTest, AFailedRequestGivesNoTicket) {
    Control::QueueRequest(ReviewErrorCode::Internal);
    ReviewManager manager;
    auto request = manager.RequestReviewFlow();
    Frames(1);
    EXPECT_EQ(request->error(), ReviewErrorCode::Internal);
    EXPECT_EQ(request->result().id(), 0u);
}

}  // namespace
