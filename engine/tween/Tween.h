#pragma once
// Handles to running tweens and sequences (made by the shortcuts of Tweens.h).
//
//   Tweens::Move(transform(), {0, 3, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([h = Handle<Foo>(this)] {
//       if (h) h->Landed();
//   });
//
// A tween starts by itself in the frame it is made (a tween made during the tweens' own pass, from a
// callback, starts in the next frame): after its delay it reads its start value, then plays. It ends
// when it completes (OnComplete, then OnKill) or is killed (OnKill only); the system then frees it.
// A handle is a weak reference: once its tween has ended every call on it does nothing and IsActive()
// is false, so keeping one around is always safe.
//
// A tween with a target (a transform, a renderer, any object) ends silently, running none of its
// callbacks, as soon as it finds its target destroyed: it never touches a destroyed object. Callbacks
// without a target must guard what they capture themselves (a Handle<T>, checked).
//
// Callbacks run on the main thread, inside the frame's tween pass. They may make, kill and complete
// tweens, and destroy objects; an exception escaping one is logged and the frame goes on.
#include <functional>
#include <string>
#include <typeinfo>

#include "core/Wait.h"
#include "tween/Ease.h"
#include "tween/TweenCore.h"

namespace engine {

class Tween {
public:
    Tween() = default;  // no tween: every call does nothing
    explicit Tween(tween_detail::Ref ref) : ref_(ref) {}

    // Settings. Delay, relative and From take effect only before the tween starts.
    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseCurve curve);  // a custom ease or authored curve over progress 0..1
    Tween& SetDelay(float seconds);
    // `loops` plays in all (-1: endless), in the manner of `type`.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: the tween runs on unscaled (real) time, also while the time scale is 0.
    Tween& SetUpdate(bool ignoreTimeScale);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetId(std::string id);

    // Plays from `start` to the end value; `start` is applied to the target at once. T is the tween's
    // own value type (float, Vector2, Vector3, Color; Euler angles for rotations); another is refused.
    template <class T>
    Tween& From(const T& start) {
        SetStartErased(&start, typeid(T));
        return *this;
    }
    // Plays from the end value given (applied at once) back to the value the target has now.
    Tween& From();

    Tween& OnUpdate(std::function<void()> callback);        // after every change of value
    Tween& OnStepComplete(std::function<void()> callback);  // at the end of every loop
    Tween& OnComplete(std::function<void()> callback);      // once, when it has played to its end
    Tween& OnKill(std::function<void()> callback);  // once, when it ends for any reason but a dead target

    // Ends it; with `complete` it first jumps to its end (OnComplete runs). A tween inside a sequence is
    // ended by its sequence: Kill, Complete, Pause and Play on it do nothing.
    void Kill(bool complete = false);
    // Jumps to the end: the end value, OnComplete, OnKill. An endless tween ends with its current loop.
    void Complete();
    void Pause();
    void Play();

    bool IsActive() const;   // not ended yet
    bool IsPlaying() const;  // active, not paused and not at its end
    // For routines and tasks: co_await resumes in the first frame after it completed or was killed.
    WaitAwaiter WaitForCompletion() const;

    bool operator==(const Tween& other) const {
        return ref_.slot == other.ref_.slot && ref_.generation == other.ref_.generation;
    }

protected:
    tween_detail::Core* core() const;  // null once ended
    static tween_detail::Core* CoreOf(const Tween& tween) { return tween.core(); }
    void SetStartErased(const void* value, const std::type_info& type);
    tween_detail::Ref ref_;
};

// Tweens and callbacks on one timeline, played as one tween (loops, ease of its whole time, callbacks).
// Build it before it starts (in the frame it was made); tweens put in it must not have started yet.
// A nested tween's own delay shifts its place; its endless loops count as one.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(tween_detail::Ref ref) : Tween(ref) {}

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the item placed last.
    Sequence& Join(const Tween& tween);
    // At `time` seconds.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Called when the timeline reaches its current end (not on the backward half of a yoyo).
    Sequence& AppendCallback(std::function<void()> callback);
};

}  // namespace engine
