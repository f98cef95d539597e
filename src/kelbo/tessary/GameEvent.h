#pragma once
// Game events: configuration assets that code raises and that keep lists of listeners and callbacks.
// GameEventBase<> is the parameterless event, GameEventBase<T> the typed one (which can also be raised
// without a value). Listeners are called in the reverse order of registration. The lists hold plain
// pointers: a listener object must remove itself before it goes away (the listener components do so
// when disabled). Main thread only; listeners run synchronously inside Raise.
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
class GameEventBase;

template <>
class GameEventBase<> : public engine::Asset {
public:
    // Calls every listener, then every callback, each list from the last added to the first.
    virtual void Raise() {
        _listeners.RaiseReverse([](IGameEventListener<>* l) { l->OnEventRaised(); });
        _actions.RaiseReverse([](const WUXLib::Callback<>& a) { a(); });
    }
    // Appends unless already present.
    virtual void AddListener(IGameEventListener<>* listener) {
        if (listener) _listeners.Add(listener);
    }
    virtual void RemoveListener(IGameEventListener<>* listener) { _listeners.Remove(listener); }
    // Empties the parameterless listener and callback lists.
    virtual void RemoveAll() {
        _listeners.Clear();
        _actions.Clear();
    }
    void AddListener(const WUXLib::Callback<>& action) {
        if (action) _actions.Add(action);
    }
    void RemoveListener(const WUXLib::Callback<>& action) { _actions.Remove(action); }

    size_t listenerCount() const { return _listeners.count() + _actions.count(); }

protected:
    ListenerList<IGameEventListener<>*> _listeners;
    ListenerList<WUXLib::Callback<>> _actions;
};

// The parameterless event asset.
class GameEvent : public GameEventBase<> {};

template <class T>
class GameEventBase<T> : public GameEventBase<> {
public:
    using GameEventBase<>::AddListener;
    using GameEventBase<>::Raise;
    using GameEventBase<>::RemoveListener;

    // Typed listeners, then parameterless listeners, then typed callbacks, then parameterless callbacks,
    // each from the last added to the first.
    void Raise(const T& value) {
        _typedListeners.RaiseReverse([&](IGameEventListener<T>* l) { l->OnEventRaised(value); });
        _listeners.RaiseReverse([](IGameEventListener<>* l) { l->OnEventRaised(); });
        _typedActions.RaiseReverse([&](const WUXLib::Callback<const T&>& a) { a(value); });
        _actions.RaiseReverse([](const WUXLib::Callback<>& a) { a(); });
    }
    void AddListener(IGameEventListener<T>* listener) {
        if (listener) _typedListeners.Add(listener);
    }
    void RemoveListener(IGameEventListener<T>* listener) { _typedListeners.Remove(listener); }
    void AddListener(const WUXLib::Callback<const T&>& action) {
        if (action) _typedActions.Add(action);
    }
    void RemoveListener(const WUXLib::Callback<const T&>& action) { _typedActions.Remove(action); }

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
