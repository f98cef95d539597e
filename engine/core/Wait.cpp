/*
 * Builds the conditions a coroutine can wait on and tests whether one is met. The factory
 * functions fill a WaitSpec with the current frame and, for timed waits, a target clock value;
 * Ready later compares these with the values it is passed.
 */
#include "core/Wait.h"

#include "core/Time.h"

namespace engine {

bool WaitSpec::Ready(long long frame, double scaledNow, double realNow, bool endOfFrame) const {
    if (kind == Kind::EndOfFrame) return endOfFrame;
    // Stops WaitForSeconds(0) from resuming in the frame that armed it, though its time is already
    // reached.
    if (endOfFrame || frame <= armedFrame) return false;
    switch (kind) {
        case Kind::Frames:
            // Armed in frame 10 with 3 frames, this is first true in frame 13.
            return frame - armedFrame >= frames;
        case Kind::ScaledTime:
            return scaledNow >= until;
        case Kind::RealTime:
            return realNow >= until;
        case Kind::Until:
            // An empty predicate is never ready.
            return predicate && predicate();
        case Kind::EndOfFrame:
            break;
    }
    return false;
}

namespace {
WaitAwaiter Make(WaitSpec::Kind kind) {
    WaitAwaiter a;
    a.spec.kind = kind;
    a.spec.armedFrame = Time::frameCount();
    return a;
}
}  // namespace

WaitAwaiter WaitForSeconds(float seconds) {
    auto a = Make(WaitSpec::Kind::ScaledTime);
    // Added in double, since a float clock grows too coarse for short waits after long running.
    a.spec.until = Time::timeAsDouble() + seconds;
    return a;
}

WaitAwaiter WaitForSecondsRealtime(float seconds) {
    auto a = Make(WaitSpec::Kind::RealTime);
    a.spec.until = Time::unscaledTimeAsDouble() + seconds;
    return a;
}

WaitAwaiter NextFrame() { return WaitFrames(1); }

WaitAwaiter WaitFrames(int frames) {
    auto a = Make(WaitSpec::Kind::Frames);
    a.spec.frames = frames < 1 ? 1 : frames;
    return a;
}

WaitAwaiter WaitForEndOfFrame() { return Make(WaitSpec::Kind::EndOfFrame); }

WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    auto a = Make(WaitSpec::Kind::Until);
    a.spec.predicate = std::move(predicate);
    return a;
}

WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

}  // namespace engine
