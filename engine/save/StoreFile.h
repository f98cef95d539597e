#pragma once
// The store's file format:
//   "PKS2"  magic and version
//   CBOR    a map from each key to a two-element array: the kind tag, then the value (StoreCodec.h)
//   u32     FNV-1a checksum of every byte before it, little-endian
// A file that is short, long, mis-checksummed, not a map of such entries, or holds a value that does not
// fit its kind is rejected whole: half a store is never read as the store.
//
// Files of the earlier form are read too, to be written in this one:
//   "PKS1", u32 number of entries, entries (u32 key length, key bytes, u8 kind tag, u32 payload length,
//   payload bytes: little-endian numbers, raw text bytes, lists as a u32 count then the elements, texts in
//   a list each with a u32 length), u32 FNV-1a checksum of every byte before it.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "save/StoreCodec.h"

namespace engine::store {

struct StoredValue {
    uint8_t tag = 0;
    Json value;
    bool operator==(const StoredValue&) const = default;
};

using Entries = std::map<std::string, StoredValue, std::less<>>;

enum class FileForm { Current, Earlier };

std::string Serialize(const Entries& entries);

// The checksum a file ends with, of every byte before it.
uint32_t Checksum(std::string_view bytes);

// Parses a whole file of either form. On failure returns false with a short reason and leaves `out`
// empty. `form`, when given, says which form the file had.
bool Parse(std::string_view bytes, Entries& out, std::string& reason, FileForm* form = nullptr);

}  // namespace engine::store
