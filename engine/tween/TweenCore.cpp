/*
 * Runs the timeline that the tween kinds share. Advance uses up the delay and hands the remaining
 * frame time to GoTo, which calls Startup on first use, works out the loop and the time within it,
 * then calls LoopChanged if the loop differs, and Render. User callbacks may kill or re-seek the
 * same tween, so GoTo keeps checking for that and leaves the rest to the newer call.
 */
#include "tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Log.h"

namespace engine::tween_detail {

void Core::SetTarget(const Object* object) {
    // Kept apart from the handle so that targetGone can tell a tween that never had a target from
    // one whose target has died.
    hasTarget = object != nullptr;
    target = object;
    if (auto* c = dynamic_cast<const Component*>(object)) targetObject = &c->gameObject();
}

double Core::fullDuration() const {
    if (duration <= 0) return 0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * std::max(loops, 1);
}

void Core::Call(const std::function<void()>& fn, const char* which) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("tween ") + which + " callback threw: " + e.what());
    } catch (...) {
        Log::Error(std::string("tween ") + which + " callback threw an unknown exception");
    }
}

void Core::Advance(double dt) {
    if (killed || paused) return;
    if (!started && delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        dt = delayElapsed - delay;  // the rest of this frame already plays
    }
    GoTo(position + dt, true);
}

void Core::GoTo(double pos, bool callbacks) {
    if (killed) return;
    const uint64_t serial = ++seekSerial_;
    auto interrupted = [&] { return killed || serial != seekSerial_; };
    if (!started) {
        started = true;
        if (targetGone() || !Startup()) {
            Kill(true);  // its target is gone: nothing of it may run
            return;
        }
        if (interrupted()) return;
    }

    // A zero-length tween is done at once; endless loops of nothing count as one.
    const int64_t finiteLoops = loops < 0 ? (duration > 0 ? -1 : 1) : std::max(loops, 1);
    const double full = fullDuration();
    pos = std::clamp(pos, 0.0, full);
    int64_t newLoop;
    double local;
    bool done;
    if (duration <= 0) {
        newLoop = finiteLoops - 1;
        local = 0;
        done = true;
    } else if (finiteLoops > 0 && pos >= full) {
        newLoop = finiteLoops - 1;
        local = duration;
        done = true;
    } else {
        // With duration 2 and 3 loops, pos 5 gives loop 2 at local 1. The end, pos 6, takes the
        // branch above and stays in loop 2 at local 2, since 6 / 2 would name a fourth loop.
        newLoop = static_cast<int64_t>(std::floor(pos / duration));
        local = pos - static_cast<double>(newLoop) * duration;
        done = false;
    }
    const int64_t nowCompleted = done ? finiteLoops : newLoop;
    // Negative after seeking back, so the OnStepComplete loop below does not run; a long frame
    // that crosses two loop ends makes it 2.
    const int64_t steps = nowCompleted - completedLoops;

    if (newLoop != loopIndex) {
        LoopChanged(loopIndex, newLoop, callbacks);
        if (interrupted()) return;
    }
    loopIndex = newLoop;
    completedLoops = nowCompleted;
    position = pos;
    if (targetGone()) {
        Kill(true);
        return;
    }
    Render(newLoop, local, callbacks);
    if (interrupted()) return;
    if (!done) completed = false;
    if (!callbacks) {
        // A silent seek to the end counts as completed, so a later seek there with callbacks does
        // not run OnComplete.
        completed = done;
        return;
    }

    Call(onUpdate, "OnUpdate");
    for (int64_t i = 0; i < steps; ++i) {
        if (interrupted()) return;
        Call(onStepComplete, "OnStepComplete");
    }
    if (interrupted() || !done || completed) return;
    completed = true;
    Call(onComplete, "OnComplete");
    if (!interrupted() && !parent) Kill(false);  // a finished tween is over; its sequence owns a nested one
}

void Core::Complete() {
    if (killed || parent) return;
    // An endless tween ends with the loop it is in: at loopIndex 4, loops becomes 5, which makes
    // fullDuration finite.
    if (loops < 0)
        loops = static_cast<int>(std::min<int64_t>(loopIndex + 1, std::numeric_limits<int>::max()));
    GoTo(fullDuration(), true);
}

void Core::Kill(bool silent) {
    if (killed) return;
    // Set before any callback, so a Kill from within OnKill returns at once.
    killed = true;
    KillChildren();
    if (!silent) Call(onKill, "OnKill");
}

bool Core::SetStart(const void*, const std::type_info&) { return false; }
bool Core::SwapToFrom() { return false; }

}  // namespace engine::tween_detail
