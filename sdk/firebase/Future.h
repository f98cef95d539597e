#pragma once
// The outcome of an asynchronous service call. The service ends it once (succeeded with a value, failed
// with a message, or cancelled); continuations then run on the engine's main thread, at the start of a later
// frame with the main-thread queue, and never inside the call that adds them. Copies share one outcome.
// Thread-safe.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/MainThreadQueue.h"

namespace sdk::firebase {

enum class FutureStatus { Pending, Succeeded, Failed, Canceled };

template <class T>
class Promise;

template <class T>
class Future {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    FutureStatus status() const {
        std::lock_guard lock(state_->mutex);
        return state_->status;
    }
    bool isDone() const { return status() != FutureStatus::Pending; }
    bool isCompleted() const { return status() == FutureStatus::Succeeded; }  // ended without error
    bool isFaulted() const { return status() == FutureStatus::Failed; }
    bool isCanceled() const { return status() == FutureStatus::Canceled; }
    // The value of a succeeded call (a default value otherwise).
    Value result() const {
        std::lock_guard lock(state_->mutex);
        return state_->value;
    }
    std::string error() const {
        std::lock_guard lock(state_->mutex);
        return state_->error;
    }

    void ContinueWithOnMainThread(std::function<void(const Future&)> continuation) const {
        std::lock_guard lock(state_->mutex);
        if (state_->status == FutureStatus::Pending) {
            state_->continuations.push_back(std::move(continuation));
            return;
        }
        Post(*this, std::move(continuation));
    }

private:
    friend class Promise<T>;
    struct State {
        std::mutex mutex;
        FutureStatus status = FutureStatus::Pending;
        Value value{};
        std::string error;
        std::vector<std::function<void(const Future&)>> continuations;
    };
    explicit Future(std::shared_ptr<State> state) : state_(std::move(state)) {}
    static void Post(Future future, std::function<void(const Future&)> continuation) {
        engine::MainThreadQueue::Post(
            [future = std::move(future), continuation = std::move(continuation)] { continuation(future); });
    }
    std::shared_ptr<State> state_;
};

// The service's side of a Future. Ending it a second time is ignored.
template <class T>
class Promise {
public:
    using Value = typename Future<T>::Value;

    Promise() : state_(std::make_shared<typename Future<T>::State>()) {}
    Future<T> future() const { return Future<T>(state_); }

    void Succeed(Value value = {}) { End(FutureStatus::Succeeded, std::move(value), {}); }
    void Fail(std::string error) { End(FutureStatus::Failed, {}, std::move(error)); }
    void Cancel() { End(FutureStatus::Canceled, {}, {}); }

private:
    void End(FutureStatus status, Value value, std::string error) {
        std::vector<std::function<void(const Future<T>&)>> continuations;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->status != FutureStatus::Pending) return;
            state_->status = status;
            state_->value = std::move(value);
            state_->error = std::move(error);
            continuations.swap(state_->continuations);
        }
        for (auto& c : continuations) Future<T>::Post(future(), std::move(c));
    }
    std::shared_ptr<typename Future<T>::State> state_;
};

}  // namespace sdk::firebase
