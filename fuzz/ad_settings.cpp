// The ad configuration reader on arbitrary bytes: it must answer settings or an error, never crash or throw.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "kelbo/ads/AdSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto settings =
        Kelbo::AdSettings::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!settings && error.empty()) __builtin_trap();  // a refusal always says why
    if (!settings) return 0;
    // An anchor read is one of the nine.
    for (const auto* format : {&settings->appOpen, &settings->interstitial, &settings->banner,
                               &settings->collapsibleBanner, &settings->mrec, &settings->rewardedVideo})
        if (format->position &&
            (static_cast<int32_t>(*format->position) < 0 || static_cast<int32_t>(*format->position) > 8))
            __builtin_trap();
    return 0;
}
