#pragma once
// The test side of the store-review stand-in: script how the next request and launch end, and read what the
// game asked. Unscripted operations end without error at the next frame. Main thread; engine shutdown resets
// it.
#include <string>
#include <vector>

#include "review/ReviewManager.h"

namespace sdk::review {

class Control {
public:
    static void QueueRequest(ReviewErrorCode outcome);
    static void QueueLaunch(ReviewErrorCode outcome);
    // "RequestReviewFlow", "LaunchReviewFlow", in the order asked.
    static std::vector<std::string> calls();
    static void Reset();
};

}  // namespace sdk::review
