#pragma once
// Writes a keyed-store file in the earlier, hand-made form (see engine/save/StoreFile.h), which the game no
// longer writes but still reads: for tests of that reading and benchmarks that compare the two forms.
#include <cstdint>
#include <string>
#include <vector>

#include "save/StoreFile.h"

namespace testing_support {

struct EarlierEntry {
    std::string key;
    uint8_t tag;
    std::string payload;  // the value's bytes in the earlier form
};

inline std::string EarlierStoreFile(const std::vector<EarlierEntry>& entries) {
    std::string out = "PKS1";
    auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    u32(static_cast<uint32_t>(entries.size()));
    for (const EarlierEntry& e : entries) {
        u32(static_cast<uint32_t>(e.key.size()));
        out += e.key;
        out.push_back(static_cast<char>(e.tag));
        u32(static_cast<uint32_t>(e.payload.size()));
        out += e.payload;
    }
    u32(engine::store::Checksum(out));
    return out;
}

// The earlier form's payload of an int: four little-endian bytes.
inline std::string EarlierInt(int32_t v) {
    std::string out;
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
    return out;
}

}  // namespace testing_support
