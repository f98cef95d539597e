/*
 * Runs coroutines from a list of entries, each tied to its host component and game object. Start
 * runs a routine up to its first wait; Resume then steps those whose wait is ready. Stopped or
 * finished entries lose their frame at once or after suspending, and Compact removes them later.
 */
#include "core/Routine.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Scheduler.h"
#include "core/Time.h"

namespace engine {

RoutineScheduler& Routines() {
    static RoutineScheduler s;
    return s;
}

// Logs the exception and lets the coroutine reach its final suspend, where Step finds it done and
// frees it.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool IsRunning(RoutineHandle routine) { return Routines().IsRunning(routine.id); }

// Captures only the id, so the wait can outlast the awaited routine; an ended one counts as not
// running.
WaitAwaiter operator co_await(RoutineHandle routine) {
    return WaitUntil([id = routine.id] { return !Routines().IsRunning(id); });
}

uint64_t RoutineScheduler::Start(Component* host, std::coroutine_handle<Routine::promise_type> h) {
    if (!h) return 0;
    uint64_t id = ++lastId_;
    entries_.push_back({id, h, Handle<Component>(host), Handle<GameObject>(&host->gameObject())});
    // The first stretch of the routine runs here, before the caller has its id.
    Step(entries_.size() - 1);
    return id;
}

bool RoutineScheduler::Step(size_t index) {
    // A routine may start another while it runs, so the outer id is put back afterwards.
    uint64_t previous = running_;
    running_ = entries_[index].id;
    auto h = entries_[index].h;
    // Cleared so that a routine that suspends without arming a new wait is taken as ended.
    h.promise().armed = false;
    h.resume();
    // Must come before Kill, which only marks the entry while its id is the running one.
    running_ = previous;
    // The vector may have grown while the routine ran: look the entry up again by position.
    Entry& e = entries_[index];
    if (e.stop || h.done() || !h.promise().armed) {
        Kill(e);
        return false;
    }
    return true;
}

void RoutineScheduler::Kill(Entry& e) {
    if (!e.h) return;
    if (e.id == running_) {  // stopping itself: free the frame once it has suspended
        e.stop = true;
        return;
    }
    auto h = e.h;
    // The entry stays with a null handle, so positions held by loops and by Step do not shift.
    e.h = nullptr;
    h.destroy();
}

void RoutineScheduler::Stop(uint64_t id) {
    for (auto& e : entries_)
        if (e.id == id) Kill(e);
}

void RoutineScheduler::StopAllFor(const Component* host) {
    Handle<Component> target(host);
    for (auto& e : entries_)
        if (e.host == target) Kill(e);
}

void RoutineScheduler::StopAllForObject(const GameObject* object) {
    Handle<GameObject> target(object);
    for (auto& e : entries_)
        if (e.object == target) Kill(e);
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    for (auto& e : entries_)
        if (e.id == id) return e.h && !e.stop;
    return false;
}

void RoutineScheduler::Resume(bool endOfFrame) {
    const long long frame = Time::frameCount();
    const double scaled = Time::timeAsDouble(), real = Time::unscaledTimeAsDouble();
    // Routines started during this pass lie beyond count; they have had their first step and wait
    // for the next pass.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.h || e.stop) continue;
        if (!e.host.Get()) {
            Kill(e);
            continue;
        }
        if (!e.h.promise().wait.Ready(frame, scaled, real, endOfFrame)) continue;
        Component* host = e.host.Get();
        Lifecycle::Guard(host, "routine", [&] { Step(i); });
    }
    Compact();
}

void RoutineScheduler::Compact() {
    // Erasing while a routine runs would move the entry its Step looks up by position.
    if (running_ != 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.h; });
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_)
        if (e.h) e.h.destroy();
    entries_.clear();
    running_ = 0;
}

size_t RoutineScheduler::count() const {
    size_t n = 0;
    // Entries marked to stop no longer count, even before their frame is freed.
    for (auto& e : entries_) n += e.h && !e.stop;
    return n;
}

}  // namespace engine
