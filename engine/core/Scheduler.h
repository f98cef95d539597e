/*
 * Declares two schedulers that hold suspended coroutines until they may go on: one for routines
 * hosted by a component, one for tasks with an optional owner. Routine entries carry an id by
 * which they can be stopped, while task entries carry their own cancel function. Both hold object
 * handles rather than pointers, so an entry can outlast its object.
 */
#pragma once
// Internal: the schedulers behind routines and tasks (main thread).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Object.h"
#include "core/Routine.h"

namespace engine {

class Component;
class GameObject;

class RoutineScheduler {
public:
    uint64_t Start(Component* host, std::coroutine_handle<Routine::promise_type> h);
    void Stop(uint64_t id);
    void StopAllFor(const Component* host);
    void StopAllForObject(const GameObject* object);
    bool IsRunning(uint64_t id) const;
    void Resume(bool endOfFrame);
    void Clear();
    size_t count() const;

private:
    struct Entry {
        uint64_t id;
        std::coroutine_handle<Routine::promise_type> h;
        Handle<Component> host;
        Handle<GameObject> object;
        bool stop = false;
    };
    // Resumes one entry; returns false when it has ended.
    bool Step(size_t index);
    void Kill(Entry& e);
    void Compact();
    std::vector<Entry> entries_;
    uint64_t lastId_ = 0;
    uint64_t running_ = 0;  // id of the routine being resumed
};

class TaskScheduler {
public:
    void Add(std::coroutine_handle<> h, WaitSpec* wait, Handle<Object> owner, bool hasOwner,
             std::function<void()> cancel);
    void Resume(bool endOfFrame);
    void Clear();
    size_t count() const { return entries_.size(); }

private:
    struct Entry {
        std::coroutine_handle<> h;
        // Points into the task's own frame, so it must not be read once that frame is resumed or
        // destroyed.
        WaitSpec* wait;
        Handle<Object> owner;
        // Tells a task that never had an owner from one whose owner is gone; the handle gives null
        // for both.
        bool hasOwner;
        std::function<void()> cancel;
    };
    std::vector<Entry> entries_;
};

RoutineScheduler& Routines();
TaskScheduler& Tasks();

}  // namespace engine
