#pragma once
// Internal: the state and timeline of one tween or sequence. Game code uses the handles of Tween.h.
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

#include "core/GameObject.h"
#include "core/Object.h"
#include "tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop plays from the start again
    Yoyo,         // odd loops play backwards
    Incremental,  // every loop continues from where the last one ended (sequences: as Restart)
};

enum class RotateMode {
    Fast,           // the shortest way, never a full turn or more
    FastBeyond360,  // the angles as given: 720 turns twice
    WorldAxisAdd,   // adds the angles about the world axes to the rotation at the start
    LocalAxisAdd,   // adds the angles about the object's own axes
};

namespace tween_detail {

// Slot and generation of a core in the tween system: a handle outlives its core safely.
struct Ref {
    uint32_t slot = 0;
    uint32_t generation = 0;
};

class Core {
public:
    virtual ~Core() = default;

    // Settings, fixed once the tween has started (loops and ease may still change).
    double duration = 0;
    double delay = 0;
    Ease ease = kDefaultEase;
    EaseCurve curve;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool relative = false;
    std::string id;
    Handle<Object> target;
    Handle<GameObject> targetObject;  // the object of a component target, for kills by object
    bool hasTarget = false;
    std::function<void()> onUpdate, onStepComplete, onComplete, onKill;

    // State.
    Ref self;
    Core* parent = nullptr;  // the sequence that runs this tween, if any
    bool killed = false;
    bool paused = false;
    bool started = false;
    bool completed = false;
    double delayElapsed = 0;
    double position = 0;  // time played, loops included, delay excluded
    int64_t loopIndex = 0;
    int64_t completedLoops = 0;

    void SetTarget(const Object* object);
    bool targetGone() const { return hasTarget && !target.Get(); }
    // One loop's length times the loops; infinite when endless.
    double fullDuration() const;
    // The eased fraction at a progress of the current loop (the curve if set, else the ease).
    float Eased(float t) const { return curve ? curve(t) : EaseValue(ease, t); }

    // Top-level tweens: time passes (the delay first).
    void Advance(double dt);
    // Plays the timeline to `pos` (clamped to it). Callbacks run only when `callbacks` is set.
    void GoTo(double pos, bool callbacks);
    void Complete();
    // Ends the tween; OnKill runs unless `silent`. Nested tweens are ended with their sequence.
    void Kill(bool silent);

    // From(start): applied at once; the type must be the tween's own value type. False when refused.
    virtual bool SetStart(const void* value, const std::type_info& type);
    // From(): the end value given becomes the start (applied now) and the current value the end.
    virtual bool SwapToFrom();
    // Runs a user callback; an exception is logged, never let out of the frame.
    void Call(const std::function<void()>& fn, const char* which);

protected:
    // Reads start values when the tween starts; false when the target is gone.
    virtual bool Startup() = 0;
    // Shows the state at `at` seconds into loop `loop`.
    virtual void Render(int64_t loop, double at, bool callbacks) = 0;
    // Called before Render when the loop changes (sequences finish the old loop there).
    virtual void LoopChanged(int64_t /*from*/, int64_t /*to*/, bool /*callbacks*/) {}
    virtual void KillChildren() {}
    // Progress 0..1 within a loop (1 for a zero-length tween).
    float Progress(double local) const { return duration > 0 ? static_cast<float>(local / duration) : 1.0f; }
    bool Reversed(int64_t loop) const { return loopType == LoopType::Yoyo && (loop % 2) == 1; }

private:
    uint64_t seekSerial_ = 0;  // changes with every GoTo, so a callback that re-seeks stops the outer one
};

}  // namespace tween_detail
}  // namespace engine
