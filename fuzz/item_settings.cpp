// The item numbers reader on arbitrary text: no exception, crash or hang, and what it accepts is in range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/scenes/ItemSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto settings = Game::ItemSettings::Parse(text, error);
    if (!settings) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (const auto& n : settings->items) {
        if (!(n.radius > 0 && n.radius <= Game::ItemSettings::kMaxRadius)) std::abort();
        if (!(n.mass > 0) || !std::isfinite(n.mass) || n.itemScore < 0) std::abort();
        if (!(n.bounciness >= 0 && n.bounciness <= 1) || !(n.friction >= 0) || !(n.area >= 0)) std::abort();
    }
    return 0;
}
