// The keyed store's file reader on arbitrary bytes: it must reject or accept without reading out of
// bounds or running out of stack, and whatever it accepts must write back to a file that reads back to the
// same entries and writes back byte for byte. The checksum shields the entry readers from random bytes, so
// the input is also given to them behind a good checksum, in both the current and the earlier form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "save/StoreCodec.h"
#include "save/StoreFile.h"

namespace {

void Check(std::string_view bytes) {
    using namespace engine::store;
    Entries entries;
    std::string reason;
    if (!Parse(bytes, entries, reason)) {
        if (!entries.empty()) std::abort();
        return;
    }
    for (const auto& [key, value] : entries)
        if (!ValidValue(value.tag, value.value)) std::abort();
    const std::string again = Serialize(entries);
    Entries reread;
    if (!Parse(again, reread, reason) || reread.size() != entries.size() || Serialize(reread) != again)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    for (const char* magic : {"PKS2", "PKS1"}) {
        std::string file = std::string(magic) + std::string(bytes);
        const uint32_t sum = engine::store::Checksum(file);
        for (int i = 0; i < 4; ++i) file.push_back(static_cast<char>((sum >> (8 * i)) & 0xff));
        Check(file);
    }
    return 0;
}
