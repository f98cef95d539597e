// The legal address reader on arbitrary text: no exception, crash or hang, and what it accepts is an
// http(s) address.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/scenes/LegalLinks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto url = Game::LegalLinks::Parse(text, error);
    if (!url) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (url->rfind("https://", 0) != 0 && url->rfind("http://", 0) != 0) std::abort();
    return 0;
}
