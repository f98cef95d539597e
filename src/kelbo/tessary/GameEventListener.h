#pragma once
// Listener components: connect a game event asset to a response bound when the scene is built. Registered
// while enabled, unregistered while disabled from the event it registered with (so a destroyed listener is
// never left in an event's list, even when `_event` was changed after registering).
// Set `_event` before the component is enabled, or call Register() after changing it. Main thread only.
#include "core/Component.h"
#include "kelbo/tessary/GameEvent.h"
#include "kelbo/tessary/ResponseEvent.h"

namespace Kelbo {

template <class...>
class BaseGameEventListener;

// Parameterless: TEvent is an IGameEvent<> (a game event or any variable).
template <class TEvent, class TResponse>
class BaseGameEventListener<TEvent, TResponse> : public engine::Component, public IGameEventListener<> {
public:
    TEvent* _event = nullptr;
    TResponse _response;

    void Register() {
        if (_previouslyRegisteredEvent) _previouslyRegisteredEvent->RemoveListener(this);
        if (_event) _event->AddListener(this);
        _previouslyRegisteredEvent = _event;
    }
    void OnEventRaised() override { _response.Invoke(); }

protected:
    void OnEnable() override {
        if (_event) Register();
    }
    // Leaves the event it registered with, which may no longer be `_event`.
    void OnDisable() override {
        if (_previouslyRegisteredEvent) _previouslyRegisteredEvent->RemoveListener(this);
        _previouslyRegisteredEvent = nullptr;
    }

    TEvent* _previouslyRegisteredEvent = nullptr;
};

// Typed: TEvent is an IGameEvent<T>.
template <class T, class TEvent, class TResponse>
class BaseGameEventListener<T, TEvent, TResponse> : public engine::Component, public IGameEventListener<T> {
public:
    TEvent* _event = nullptr;
    TResponse _response;

    void Register() {
        if (_previouslyRegisteredEvent) _previouslyRegisteredEvent->RemoveListener(Self());
        if (_event) _event->AddListener(Self());
        _previouslyRegisteredEvent = _event;
    }
    void OnEventRaised(const T& value) override { _response.Invoke(value); }

protected:
    void OnEnable() override {
        if (_event) Register();
    }
    void OnDisable() override {
        if (_previouslyRegisteredEvent) _previouslyRegisteredEvent->RemoveListener(Self());
        _previouslyRegisteredEvent = nullptr;
    }
    IGameEventListener<T>* Self() { return this; }

    TEvent* _previouslyRegisteredEvent = nullptr;
};

using GameEventListener = BaseGameEventListener<IGameEvent<>, ResponseEvent<>>;

template <class T>
using TypedGameEventListener = BaseGameEventListener<T, IGameEvent<T>, ResponseEvent<const T&>>;

}  // namespace Kelbo
