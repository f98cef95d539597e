/*
 * Runs a component's enable switch, hands its routines to the scheduler and keeps its delayed
 * calls. Delayed calls of all components share one list: Invoke and InvokeRepeating append to it,
 * cancelling blanks an entry's action, and RunDueInvokes calls what is due and then sweeps out the
 * blanked entries. Hooks and actions run through Lifecycle::Guard.
 */
#include "core/Component.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Scheduler.h"
#include "core/Time.h"

namespace engine {

namespace {
// A null action marks an entry as cancelled or spent; it stays in the list until the next sweep.
struct InvokeEntry {
    Handle<Component> host;
    std::string name;
    std::function<void()> action;
    double due;
    float interval;  // < 0: once
};
std::vector<InvokeEntry>& Invokes() {
    static std::vector<InvokeEntry> v;
    return v;
}
}  // namespace

Component::~Component() = default;

void Component::NoteMissing(FrameHook hook) {
    missingHooks_ |= static_cast<uint8_t>(1u << static_cast<int>(hook));
    Lifecycle::HookMissing(this, hook);
}

const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || isTransform_) return;
    enabled_ = enabled;
    // Before Awake or on an inactive object just the flag changes, and no hook is sent.
    if (!awoken_ || !gameObject_->activeInHierarchy()) return;
    if (enabled && !enableSent_) {
        // Set before the hook runs, so an OnEnable that disables its own component still gets the
        // matching OnDisable.
        enableSent_ = true;
        Lifecycle::ComponentEnabled(this);
        Lifecycle::Guard(this, "OnEnable", [this] { OnEnable(); });
    } else if (!enabled && enableSent_) {
        enableSent_ = false;
        Lifecycle::ComponentDisabled(this);
        Lifecycle::Guard(this, "OnDisable", [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Release hands the coroutine over, so from here it must be either destroyed or given to the
    // scheduler.
    auto h = routine.Release();
    if (!h) return {};
    if (!gameObject_->activeInHierarchy()) {
        // As in the engine the game was written for: a routine cannot start on an inactive object.
        h.destroy();
        return {};
    }
    return RoutineHandle{Routines().Start(this, h)};
}

void Component::StopCoroutine(RoutineHandle routine) { Routines().Stop(routine.id); }
void Component::StopAllCoroutines() { Routines().StopAllFor(this); }

void Component::Invoke(std::string name, float delay, std::function<void()> action) {
    Invokes().push_back(
        {Handle<Component>(this), std::move(name), std::move(action), Time::timeAsDouble() + delay, -1});
}

void Component::InvokeRepeating(std::string name, float delay, float interval, std::function<void()> action) {
    // A zero or negative interval is replaced, because a negative one would mark the entry as a
    // single call.
    Invokes().push_back({Handle<Component>(this), std::move(name), std::move(action),
                         Time::timeAsDouble() + delay, interval > 0 ? interval : 0.0001f});
}

void Component::CancelInvoke(std::string_view name) {
    Handle<Component> self(this);
    // Entries are blanked, not erased, because an action may cancel while RunDueInvokes walks the
    // list by index.
    for (auto& e : Invokes())
        if (e.host == self && e.name == name) e.action = nullptr;
}

void Component::CancelInvoke() {
    Handle<Component> self(this);
    for (auto& e : Invokes())
        if (e.host == self) e.action = nullptr;
}

bool Component::IsInvoking(std::string_view name) const {
    Handle<Component> self(this);
    for (auto& e : Invokes())
        if (e.host == self && e.name == name && e.action) return true;
    return false;
}

// Called by the engine in frame step 4.
void RunDueInvokes() {
    auto& list = Invokes();
    const double now = Time::timeAsDouble();
    // Calls added by an action wait for the next pass, even with zero delay.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        if (!list[i].action || list[i].due > now) continue;
        Component* host = list[i].host.Get();
        if (!host) {
            list[i].action = nullptr;
            continue;
        }
        // Copied because the action may grow the list or cancel itself, which would move or
        // destroy the stored function during its own call.
        auto action = list[i].action;
        // Updated before the call so that a cancel made inside the action holds. A repeat counts
        // from its due time: due at 2.0 with interval 0.5 and run at 2.1, it is next due at 2.5.
        if (list[i].interval < 0)
            list[i].action = nullptr;
        else
            list[i].due += list[i].interval;
        Lifecycle::Guard(host, "Invoke", action);
    }
    std::erase_if(list, [](const InvokeEntry& e) { return !e.action || !e.host.Get(); });
}

void ClearInvokes() { Invokes().clear(); }

}  // namespace engine
