#pragma once
// Shared variables: typed values held in configuration assets. A variable is also a parameterless game
// event (every assignment raises it) and carries a change event that fires, before the new value is
// stored, when an assignment changes the value. A variable marked to persist saves itself in the keyed
// save store whenever an assignment changes its value; Load() sets it silently.
//
// Authoring (what an editor would set): SetAuthoredValue, SetReadOnly, SetRaiseWarning, SetClamp,
// SetSaveLoad. Run time: Value() to read, Value(v) to assign. Main thread only.
#include <any>
#include <string>
#include <typeinfo>

#include "core/Log.h"
#include "kelbo/tessary/GameEvent.h"
#include "kelbo/tessary/Kinds.h"
#include "kelbo/tessary/Persist.h"
#include "kelbo/tessary/ResponseEvent.h"

namespace Kelbo {

template <class...>
class BaseVariable;

// The untyped view the loader and tools use.
template <>
class BaseVariable<> : public GameEventBase<> {
public:
    virtual bool IsClamped() const = 0;
    virtual bool Clampable() const = 0;
    virtual bool ReadOnly() const = 0;
    virtual const std::type_info& Type() const = 0;
    virtual std::any BaseValue() const = 0;
    // Stores SetValue(value) and raises the variable, without saving. A value of another kind throws
    // std::bad_any_cast before anything changes.
    virtual void SetBaseValue(const std::any& value) = 0;
    virtual bool SaveLoadAllow() const = 0;
    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual std::string ToString() const = 0;
};

template <class T>
class BaseVariable<T> : public BaseVariable<> {
public:
    using Kind = KindTraits<T>;

    bool IsClamped() const override { return _isClamped; }
    bool Clampable() const override { return Kind::clampable; }
    bool ReadOnly() const override { return _readOnly || AlwaysReadOnly<T>(); }
    const std::type_info& Type() const override { return typeid(T); }
    std::any BaseValue() const override { return _value; }
    void SetBaseValue(const std::any& value) override {
        const T& v = std::any_cast<const T&>(value);
        _value = SetValue(v);
        Raise();
    }
    bool SaveLoadAllow() const override { return _saveLoadAllow; }
    void Save() override { persist::Save(name, _saveLoadKey, _value); }
    void Load() override { _value = persist::Load(name, _saveLoadKey, _saveLoadDefaultValue); }
    std::string ToString() const override { return Kind::Text(_value); }

    virtual const T& Value() const { return _value; }
    // Assigns: read-only and clamp rules, change event (old value still stored), store, save when the value
    // changed and the variable persists, then Raise() — also when nothing changed.
    virtual void Value(const T& v) {
        const T old = _value;
        T taken = SetValue(v);
        _value = std::move(taken);
        if (!Kind::Equal(_value, old) && _saveLoadAllow) Save();
        Raise();
    }
    virtual T MinClampValue() const {
        if constexpr (Kind::clampable) return _minClampedValue;
        return T{};
    }
    virtual T MaxClampValue() const {
        if constexpr (Kind::clampable) return _maxClampedValue;
        return T{};
    }
    T SetValue(const BaseVariable<T>& other) { return SetValue(other.Value()); }
    // The value an assignment of v would store; does not store it.
    virtual T SetValue(const T& v) {
        if (ReadOnly()) {
            RaiseReadonlyWarning();
            return _value;
        }
        if (Clampable() && IsClamped()) return ClampValue(v);
        return v;
    }
    // Bounds the value when the kind clamps; the minimum is tested first.
    virtual T ClampValue(const T& v) const {
        if constexpr (Kind::clampable) {
            if (Kind::Less(v, MinClampValue())) return MinClampValue();
            if (Kind::Less(MaxClampValue(), v)) return MaxClampValue();
        }
        return v;
    }
    void RaiseReadonlyWarning() const {
        if (ReadOnly() && _raiseWarning)
            engine::Log::Warning("Tried to set value on " + name + ", but value is readonly!");
    }
    operator const T&() const { return Value(); }  // NOLINT: a variable reads as its value

    // Authoring.
    void SetAuthoredValue(T v) { _value = std::move(v); }
    void SetReadOnly(bool readOnly) { _readOnly = readOnly; }
    void SetRaiseWarning(bool raiseWarning) { _raiseWarning = raiseWarning; }
    void SetClamp(bool isClamped, T minValue, T maxValue) {
        _isClamped = isClamped;
        _minClampedValue = std::move(minValue);
        _maxClampedValue = std::move(maxValue);
    }
    void SetSaveLoad(bool allow, std::string key, T defaultValue = T{}) {
        _saveLoadAllow = allow;
        _saveLoadKey = std::move(key);
        _saveLoadDefaultValue = std::move(defaultValue);
    }
    const std::string& saveLoadKey() const { return _saveLoadKey; }
    const T& saveLoadDefaultValue() const { return _saveLoadDefaultValue; }

protected:
    T _value{};
    bool _readOnly = false;
    bool _raiseWarning = true;
    bool _isClamped = false;
    T _minClampedValue{};
    T _maxClampedValue{};
    bool _saveLoadAllow = false;
    std::string _saveLoadKey;
    T _saveLoadDefaultValue{};
};

// A variable with its change event; the concrete variables are this with their kind.
template <class T, class TEvent>
class BaseVariable<T, TEvent> : public BaseVariable<T> {
public:
    using BaseVariable<T>::SetValue;
    using GameEventBase<>::AddListener;
    using GameEventBase<>::RemoveListener;

    // Fires the change event when the taken value differs from the stored one.
    T SetValue(const T& v) override {
        T taken = BaseVariable<T>::SetValue(v);
        if (!KindTraits<T>::Equal(taken, this->_value)) _event.Invoke(taken);
        return taken;
    }
    // Also removes the change event's run-time listeners.
    void RemoveAll() override {
        GameEventBase<>::RemoveAll();
        _event.RemoveAllListeners();
    }
    void AddListener(const WUXLib::Callback<const T&>& onChange) { _event.AddListener(onChange); }
    void RemoveListener(const WUXLib::Callback<const T&>& onChange) { _event.RemoveListener(onChange); }

    // The change event, for responses bound when the asset is authored.
    TEvent& changeEvent() { return _event; }

protected:
    TEvent _event;
};

// A variable of kind T with the standard change event.
template <class T>
using Variable = BaseVariable<T, ResponseEvent<const T&>>;

}  // namespace Kelbo
