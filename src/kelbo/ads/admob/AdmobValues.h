#pragma once
// How the first network's values enter the ad reports, the same for its full-screen ads and its banners.
#include <optional>
#include <string>

#include "admob/Types.h"

namespace Kelbo::Admob {

// What the close, reward and revenue reports name as the serving network.
inline constexpr const char* kNetworkName = "AdMob";

// Millionths of the currency unit to units, in 32-bit float arithmetic: 2500 gives 0.0025.
inline float Revenue(const sdk::admob::AdValue& value) {
    return static_cast<float>(value.valueMicros) / 1000000.0f;
}

// The error's integer code in decimal; empty when the network gave no error.
inline std::string ErrorCode(const std::optional<sdk::admob::AdError>& error) {
    return error ? std::to_string(error->code) : std::string();
}
inline std::string ErrorMessage(const std::optional<sdk::admob::AdError>& error) {
    return error ? error->message : std::string();
}

}  // namespace Kelbo::Admob
