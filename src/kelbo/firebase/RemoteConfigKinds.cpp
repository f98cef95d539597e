/*
 * Each conversion returns an empty optional for a reading it cannot represent, which makes
 * TRemoteConfig::ApplyData keep the variable's current value.
 */
#include "kelbo/firebase/RemoteConfigKinds.h"

#include <cmath>
#include <limits>

namespace Kelbo {

std::optional<bool> BooleanRemoteConfig::ConvertValue(const sdk::firebase::ConfigValue& v) const {
    return v.booleanValue();
}

std::optional<float> FloatRemoteConfig::ConvertValue(const sdk::firebase::ConfigValue& v) const {
    const auto d = v.doubleValue();
    // Tested while still a double, because casting an out-of-range double to float is undefined:
    // 1e38 passes, 1e39 is refused.
    if (!d || !std::isfinite(*d) || std::fabs(*d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*d);
}

std::optional<int32_t> IntRemoteConfig::ConvertValue(const sdk::firebase::ConfigValue& v) const {
    const auto n = v.longValue();
    // 2147483647 passes; 2147483648 is refused.
    if (!n || *n < std::numeric_limits<int32_t>::min() || *n > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*n);
}

}  // namespace Kelbo
