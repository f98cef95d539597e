#include "save/StoreFile.h"

#include "save/StoreCodec.h"

namespace engine::store {

namespace {

constexpr std::string_view kMagic = "PKS1";

uint32_t Fnv1a(std::string_view bytes) {
    uint32_t h = 2166136261u;
    for (char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// Size of one element of a fixed-size kind; 0 for strings and unknown tags.
size_t FixedSize(uint8_t tag) {
    switch (static_cast<ValueKind>(tag)) {
        case ValueKind::Bool:
            return Codec<bool>::kSize;
        case ValueKind::Int:
            return Codec<int>::kSize;
        case ValueKind::Long:
            return Codec<long long>::kSize;
        case ValueKind::Float:
            return Codec<float>::kSize;
        case ValueKind::Double:
            return Codec<double>::kSize;
        case ValueKind::Vector2:
            return Codec<Vector2>::kSize;
        case ValueKind::Vector3:
            return Codec<Vector3>::kSize;
        case ValueKind::Quaternion:
            return Codec<Quaternion>::kSize;
        case ValueKind::Color:
            return Codec<Color>::kSize;
        case ValueKind::Vector4:
            return Codec<Vector4>::kSize;
        case ValueKind::String:
            return 0;
    }
    return 0;
}

bool KnownKind(uint8_t tag) { return tag >= 1 && tag <= static_cast<uint8_t>(ValueKind::Vector4); }

bool ValidBools(std::string_view bytes) {
    for (char c : bytes)
        if (c != 0 && c != 1) return false;
    return true;
}

// Reads sequentially; every read checks the bytes left first.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    size_t left() const { return bytes_.size() - at_; }
    bool U32(uint32_t& v) {
        if (left() < 4) return false;
        v = GetU32(bytes_.data() + at_);
        at_ += 4;
        return true;
    }
    bool U8(uint8_t& v) {
        if (left() < 1) return false;
        v = static_cast<uint8_t>(bytes_[at_++]);
        return true;
    }
    bool Bytes(size_t n, std::string_view& v) {
        if (left() < n) return false;
        v = bytes_.substr(at_, n);
        at_ += n;
        return true;
    }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

}  // namespace

std::string KindName(uint8_t tag) {
    const bool list = (tag & kListBit) != 0;
    const uint8_t base = tag & static_cast<uint8_t>(~kListBit);
    const char* name = "unknown";
    switch (static_cast<ValueKind>(base)) {
        case ValueKind::Bool:
            name = "bool";
            break;
        case ValueKind::Int:
            name = "int";
            break;
        case ValueKind::Long:
            name = "long";
            break;
        case ValueKind::Float:
            name = "float";
            break;
        case ValueKind::Double:
            name = "double";
            break;
        case ValueKind::String:
            name = "string";
            break;
        case ValueKind::Vector2:
            name = "Vector2";
            break;
        case ValueKind::Vector3:
            name = "Vector3";
            break;
        case ValueKind::Quaternion:
            name = "Quaternion";
            break;
        case ValueKind::Color:
            name = "Color";
            break;
        case ValueKind::Vector4:
            name = "Vector4";
            break;
    }
    if (!KnownKind(base)) return "unknown";
    return list ? std::string("list of ") + name : std::string(name);
}

bool ValidPayload(uint8_t tag, std::string_view payload) {
    const bool list = (tag & kListBit) != 0;
    const uint8_t base = tag & static_cast<uint8_t>(~kListBit);
    if (!KnownKind(base)) return false;
    const bool isString = base == static_cast<uint8_t>(ValueKind::String);
    const bool isBool = base == static_cast<uint8_t>(ValueKind::Bool);
    if (!list) {
        if (isString) return true;
        if (payload.size() != FixedSize(base)) return false;
        return !isBool || ValidBools(payload);
    }
    Reader r(payload);
    uint32_t count = 0;
    if (!r.U32(count)) return false;
    if (isString) {
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t len = 0;
            std::string_view s;
            if (!r.U32(len) || !r.Bytes(len, s)) return false;
        }
        return r.left() == 0;
    }
    const size_t size = FixedSize(base);
    if (r.left() / size < count || r.left() != static_cast<size_t>(count) * size) return false;
    return !isBool || ValidBools(payload.substr(4));
}

std::string Serialize(const Entries& entries) {
    std::string out(kMagic);
    PutU32(out, static_cast<uint32_t>(entries.size()));
    for (const auto& [key, value] : entries) {
        PutU32(out, static_cast<uint32_t>(key.size()));
        out += key;
        out.push_back(static_cast<char>(value.tag));
        PutU32(out, static_cast<uint32_t>(value.payload.size()));
        out += value.payload;
    }
    PutU32(out, Fnv1a(out));
    return out;
}

bool Parse(std::string_view bytes, Entries& out, std::string& reason) {
    out.clear();
    auto fail = [&](const char* why) {
        out.clear();
        reason = why;
        return false;
    };
    if (bytes.size() < kMagic.size() + 8) return fail("too short");
    if (bytes.substr(0, kMagic.size()) != kMagic) return fail("not a store file");
    const std::string_view body = bytes.substr(0, bytes.size() - 4);
    if (Fnv1a(body) != GetU32(bytes.data() + body.size()))
        return fail("checksum mismatch (truncated or damaged)");

    Reader r(body.substr(kMagic.size()));
    uint32_t count = 0;
    r.U32(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t keyLen = 0, payloadLen = 0;
        uint8_t tag = 0;
        std::string_view key, payload;
        if (!r.U32(keyLen) || !r.Bytes(keyLen, key) || !r.U8(tag) || !r.U32(payloadLen) ||
            !r.Bytes(payloadLen, payload))
            return fail("entry runs past the end");
        if (!ValidPayload(tag, payload)) return fail("value does not fit its kind");
        if (!out.emplace(std::string(key), StoredValue{tag, std::string(payload)}).second)
            return fail("duplicate key");
    }
    if (r.left() != 0) return fail("bytes after the last entry");
    return true;
}

}  // namespace engine::store
