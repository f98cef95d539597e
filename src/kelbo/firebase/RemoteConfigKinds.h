#pragma once
// The four kinds of remote value: bool, 32-bit float, 32-bit int and text.
#include <cstdint>
#include <string>

#include "kelbo/firebase/TRemoteConfig.h"
#include "kelbo/tessary/Tessary.h"

namespace Kelbo {

class BooleanRemoteConfig : public TRemoteConfig<bool, BoolVariable, BoolReference> {
protected:
    std::optional<bool> ConvertValue(const sdk::firebase::ConfigValue& v) const override;
};

// A double reading that a 32-bit float cannot hold (beyond its range, or not finite) is refused.
class FloatRemoteConfig : public TRemoteConfig<float, FloatVariable, FloatReference> {
protected:
    std::optional<float> ConvertValue(const sdk::firebase::ConfigValue& v) const override;
};

// A whole number outside the 32-bit range is refused rather than cut to its low bits.
class IntRemoteConfig : public TRemoteConfig<int32_t, IntVariable, IntReference> {
protected:
    std::optional<int32_t> ConvertValue(const sdk::firebase::ConfigValue& v) const override;
};

class StringRemoteConfig : public TRemoteConfig<std::string, StringVariable, StringReference> {
protected:
    std::optional<std::string> ConvertValue(const sdk::firebase::ConfigValue& v) const override {
        return v.stringValue();
    }
};

}  // namespace Kelbo
