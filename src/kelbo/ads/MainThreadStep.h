#pragma once
// For network notifications that arrive on a network's own thread: the step is handed to the engine's
// main-thread queue and runs there at the start of a later frame, in the order handed over, unless its
// target is gone by then (a stale notification is dropped). Safe from any thread, provided `target` was
// taken on the main thread (for instance when the callbacks were subscribed): only the queued step
// resolves it.
#include <functional>
#include <utility>

#include "core/MainThreadQueue.h"
#include "core/Object.h"

namespace Kelbo {

template <class T>
void PostToMainThread(engine::Handle<T> target, std::function<void(T&)> step) {
    engine::MainThreadQueue::Post([target, step = std::move(step)] {
        if (T* t = target.Get()) step(*t);
    });
}

}  // namespace Kelbo
