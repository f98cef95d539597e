#pragma once
// Game events: configuration assets that code raises and that keep lists of listeners and callbacks.
// GameEventBase<> is the parameterless event, GameEventBase<T> the typed one (which can also be raised
// without a value); IGameEvent<> and IGameEvent<T> are what they offer, for holders that need not know
// which asset class is behind an event (a variable, for one, is a parameterless event too). Listeners are
// called in the reverse order of registration. The lists hold plain pointers: a listener object must remove
// itself before it goes away (the listener components do so when disabled). Main thread only; listeners run
// synchronously inside Raise.
#include <string>

#include "core/Resources.h"
#include "kelbo/tessary/Kinds.h"
#include "kelbo/tessary/ListenerList.h"
#include "wuxlib/common/Callback.h"

namespace Kelbo {

template <class... T>
class IGameEventListener;

template <>
class IGameEventListener<> {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventRaised() = 0;
};

template <class T>
class IGameEventListener<T> {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventRaised(const T& value) = 0;
};

template <class... T>
class IGameEvent;

// A parameterless game event. Adding appends unless the entry is already there; removing an entry that is
// not there does nothing.
template <>
class IGameEvent<> {
public:
    virtual ~IGameEvent() = default;
    virtual void Raise() = 0;
    virtual void AddListener(IGameEventListener<>* listener) = 0;
    virtual void RemoveListener(IGameEventListener<>* listener) = 0;
    // Empties the parameterless listener and callback lists.
    virtual void RemoveAll() = 0;
    virtual void AddListener(const WUXLib::Callback<>& action) = 0;
    virtual void RemoveListener(const WUXLib::Callback<>& action) = 0;
};

// A game event that carries a T; it can be raised, and listened to, without one too.
template <class T>
class IGameEvent<T> : public virtual IGameEvent<> {
public:
    using IGameEvent<>::AddListener;
    using IGameEvent<>::Raise;
    using IGameEvent<>::RemoveListener;

    virtual void Raise(const T& value) = 0;
    virtual void AddListener(IGameEventListener<T>* listener) = 0;
    virtual void RemoveListener(IGameEventListener<T>* listener) = 0;
    virtual void AddListener(const WUXLib::Callback<const T&>& action) = 0;
    virtual void RemoveListener(const WUXLib::Callback<const T&>& action) = 0;
};

template <class... T>
class GameEventBase;

template <>
class GameEventBase<> : public engine::Asset, public virtual IGameEvent<> {
public:
    // Calls every listener, then every callback, each list from the last added to the first.
    void Raise() override {
        _listeners.RaiseReverse([](IGameEventListener<>* l) { l->OnEventRaised(); });
        _actions.RaiseReverse([](const WUXLib::Callback<>& a) { a(); });
    }
    void AddListener(IGameEventListener<>* listener) override {
        if (listener) _listeners.Add(listener);
    }
    void RemoveListener(IGameEventListener<>* listener) override { _listeners.Remove(listener); }
    void RemoveAll() override {
        _listeners.Clear();
        _actions.Clear();
    }
    void AddListener(const WUXLib::Callback<>& action) override {
        if (action) _actions.Add(action);
    }
    void RemoveListener(const WUXLib::Callback<>& action) override { _actions.Remove(action); }

    size_t listenerCount() const { return _listeners.count() + _actions.count(); }

protected:
    ListenerList<IGameEventListener<>*> _listeners;
    ListenerList<WUXLib::Callback<>> _actions;
};

// The parameterless event asset.
class GameEvent : public GameEventBase<> {};

template <class T>
class GameEventBase<T> : public GameEventBase<>, public IGameEvent<T> {
public:
    using GameEventBase<>::AddListener;
    using GameEventBase<>::Raise;
    using GameEventBase<>::RemoveListener;

    // Typed listeners, then parameterless listeners, then typed callbacks, then parameterless callbacks,
    // each from the last added to the first.
    void Raise(const T& value) override {
        _typedListeners.RaiseReverse([&](IGameEventListener<T>* l) { l->OnEventRaised(value); });
        _listeners.RaiseReverse([](IGameEventListener<>* l) { l->OnEventRaised(); });
        _typedActions.RaiseReverse([&](const WUXLib::Callback<const T&>& a) { a(value); });
        _actions.RaiseReverse([](const WUXLib::Callback<>& a) { a(); });
    }
    void AddListener(IGameEventListener<T>* listener) override {
        if (listener) _typedListeners.Add(listener);
    }
    void RemoveListener(IGameEventListener<T>* listener) override { _typedListeners.Remove(listener); }
    void AddListener(const WUXLib::Callback<const T&>& action) override {
        if (action) _typedActions.Add(action);
    }
    void RemoveListener(const WUXLib::Callback<const T&>& action) override { _typedActions.Remove(action); }

    // Every list, the typed ones too.
    size_t listenerCount() const {
        return GameEventBase<>::listenerCount() + _typedListeners.count() + _typedActions.count();
    }

    std::string ToString() const { return "GameEventBase<" + std::string(KindTraits<T>::name) + ">"; }

protected:
    ListenerList<IGameEventListener<T>*> _typedListeners;
    ListenerList<WUXLib::Callback<const T&>> _typedActions;
};

}  // namespace Kelbo
