#pragma once
// Timed routines: C++20 coroutines hosted by a component (StartCoroutine), resumed once per frame after
// Update while their wait holds. A routine ends when it returns, when it is stopped, or when its host
// object is deactivated or destroyed; its locals are destroyed then. Main thread only.
//
//   Routine Blink() { for (;;) { Toggle(); co_await WaitForSeconds(0.5f); } }
//   StartCoroutine(Blink());
#include <coroutine>
#include <cstdint>
#include <exception>

#include "core/Wait.h"

namespace engine {

class Routine {
public:
    struct promise_type {
        WaitSpec wait;
        bool armed = false;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        void Arm(WaitSpec spec) {
            wait = std::move(spec);
            armed = true;
        }
    };

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Takes ownership of the coroutine frame (the scheduler's).
    std::coroutine_handle<promise_type> Release() {
        auto h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

// Identifies a started routine; stays valid (and reads as finished) after the routine ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// True while the routine is still running.
bool IsRunning(RoutineHandle routine);

// co_await on a routine handle waits until that routine has ended.
WaitAwaiter operator co_await(RoutineHandle routine);

}  // namespace engine
