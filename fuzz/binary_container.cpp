// The save file's container reader on arbitrary bytes: it must reject or read, never crash, hang or read
// out of bounds; what it reads must survive a rewrite unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "wuxlib/data/BinaryContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text, error;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!WUXLib::container::Read(bytes, text, error)) return 0;
    std::string again;
    if (!WUXLib::container::Read(WUXLib::container::Write(text), again, error) || again != text) std::abort();
    return 0;
}
