#pragma once
// A bindable event: the wiring between components that a scene builder sets up ("persistent" responses,
// bound to a target object) plus listeners added at run time. A listener is a function (removed by the
// id AddListener returns) or a method of an object (removed by naming the same object and method).
//
// Invoke runs the persistent responses first, then the run-time listeners, each in the order added.
// A response whose target (or a listener whose owner) has been destroyed is skipped. A listener may add
// or remove listeners, or destroy the object holding the event, while it runs: removed listeners are
// skipped, added ones run from the next Invoke on. A listener that throws is logged and the others still
// run. Main thread only.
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
#include <vector>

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
    Event(const Event& o) : state_(std::make_shared<State>(o.state_->Snapshot())) {}
    Event& operator=(const Event& o) {
        if (this != &o) state_ = std::make_shared<State>(o.state_->Snapshot());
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
    void RemoveListener(ListenerId id) { state_->Remove(state_->runtime, id); }
    // `target`'s method as a listener; skipped once `target` is destroyed when it is an engine object.
    template <class T>
    ListenerId AddListener(T* target, void (T::*method)(Args...)) {
        ListenerId id =
            AddListener(Owner(target), [target, method](Args... args) { (target->*method)(args...); });
        state_->runtime.back().key = MethodKey(target, method);
        return id;
    }
    // Removes every run-time listener added with this object and method.
    template <class T>
    void RemoveListener(T* target, void (T::*method)(Args...)) {
        const Key key = MethodKey(target, method);
        for (auto& e : state_->runtime)
            if (e.key == key) e.fn = nullptr;
        if (state_->raising == 0) state_->Compact();
    }
    // Removes the run-time listeners; the persistent responses stay.
    void RemoveAllListeners() { state_->Clear(state_->runtime); }
    int listenerCount() const { return state_->Count(state_->runtime); }

    // A response bound by the scene builder to `target` (what an editor would store with the scene).
    void AddPersistentListener(const Object* target, Fn fn) {
        state_->Add(state_->persistent, target, std::move(fn));
    }
    template <class T>
    void AddPersistentListener(T* target, void (T::*method)(Args...)) {
        AddPersistentListener(Owner(target), [target, method](Args... args) { (target->*method)(args...); });
    }
    int GetPersistentEventCount() const { return state_->Count(state_->persistent); }

    void Invoke(Args... args) {
        std::shared_ptr<State> keep = state_;  // a listener may destroy the owner of this event
        ++keep->raising;
        for (auto* list : {&keep->persistent, &keep->runtime}) {
            const size_t count = list->size();
            for (size_t i = 0; i < count && i < list->size(); ++i) {
                if (!(*list)[i].fn || ((*list)[i].guarded && !(*list)[i].owner.Get())) continue;
                Fn fn = (*list)[i].fn;  // the listener may remove itself
                try {
                    fn(args...);
                } catch (const std::exception& e) {
                    Log::Error(std::string("event listener threw: ") + e.what());
                } catch (...) {
                    Log::Error("event listener threw an unknown exception");
                }
            }
        }
        if (--keep->raising == 0) keep->Compact();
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
    struct State {
        std::vector<Entry> persistent, runtime;
        ListenerId lastId = 0;
        int raising = 0;

        ListenerId Add(std::vector<Entry>& list, const Object* owner, Fn fn) {
            list.push_back({++lastId, Handle<Object>(owner), owner != nullptr, std::move(fn), Key{}});
            return lastId;
        }
        void Remove(std::vector<Entry>& list, ListenerId id) {
            for (auto& e : list)
                if (e.id == id) e.fn = nullptr;
            if (raising == 0) Compact();
        }
        void Clear(std::vector<Entry>& list) {
            for (auto& e : list) e.fn = nullptr;
            if (raising == 0) list.clear();
        }
        int Count(const std::vector<Entry>& list) const {
            int n = 0;
            for (auto& e : list) n += e.fn != nullptr;
            return n;
        }
        void Compact() {
            for (auto* list : {&persistent, &runtime})
                std::erase_if(*list, [](const Entry& e) { return !e.fn; });
        }
        State Snapshot() const {
            State s;
            s.persistent = persistent;
            s.runtime = runtime;
            s.lastId = lastId;
            s.Compact();
            return s;
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
