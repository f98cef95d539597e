#pragma once
// A bindable event: the wiring between components that a scene builder sets up ("persistent" responses,
// bound to a target object) plus listeners added at run time. A listener is a function (removed by the
// id AddListener returns) or a method of an object (removed by naming the same object and method).
//
// Invoke runs the persistent responses first, then the run-time listeners, each in the order added.
// A response whose target (or a listener whose owner) has been destroyed is skipped. A listener may add
// or remove listeners, invoke the event again, or destroy the object holding the event, while it runs:
// removed listeners are not called any more, added ones run from the next Invoke on (see
// core/CallbackList.h). A listener that throws is logged and the others still run. Main thread only.
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/CallbackList.h"
#include "core/Log.h"
#include "core/Object.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    Event() : state_(std::make_shared<State>()) {}
    // Copies carry their own lists: changing one leaves the other as it was.
    Event(const Event& o) : state_(std::make_shared<State>(*o.state_)) {}
    Event& operator=(const Event& o) {
        if (this != &o) state_ = std::make_shared<State>(*o.state_);
        return *this;
    }
    // A moved-from event is empty and usable.
    Event(Event&& o) noexcept : state_(std::exchange(o.state_, std::make_shared<State>())) {}
    Event& operator=(Event&& o) noexcept {
        if (this != &o) state_ = std::exchange(o.state_, std::make_shared<State>());
        return *this;
    }

    // Run-time listener. Returns the id that RemoveListener takes.
    ListenerId AddListener(Fn fn) { return state_->Add(state_->runtime, nullptr, std::move(fn)); }
    // Run-time listener that is skipped once `owner` is destroyed (for callbacks that capture it).
    ListenerId AddListener(const Object* owner, Fn fn) {
        return state_->Add(state_->runtime, owner, std::move(fn));
    }
    void RemoveListener(ListenerId id) {
        state_->runtime.RemoveFirst([id](const Entry& e) { return e.id == id; });
    }
    // `target`'s method as a listener; skipped once `target` is destroyed when it is an engine object.
    template <class T>
    ListenerId AddListener(T* target, void (T::*method)(Args...)) {
        return state_->Add(
            state_->runtime, Owner(target), [target, method](Args... args) { (target->*method)(args...); },
            MethodKey(target, method));
    }
    // Removes every run-time listener added with this object and method.
    template <class T>
    void RemoveListener(T* target, void (T::*method)(Args...)) {
        const Key key = MethodKey(target, method);
        state_->runtime.RemoveEvery([&key](const Entry& e) { return e.key == key; });
    }
    // Removes the run-time listeners; the persistent responses stay.
    void RemoveAllListeners() { state_->runtime.Clear(); }
    int listenerCount() const { return static_cast<int>(state_->runtime.size()); }

    // A response bound by the scene builder to `target` (what an editor would store with the scene).
    void AddPersistentListener(const Object* target, Fn fn) {
        state_->Add(state_->persistent, target, std::move(fn));
    }
    template <class T>
    void AddPersistentListener(T* target, void (T::*method)(Args...)) {
        AddPersistentListener(Owner(target), [target, method](Args... args) { (target->*method)(args...); });
    }
    int GetPersistentEventCount() const { return static_cast<int>(state_->persistent.size()); }

    void Invoke(Args... args) {
        std::shared_ptr<State> keep = state_;  // a listener may destroy the owner of this event
        // One dispatch over both lists: a listener added to either meanwhile waits for the next Invoke.
        typename CallbackList<Entry>::Pass persistent(keep->persistent), runtime(keep->runtime);
        for (auto* pass : {&persistent, &runtime})
            for (size_t i = 0; i < pass->end(); ++i)
                if (Entry* e = pass->Live(i)) Call(*e, args...);
    }

private:
    // Identifies a bound method: its object, the method pointer's bytes and their type.
    struct Key {
        const void* target = nullptr;
        const std::type_info* kind = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> bytes{};
        bool operator==(const Key& o) const {
            return target == o.target && kind && o.kind && *kind == *o.kind && bytes == o.bytes;
        }
    };
    template <class T, class M>
    static Key MethodKey(T* target, M method) {
        static_assert(sizeof(M) <= sizeof(Key::bytes), "method pointer too large");
        Key k;
        k.target = target;
        k.kind = &typeid(M);
        std::memcpy(k.bytes.data(), &method, sizeof(M));
        return k;
    }
    template <class T>
    static const Object* Owner(T* target) {
        if constexpr (std::is_base_of_v<Object, T>)
            return target;
        else
            return nullptr;
    }
    struct Entry {
        ListenerId id;
        Handle<Object> owner;
        bool guarded;
        Fn fn;
        Key key{};
    };
    static void Call(const Entry& e, Args&... args) {
        if (e.guarded && !e.owner.Get()) return;
        try {
            e.fn(args...);
        } catch (const std::exception& ex) {
            Log::Error(std::string("event listener threw: ") + ex.what());
        } catch (...) {
            Log::Error("event listener threw an unknown exception");
        }
    }
    struct State {
        CallbackList<Entry> persistent, runtime;
        ListenerId lastId = 0;

        // An empty function is not kept; its id removes nothing.
        ListenerId Add(CallbackList<Entry>& list, const Object* owner, Fn fn, Key key = {}) {
            if (fn) list.Add({lastId + 1, Handle<Object>(owner), owner != nullptr, std::move(fn), key});
            return ++lastId;
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
