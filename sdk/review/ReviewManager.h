#pragma once
// The store's in-app review: request a review flow (a ticket), then launch it with that ticket. Both are
// asynchronous operations that end at a later frame; a routine or task waits for one with co_await.
//
//   auto request = manager.RequestReviewFlow();
//   co_await request;
//   if (request->error() == ReviewErrorCode::NoError) co_await manager.LaunchReviewFlow(request->result());
//
// Main thread. On the desktop the flow is logged and ends without error.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "core/Wait.h"

namespace sdk::review {

enum class ReviewErrorCode { NoError = 0, ServiceUnavailable, InvalidRequest, Internal };
std::string ToString(ReviewErrorCode code);

// A ticket for one launch, from the manager that issued it.
class ReviewInfo {
public:
    ReviewInfo() = default;  // no ticket: a launch with it is an invalid request
    uint64_t id() const { return id_; }

private:
    friend class ReviewManager;
    ReviewInfo(uint64_t id, uint64_t manager) : id_(id), manager_(manager) {}
    uint64_t id_ = 0;
    uint64_t manager_ = 0;
};

template <class T>
class ReviewOperation {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    bool isDone() const { return done_; }
    ReviewErrorCode error() const { return error_; }
    const Value& result() const { return value_; }

private:
    friend class ReviewManager;
    void End(ReviewErrorCode error, Value value = {}) {
        error_ = error;
        value_ = std::move(value);
        done_ = true;
    }
    bool done_ = false;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    Value value_{};
};

class ReviewManager {
public:
    ReviewManager();
    std::shared_ptr<ReviewOperation<ReviewInfo>> RequestReviewFlow();
    // A ticket this manager did not issue, or one already launched, ends with InvalidRequest.
    std::shared_ptr<ReviewOperation<void>> LaunchReviewFlow(const ReviewInfo& info);

private:
    uint64_t id_;
    uint64_t lastTicket_ = 0;
    uint64_t launched_ = 0;  // the newest ticket launched: tickets are used once, in order
};

// Waits in a routine or task until the operation has ended.
template <class T>
engine::WaitAwaiter operator co_await(const std::shared_ptr<ReviewOperation<T>>& operation) {
    return engine::WaitUntil([operation] { return operation->isDone(); });
}

}  // namespace sdk::review
