/*
 * Stores the cores in numbered slots, steps the top-level ones each frame and frees the ended
 * ones. Adopt puts a new core into a slot and into running_; Animate advances running_ and then
 * calls Collect. Killing only marks a core, so pointers to it outlast the callbacks of the pass,
 * and handles find their core by slot and generation.
 */
#include "tween/TweenSystem.h"

#include "core/Time.h"
#include "tween/TweenKinds.h"

namespace engine::tween_detail {

TweenSystem& TweenSystem::Get() {
    static TweenSystem system;
    return system;
}

void TweenSystem::Install() {
    if (installed_) return;
    installed_ = true;
    Engine::AddSubsystem(this);
}

void TweenSystem::Reserve(size_t count) {
    slots_.reserve(count);
    freeSlots_.reserve(count);
    running_.reserve(count);
}

void TweenSystem::Adopt(std::unique_ptr<Core> core) {
    Install();
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    core->self = {slot, slots_[slot].generation};
    running_.push_back(core.get());
    slots_[slot].core = std::move(core);
}

Core* TweenSystem::Resolve(Ref ref) const {
    if (ref.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[ref.slot];
    // Slot generations start at 1 and a default Ref holds 0, so an unset handle finds nothing.
    return s.generation == ref.generation ? s.core.get() : nullptr;
}

int TweenSystem::Kill(const std::function<bool(const Core&)>& match, bool complete) {
    // Callbacks can create tweens and grow slots_, which would invalidate a walk over it, so the
    // matches are gathered first.
    std::vector<Ref> chosen;
    for (const Slot& s : slots_)
        if (s.core && !s.core->killed && match(*s.core)) chosen.push_back(s.core->self);
    int count = 0;
    // Callbacks of one kill may end others: look each one up again.
    for (Ref ref : chosen) {
        Core* c = Resolve(ref);
        if (!c || c->killed) continue;
        ++count;
        if (c->parent) {
            c->Kill(true);  // its sequence plays on without it
            continue;
        }
        if (complete) c->Complete();
        // Complete normally kills the tween already, and this call then returns at once; it still
        // ends one that a callback re-sought.
        c->Kill(false);
    }
    return count;
}

int TweenSystem::activeCount() const {
    int n = 0;
    for (const Core* c : running_)
        if (!c->killed && !c->parent) ++n;
    return n;
}

void TweenSystem::Animate() {
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // Tweens made by callbacks during this pass start with the next frame.
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        // Looked up by index each time, since a callback that makes a tween can reallocate
        // running_.
        Core* c = running_[i];
        if (c->parent || c->killed) continue;
        c->Advance(c->unscaled ? unscaled : scaled);
    }
    Collect();
}

void TweenSystem::Collect() {
    // Freed only after the walk: freeing a sequence frees its tweens, which may still stand later in the
    // list.
    dead_.clear();
    size_t kept = 0;
    for (Core* c : running_) {
        // A nested tween killed on its own is therefore not freed here, but together with its
        // sequence.
        if (c->parent) continue;  // now run by its sequence
        if (c->killed) {
            dead_.push_back(c);
            continue;
        }
        running_[kept++] = c;
    }
    running_.resize(kept);
    for (Core* c : dead_) Free(c);
    dead_.clear();
}

void TweenSystem::Free(Core* core) {
    // Children go first, while items() can still be read. Place accepts a tween into one sequence
    // only, so none is freed twice.
    if (auto* seq = dynamic_cast<SequenceCore*>(core))
        for (const auto& item : seq->items())
            if (item.tween) Free(item.tween);
    const uint32_t slot = core->self.slot;
    ++slots_[slot].generation;
    slots_[slot].core.reset();
    freeSlots_.push_back(slot);
}

void TweenSystem::Shutdown() {
    running_.clear();
    freeSlots_.clear();
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].core) ++slots_[i].generation;
        slots_[i].core.reset();
        freeSlots_.push_back(i);
    }
    // Lets the next Adopt register with the engine again.
    installed_ = false;
}

}  // namespace engine::tween_detail
