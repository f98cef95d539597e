#pragma once
// What a suspended routine or task waits for. Every wait but end-of-frame yields at least to the next
// frame, even a wait of zero seconds.
#include <coroutine>
#include <functional>

namespace engine {

struct WaitSpec {
    enum class Kind { Frames, ScaledTime, RealTime, EndOfFrame, Until };
    Kind kind = Kind::Frames;
    int frames = 1;                   // Frames: resume once this many frames have begun since arming
    double until = 0;                 // ScaledTime / RealTime: clock value to reach
    std::function<bool()> predicate;  // Until
    long long armedFrame = 0;

    bool Ready(long long frame, double scaledNow, double realNow, bool endOfFrame) const;
};

// Arms the awaiting coroutine's promise (Routine or Task) with a wait.
struct WaitAwaiter {
    WaitSpec spec;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        h.promise().Arm(std::move(spec));
    }
    void await_resume() const noexcept {}
};

// Seconds of scaled game time.
WaitAwaiter WaitForSeconds(float seconds);
// Seconds of real (unscaled) time.
WaitAwaiter WaitForSecondsRealtime(float seconds);
// Resume in the next frame.
WaitAwaiter NextFrame();
// Resume `frames` frames from now (at least the next one).
WaitAwaiter WaitFrames(int frames);
// Resume after this frame has been rendered.
WaitAwaiter WaitForEndOfFrame();
// Resume in the first frame (from the next on) where the predicate holds.
WaitAwaiter WaitUntil(std::function<bool()> predicate);
WaitAwaiter WaitWhile(std::function<bool()> predicate);

}  // namespace engine
