#pragma once
// The store's file format:
//   "PKS1"  magic and version
//   u32     number of entries
//   entries, each: u32 key length, key bytes, u8 kind tag, u32 payload length, payload bytes
//   u32     FNV-1a checksum of every byte before it
// all integers little-endian. A file that is short, long, mis-checksummed, holds a duplicate key or a
// payload that does not fit its kind is rejected whole: half a store is never read as the store.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine::store {

struct StoredValue {
    uint8_t tag = 0;
    std::string payload;
    bool operator==(const StoredValue&) const = default;
};

using Entries = std::map<std::string, StoredValue, std::less<>>;

std::string Serialize(const Entries& entries);

// Parses a whole file. On failure returns false with a short reason and leaves `out` empty.
bool Parse(std::string_view bytes, Entries& out, std::string& reason);

}  // namespace engine::store
