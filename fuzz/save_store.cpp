// The keyed store's file reader on arbitrary bytes: it must reject or accept without reading out of
// bounds, and whatever it accepts must write back to the same bytes and read back the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "save/StoreCodec.h"
#include "save/StoreFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine::store;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The checksum shields most of the entry reader from random bytes, so its payload check gets the
    // input directly too: first byte as the kind tag, the rest as the payload.
    if (size > 0) ValidPayload(data[0], bytes.substr(1));
    Entries entries;
    std::string reason;
    if (!Parse(bytes, entries, reason)) {
        if (!entries.empty()) std::abort();
        return 0;
    }
    for (const auto& [key, value] : entries)
        if (!ValidPayload(value.tag, value.payload)) std::abort();
    const std::string again = Serialize(entries);
    if (again != bytes) std::abort();
    Entries reread;
    if (!Parse(again, reread, reason) || reread != entries) std::abort();
    return 0;
}
