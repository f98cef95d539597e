/*
 * Carries calls on tween handles over to the Core they refer to. Most go through Tween::core(),
 * which looks the reference up afresh and gives null once the tween is gone or killed; the call
 * then does nothing, and setters still return the handle so that chains keep working. Plain
 * settings are written straight into the Core, while ending a tween, swapping its ends and placing
 * items in a sequence are left to Core and SequenceCore.
 */
#include "tween/Tween.h"

#include "core/Log.h"
#include "tween/TweenKinds.h"
#include "tween/TweenSystem.h"

namespace engine {

using tween_detail::Core;
using tween_detail::SequenceCore;
using tween_detail::TweenSystem;

Core* Tween::core() const {
    Core* c = TweenSystem::Get().Resolve(ref_);
    return c && !c->killed ? c : nullptr;
}

// Drops a custom curve set earlier, whereas the overload for curves leaves the ease field as it
// was.
Tween& Tween::SetEase(Ease ease) {
    if (Core* c = core()) {
        c->ease = ease;
        c->curve = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(EaseCurve curve) {
    if (Core* c = core()) c->curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (Core* c = core(); c && !c->started) c->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (Core* c = core()) {
        // Any negative count becomes -1 and 0 becomes one play, so -5 is stored as -1, 0 as 1 and
        // 3 as 3.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (Core* c = core()) c->unscaled = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (Core* c = core(); c && !c->started) c->relative = relative;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (Core* c = core()) c->id = std::move(id);
    return *this;
}

// The type travels with the untyped pointer so that the Core can refuse a mismatch. An ended tween
// logs nothing, because core() is then null.
void Tween::SetStartErased(const void* value, const std::type_info& type) {
    if (Core* c = core(); c && !c->SetStart(value, type))
        Log::Error(std::string("tween From(") + type.name() +
                   ") refused: wrong value type, or already started");
}

Tween& Tween::From() {
    if (Core* c = core(); c && !c->SwapToFrom())
        Log::Error("tween From() refused: already started, or not a tween of a value");
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (Core* c = core()) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (Core* c = core()) c->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (Core* c = core()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (Core* c = core()) c->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    Core* c = core();
    if (!c || c->parent) return;
    if (complete) c->Complete();
    c->Kill(false);
}

void Tween::Complete() {
    if (Core* c = core()) c->Complete();
}

void Tween::Pause() {
    if (Core* c = core(); c && !c->parent) c->paused = true;
}

void Tween::Play() {
    if (Core* c = core(); c && !c->parent) c->paused = false;
}

bool Tween::IsActive() const { return core() != nullptr; }

bool Tween::IsPlaying() const {
    const Core* c = core();
    return c && !c->paused && !c->completed;
}

// The condition captures a copy of the reference, not this, so the handle may go away during the
// wait. Each check resolves it again, and a tween already freed counts as finished.
WaitAwaiter Tween::WaitForCompletion() const {
    const tween_detail::Ref ref = ref_;
    return WaitUntil([ref] {
        const Core* c = TweenSystem::Get().Resolve(ref);
        return !c || c->killed || c->completed;
    });
}

namespace {
// A null core casts to null, so an ended sequence and a handle to a plain tween both turn the
// calls below into no-ops.
SequenceCore* AsSequence(Core* c) { return dynamic_cast<SequenceCore*>(c); }
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (SequenceCore* s = AsSequence(core())) s->Place(CoreOf(tween), s->duration);
    return *this;
}

// Appending tweens of 1 and 2 seconds to an empty sequence starts the second at 1; a tween joined
// next starts at 1 too.
Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceCore* s = AsSequence(core())) s->Place(CoreOf(tween), s->lastStart);
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (SequenceCore* s = AsSequence(core())) s->Place(CoreOf(tween), time > 0 ? time : 0);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* s = AsSequence(core())) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* s = AsSequence(core())) s->PlaceCallback(s->duration, std::move(callback));
    return *this;
}

}  // namespace engine
