/*
 * Imitates the store's review client with operations that finish at the next frame, with outcomes
 * a test has queued. Requesting and launching follow one path: record the call, settle the
 * outcome, schedule End and hand back the unfinished operation. One process-wide State holds the
 * scripts, the call record and the scheduled endings, so all managers draw from the same scripts,
 * while each manager keeps count of its own tickets.
 */
#include "review/ReviewManager.h"

#include <deque>

#include "common/Pump.h"
#include "common/Records.h"
#include "core/Log.h"
#include "core/StaticServices.h"
#include "review/Control.h"

namespace sdk::review {

namespace {
struct State {
    std::deque<ReviewErrorCode> requests;
    std::deque<ReviewErrorCode> launches;
    std::deque<std::string> calls;
    // Clear leaves this counter alone, so a manager made after a reset gets a new id and tickets
    // of earlier managers still fail its check.
    uint64_t lastManager = 0;
    ScheduledActions pending;  // operations ending at the next frame
};

State& Raw() {
    static State state;
    return state;
}

void Clear(State& s) {
    s.requests.clear();
    s.launches.clear();
    s.calls.clear();
    s.pending.CancelAll();  // operations on their way never end
}

// Registers the shutdown hook on first use only. The hook clears through Raw, so clearing does not
// install the pump again.
State& S() {
    static const bool hooked = [] {
        engine::StaticServices::Register("sdk::review::ReviewManager", [] { Clear(Raw()); });
        return true;
    }();
    (void)hooked;
    Pump::Install();
    return Raw();
}

ReviewErrorCode Take(std::deque<ReviewErrorCode>& script) {
    return TakeNext(script).value_or(ReviewErrorCode::NoError);
}
}  // namespace

std::string ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ServiceUnavailable:
            return "ServiceUnavailable";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ReviewErrorCode::Internal:
            return "Internal";
    }
    return std::to_string(static_cast<int>(code));
}

ReviewManager::ReviewManager() : id_(++S().lastManager) {}

std::shared_ptr<ReviewOperation<ReviewInfo>> ReviewManager::RequestReviewFlow() {
    auto& s = S();
    Keep(s.calls, std::string("RequestReviewFlow"));
    engine::Log::Info("sdk::review: review flow requested");
    auto operation = std::make_shared<ReviewOperation<ReviewInfo>>();
    const auto outcome = Take(s.requests);
    // A failed request uses up no ticket number and yields the empty ticket, whose id 0
    // LaunchReviewFlow refuses.
    const ReviewInfo ticket =
        outcome == ReviewErrorCode::NoError ? ReviewInfo(++lastTicket_, id_) : ReviewInfo();
    // The lambda shares ownership, so the operation lives until it ends even if the caller drops
    // it. The outcome is already fixed here; scripts queued later do not alter it.
    s.pending.After(0, [operation, outcome, ticket] { operation->End(outcome, ticket); });
    return operation;
}

std::shared_ptr<ReviewOperation<void>> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
    auto& s = S();
    Keep(s.calls, std::string("LaunchReviewFlow"));
    auto operation = std::make_shared<ReviewOperation<void>>();
    ReviewErrorCode outcome;
    // One number is enough to track used tickets: once ticket 2 is launched, ticket 1 is refused
    // too, because 1 <= 2. A refused launch takes nothing from the script.
    if (info.manager_ != id_ || info.id_ == 0 || info.id_ <= launched_) {
        engine::Log::Warning("sdk::review: launch with a ticket that is not this client's or was used");
        outcome = ReviewErrorCode::InvalidRequest;
    } else {
        // Marked before the outcome is known, so a launch scripted to fail spends its ticket as
        // well.
        launched_ = info.id_;
        outcome = Take(s.launches);
        engine::Log::Info("sdk::review: review flow launched (a phone would show the store's rating sheet)");
    }
    s.pending.After(0, [operation, outcome] { operation->End(outcome); });
    return operation;
}

void Control::QueueRequest(ReviewErrorCode outcome) { S().requests.push_back(outcome); }
void Control::QueueLaunch(ReviewErrorCode outcome) { S().launches.push_back(outcome); }
std::vector<std::string> Control::calls() { return {S().calls.begin(), S().calls.end()}; }

void Control::Reset() { Clear(Raw()); }

}  // namespace sdk::review
