/*
 * Runs waiting tasks and settles what happens when one ends, fails or loses its owner. A suspended
 * task enters the scheduler through ScheduleTask, and Resume later continues or cancels it. An
 * ended task then wakes the one awaiting it.
 */
#include "core/Task.h"

#include "core/Log.h"
#include "core/Scene.h"
#include "core/Scheduler.h"
#include "core/Time.h"

namespace engine {

TaskScheduler& Tasks() {
    static TaskScheduler s;
    return s;
}

namespace detail {

TaskStateBase::~TaskStateBase() {
    if (!error || observed) return;
    try {
        std::rethrow_exception(error);
    } catch (const TaskCanceled&) {
        // Cancellation by a destroyed owner is the expected end of a bound task.
    } catch (const std::exception& e) {
        Log::Error(std::string("task failed and nobody awaited it: ") + e.what());
    } catch (...) {
        Log::Error("task failed and nobody awaited it");
    }
}

void TaskStateBase::WakeContinuation() {
    // Emptied before resuming, so the awaiting task is woken at most once.
    const auto next = std::exchange(continuation, {});
    if (!next) return;
    if (continuationBound && !continuationOwner.Get())
        cancelContinuation(next);
    else
        next.resume();
}

void TaskStateBase::DiscardContinuation() {
    // Destroying that frame runs its promise's destructor, which discards its own awaiter in turn,
    // so a whole chain is freed.
    if (const auto next = std::exchange(continuation, {})) next.destroy();
}

void ScheduleTask(std::coroutine_handle<> h, WaitSpec* wait, Handle<Object> owner,
                  std::function<void()> cancel) {
    Tasks().Add(h, wait, owner, owner.Get() != nullptr, std::move(cancel));
}

}  // namespace detail

void TaskScheduler::Add(std::coroutine_handle<> h, WaitSpec* wait, Handle<Object> owner, bool hasOwner,
                        std::function<void()> cancel) {
    entries_.push_back({h, wait, owner, hasOwner, std::move(cancel)});
}

void TaskScheduler::Resume(bool endOfFrame) {
    const long long frame = Time::frameCount();
    const double scaled = Time::timeAsDouble(), real = Time::unscaledTimeAsDouble();
    // Take out the ready entries first: resuming may add new ones.
    std::vector<Entry> run;
    std::vector<Entry> keep;
    keep.reserve(entries_.size());
    for (auto& e : entries_) {
        // Tested before Ready, so a wait condition that uses the owner is not run after its
        // destruction.
        if (e.hasOwner && !e.owner.Get())
            run.push_back(std::move(e));
        else if (e.wait->Ready(frame, scaled, real, endOfFrame))
            run.push_back(std::move(e));
        else
            keep.push_back(std::move(e));
    }
    entries_.swap(keep);
    for (auto& e : run) {
        // Checked again, because a task resumed earlier in this loop may have destroyed this one's
        // owner.
        if (e.hasOwner && !e.owner.Get()) {
            e.cancel();
            continue;
        }
        e.h.resume();
    }
}

void TaskScheduler::Clear() {
    // Moved out first, since destroying a frame runs destructors that could reach entries_.
    auto all = std::move(entries_);
    entries_.clear();
    for (auto& e : all) e.h.destroy();
}

WaitAwaiter operator co_await(const std::shared_ptr<AsyncOperation>& op) {
    // LoadSceneAsync returns null for an unregistered name; awaiting that goes on after a short
    // wait.
    if (!op) return WaitFrames(1);
    return WaitUntil([op] { return op->isDone(); });
}

}  // namespace engine
