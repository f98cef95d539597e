#pragma once
// A field of a component that holds either a constant or a shared variable of the same kind, so the
// component can be wired either way. A plain value: copy it freely; the variable it names is an asset that
// lives for the whole run. Main thread only.
#include <string>

#include "kelbo/tessary/GameEvent.h"
#include "kelbo/tessary/Kinds.h"

namespace Kelbo {

template <class T, class TVariable>
class BaseReference {
public:
    BaseReference() = default;
    // A constant reference holding `value`.
    BaseReference(T value) : _useConstant(true), _constantValue(std::move(value)) {}  // NOLINT
    // A reference to `variable`.
    explicit BaseReference(TVariable* variable) : _variable(variable) {}

    // The constant when in constant mode or when no variable is set, else the variable's value.
    T Value() const {
        if (_useConstant || !_variable) return _constantValue;
        return _variable->Value();
    }
    // Assigns the variable (with all its effects) when one is set and not in constant mode; otherwise
    // switches to constant mode and keeps the value as the constant.
    void Value(const T& v) {
        if (!_useConstant && _variable) {
            _variable->Value(v);
            return;
        }
        _useConstant = true;
        _constantValue = v;
    }
    bool IsValueDefined() const { return _useConstant || _variable != nullptr; }
    BaseReference CreateCopy() const { return *this; }

    // Forwarded to the variable when one is set; otherwise nothing happens.
    void AddListener(IGameEventListener<>* listener) {
        if (_variable) _variable->AddListener(listener);
    }
    void RemoveListener(IGameEventListener<>* listener) {
        if (_variable) _variable->RemoveListener(listener);
    }
    void AddListener(const WUXLib::Callback<>& action) {
        if (_variable) _variable->AddListener(action);
    }
    void RemoveListener(const WUXLib::Callback<>& action) {
        if (_variable) _variable->RemoveListener(action);
    }

    std::string ToString() const { return KindTraits<T>::Text(Value()); }

    bool useConstant() const { return _useConstant; }
    const T& constantValue() const { return _constantValue; }
    TVariable* variable() const { return _variable; }
    // Authoring.
    void SetUseConstant(bool useConstant) { _useConstant = useConstant; }
    void SetConstantValue(T v) { _constantValue = std::move(v); }
    void SetVariable(TVariable* variable) { _variable = variable; }

protected:
    bool _useConstant = false;
    T _constantValue{};
    TVariable* _variable = nullptr;
};

}  // namespace Kelbo
