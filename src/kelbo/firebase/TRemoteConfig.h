#pragma once
// One remotely tuned value: its key, the default sent to the service, and the shared variable it writes
// once a fetch has been activated. The kinds differ only in how a service value becomes theirs; a value
// the kind cannot hold, or text that is not of the kind, is refused (logged) and the variable keeps what
// it had. Numbers are read and written in the invariant form, booleans as "True"/"False".
#include <optional>
#include <string>

#include "core/Component.h"
#include "core/Log.h"
#include "firebase/RemoteConfig.h"
#include "kelbo/tessary/Kinds.h"

namespace Kelbo {

template <class T, class TVariable, class TReference>
class TRemoteConfig : public engine::Component {
public:
    // Editor fields.
    std::string remoteKey;
    T defaultValue{};
    TReference _reference;

    const std::string& GetRemoteKey() const { return remoteKey; }
    const T& GetDefaultValue() const { return defaultValue; }

    sdk::firebase::ConfigValue GetConfigValue() const {
        return sdk::firebase::RemoteConfig::DefaultInstance().GetValue(remoteKey);
    }

    // Writes the active value of the key into the variable.
    void ApplyData() {
        const sdk::firebase::ConfigValue value = GetConfigValue();
        const std::optional<T> converted = ConvertValue(value);
        if (!converted) {
            engine::Log::Warning("Rejected Remote config " + remoteKey + ": \"" +
                                 value.stringValue().substr(0, 60) + "\" is not a " + KindTraits<T>::name +
                                 "; the value stays " + KindTraits<T>::Text(_reference.Value()));
            return;
        }
        _reference.Value(*converted);
        engine::Log::Info("Applied Remote config " + remoteKey + " with data " +
                          KindTraits<T>::Text(*converted));
    }

protected:
    virtual std::optional<T> ConvertValue(const sdk::firebase::ConfigValue& configValue) const = 0;
};

}  // namespace Kelbo
