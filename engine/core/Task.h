#pragma once
// Awaitable tasks (async functions) that resume on the main thread in the update phase.
//
// A task starts at once and runs to its first wait; dropping the Task object does not stop it. Awaiting
// a task gives its value or rethrows its failure; a failure nobody awaited is logged when the task is
// forgotten. A task coroutine that is a member function of a component (or of any Object) is bound to
// that object: once the object is destroyed the task is cancelled instead of resumed, so it never
// touches a destroyed object, also when it is waiting for another task at that moment. Only tasks await
// tasks (a routine has its own waits). A task frame freed unfinished at shutdown frees the tasks awaiting
// it too. Main thread only.
//
//   Task<void> Component::Load() { co_await Delay(0.2f); ...; co_await SceneManager::LoadSceneAsync(..); }
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "core/Object.h"
#include "core/Wait.h"

namespace engine {

class AsyncOperation;

struct TaskCanceled : std::runtime_error {
    TaskCanceled() : std::runtime_error("task canceled: its object was destroyed") {}
};

namespace detail {

struct TaskStateBase {
    std::exception_ptr error;
    // The task awaiting this one, with what ends it when its object is gone or it is freed unfinished.
    std::coroutine_handle<> continuation;
    Handle<Object> continuationOwner;
    bool continuationBound = false;
    void (*cancelContinuation)(std::coroutine_handle<>) = nullptr;
    bool done = false;
    bool observed = false;
    ~TaskStateBase();

    // Called once this task has ended: resumes the awaiting task, or cancels it if its object is gone.
    void WakeContinuation();
    // Called when this task's frame is freed unfinished: frees the awaiting task's frame as well.
    void DiscardContinuation();
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

// Registers a suspended task frame with the task scheduler.
void ScheduleTask(std::coroutine_handle<> h, WaitSpec* wait, Handle<Object> owner,
                  std::function<void()> cancel);

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    Handle<Object> owner;
    WaitSpec wait;

    TaskPromiseBase() = default;
    ~TaskPromiseBase() {
        if (!state->done) state->DiscardContinuation();
    }
    // Binding by the implicit object parameter. The tag test (not is_base_of) keeps lambdas, whose
    // closure type is still incomplete here, out of the overload.
    template <class Self, class... A>
    requires requires { typename std::remove_cvref_t<Self>::EngineObjectTag; }
    explicit TaskPromiseBase(Self& self, A&&...) : owner(static_cast<const Object*>(&self)) {}

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            auto state = h.promise().state;
            state->done = true;
            h.destroy();
            state->WakeContinuation();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }

    template <class P>
    void ArmFor(std::coroutine_handle<P> h, WaitSpec spec) {
        wait = std::move(spec);
        ScheduleTask(h, &wait, owner, [h] { Cancel<P>(h); });
    }

    // Fails the task, frees its frame and wakes whoever awaits it. P is the frame's promise type.
    template <class P>
    static void Cancel(std::coroutine_handle<> frame) {
        auto h = std::coroutine_handle<P>::from_address(frame.address());
        auto state = h.promise().state;
        state->error = std::make_exception_ptr(TaskCanceled());
        state->done = true;
        h.destroy();
        state->WakeContinuation();
    }
};

template <class P>
concept TaskPromise = requires(P& p, std::coroutine_handle<> frame) {
    p.state;
    p.owner;
    P::template Cancel<P>(frame);
};

// What Task<T> and Task<void> share: the view of the task's state that the awaiting side holds.
template <class T>
class TaskResult {
public:
    bool IsCompleted() const { return state_ && state_->done; }
    bool IsFaulted() const { return state_ && state_->done && state_->error; }

    bool await_ready() const noexcept { return !state_ || state_->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        static_assert(TaskPromise<P>, "only a task awaits a task: a routine waits with WaitUntil");
        state_->continuation = h;
        state_->continuationOwner = h.promise().owner;
        state_->continuationBound = h.promise().owner.Get() != nullptr;
        state_->cancelContinuation = &P::template Cancel<P>;
    }

protected:
    TaskResult() = default;
    explicit TaskResult(std::shared_ptr<TaskState<T>> s) : state_(std::move(s)) {}
    // Marks the outcome as seen (so it is not logged as forgotten) and rethrows a failure.
    void Observe() {
        state_->observed = true;
        if (state_->error) std::rethrow_exception(state_->error);
    }
    std::shared_ptr<TaskState<T>> state_;
};

}  // namespace detail

template <class T = void>
class Task : public detail::TaskResult<T> {
public:
    struct promise_type : detail::TaskPromiseBase<T> {
        using detail::TaskPromiseBase<T>::TaskPromiseBase;
        Task get_return_object() { return Task(this->state); }
        template <class U>
        void return_value(U&& v) {
            this->state->value.emplace(std::forward<U>(v));
        }
        void Arm(WaitSpec spec) {
            this->ArmFor(std::coroutine_handle<promise_type>::from_promise(*this), std::move(spec));
        }
    };

    Task() = default;
    // An empty task (default-made) has no value to give: awaiting it throws instead of crashing.
    T await_resume() {
        if (!this->state_) throw std::logic_error("awaited an empty task");
        this->Observe();
        return std::move(*this->state_->value);
    }

private:
    using detail::TaskResult<T>::TaskResult;
};

template <>
class Task<void> : public detail::TaskResult<void> {
public:
    struct promise_type : detail::TaskPromiseBase<void> {
        using detail::TaskPromiseBase<void>::TaskPromiseBase;
        Task get_return_object() { return Task(this->state); }
        void return_void() {}
        void Arm(WaitSpec spec) {
            this->ArmFor(std::coroutine_handle<promise_type>::from_promise(*this), std::move(spec));
        }
    };

    Task() = default;
    void await_resume() {
        if (state_) Observe();
    }

private:
    using detail::TaskResult<void>::TaskResult;
};

// Awaitables for tasks (the routine waits of Wait.h work in tasks too).
inline WaitAwaiter Delay(float realSeconds) { return WaitForSecondsRealtime(realSeconds); }
inline WaitAwaiter DelayScaled(float seconds) { return WaitForSeconds(seconds); }
// Waits until a scene load or unload has finished.
WaitAwaiter operator co_await(const std::shared_ptr<AsyncOperation>& op);

}  // namespace engine
