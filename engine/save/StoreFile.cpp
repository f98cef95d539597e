/*
 * Turns a map of entries into the bytes of a store file and back. Serialize writes the current
 * form only, while Parse checks length, magic and checksum before it hands the bytes in between to
 * ParseEarlier or ParseCurrent. Both fill the same Entries, and both admit a value only once it
 * fits its kind tag, which is what lets Payload::FromJson convert without checks of its own. When
 * either parser fails, Parse empties the output again, so a caller gets the whole store or
 * nothing.
 */
#include "save/StoreFile.h"

#include <bit>
#include <set>

namespace engine::store {

namespace {

constexpr std::string_view kMagic = "PKS2";
constexpr std::string_view kEarlierMagic = "PKS1";
// map > entry > list > vector: nothing the store writes is deeper.
constexpr int kMaxDepth = 4;

// Low byte first whatever the host's byte order: 0x01020304 goes out as 04 03 02 01.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
// The caller must have four bytes at p. The step through unsigned char matters where char is
// signed: a byte 0xff would otherwise widen to 0xffffffff and set the bits of its neighbours.
uint32_t GetU32(const char* p) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}
uint64_t GetU64(const char* p) { return GetU32(p) | (static_cast<uint64_t>(GetU32(p + 4)) << 32); }

// Takes a tag with the list bit already removed. The upper bound is the highest tag in use, so a
// new kind has to move it and also needs a name in kNames.
bool KnownKind(uint8_t base) { return base >= 1 && base <= static_cast<uint8_t>(ValueKind::Vector4); }

// 0 means the kind is not made of floats; EarlierReader::Scalar turns that into a refusal.
int FloatCount(ValueKind kind) {
    switch (kind) {
        case ValueKind::Vector2:
            return 2;
        case ValueKind::Vector3:
            return 3;
        case ValueKind::Quaternion:
        case ValueKind::Color:
        case ValueKind::Vector4:
            return 4;
        default:
            return 0;
    }
}

bool ValidScalar(ValueKind kind, const Json& v) {
    switch (kind) {
        case ValueKind::Bool:
            return v.is_boolean();
        case ValueKind::Int:
            // The CBOR reader yields non-negative integers as unsigned and negative ones as
            // signed, so each needs its own range test: 3000000000 fails here, -5 passes on the
            // next line.
            if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
            return v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
        case ValueKind::Long:
            // Has to come before the test below, because is_number_integer also accepts unsigned
            // values: 2^63 would pass it and turn negative in FromJson.
            if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX);
            return v.is_number_integer();
        case ValueKind::Float:
        case ValueKind::Double:
            // An integer is refused even though it would convert; the store writes 2.0 as a
            // floating-point number, so it also comes back as one.
            return v.is_number_float();
        case ValueKind::String:
            return v.is_binary();
        case ValueKind::Vector2:
        case ValueKind::Vector3:
        case ValueKind::Quaternion:
        case ValueKind::Color:
        case ValueKind::Vector4: {
            if (!v.is_array() || v.size() != static_cast<size_t>(FloatCount(kind))) return false;
            for (const auto& f : v)
                if (!f.is_number_float()) return false;
            return true;
        }
    }
    return false;
}

// Builds the value as the ordinary reader does, but refuses nesting deeper than any store, so a crafted
// file cannot run the reader's recursion out of stack, and a key given twice, which would hide one entry.
class ShallowReader : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;
    // With false, the base reports a parse error through its return value instead of throwing.
    explicit ShallowReader(Json& root) : Base(root, false) {}
    // The depth is raised before the base sees the object, and returning false ends the parse.
    // Arrays share the same counter.
    bool start_object(std::size_t n) { return ++depth_ <= kMaxDepth && Base::start_object(n); }
    bool end_object() {
        --depth_;
        return Base::end_object();
    }
    bool start_array(std::size_t n) { return ++depth_ <= kMaxDepth && Base::start_array(n); }
    bool end_array() {
        --depth_;
        return Base::end_array();
    }
    // Depth 1 is the root map, the only one whose keys are store keys. Maps further down need no
    // such check, since ValidValue accepts no map as a value.
    bool key(std::string& k) { return (depth_ != 1 || keys_.insert(k).second) && Base::key(k); }

private:
    int depth_ = 0;
    std::set<std::string> keys_;
};

// The earlier form: a payload of bytes decoded into the value it held.
class EarlierReader {
public:
    explicit EarlierReader(std::string_view bytes) : bytes_(bytes) {}
    // Never wraps, because at_ moves only after a read has been found to fit. Comparing a length
    // with left() also avoids the sum at_ + n, which a huge length could overflow.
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
    // The view points into the caller's buffer, so nothing is copied, and a length of 0 succeeds
    // with an empty view.
    bool Bytes(size_t n, std::string_view& v) {
        if (left() < n) return false;
        v = bytes_.substr(at_, n);
        at_ += n;
        return true;
    }
    // One scalar of `kind`; texts take `textLength` bytes.
    bool Scalar(ValueKind kind, Json& out, size_t textLength) {
        std::string_view b;
        switch (kind) {
            case ValueKind::Bool:
                if (!Bytes(1, b) || (b[0] != 0 && b[0] != 1)) return false;
                out = b[0] == 1;
                return true;
            case ValueKind::Int:
                if (!Bytes(4, b)) return false;
                out = static_cast<int32_t>(GetU32(b.data()));
                return true;
            case ValueKind::Long:
                if (!Bytes(8, b)) return false;
                out = static_cast<int64_t>(GetU64(b.data()));
                return true;
            case ValueKind::Float:
                if (!Bytes(4, b)) return false;
                // Widened to double just as Payload<float>::ToJson does, so a value from an
                // earlier file has the same stored shape as a newly saved one.
                out = static_cast<double>(std::bit_cast<float>(GetU32(b.data())));
                return true;
            case ValueKind::Double:
                if (!Bytes(8, b)) return false;
                out = std::bit_cast<double>(GetU64(b.data()));
                return true;
            case ValueKind::String:
                if (!Bytes(textLength, b)) return false;
                out = Json::binary(std::vector<uint8_t>(b.begin(), b.end()));
                return true;
            default: {
                const int n = FloatCount(kind);
                out = Json::array();
                for (int i = 0; i < n; ++i) {
                    if (!Bytes(4, b)) return false;
                    out.push_back(static_cast<double>(std::bit_cast<float>(GetU32(b.data()))));
                }
                return n > 0;
            }
        }
    }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

// A single value must use up its payload exactly: an Int with five bytes reads four and fails on
// the one left over. A single text takes the whole payload as its length.
bool DecodeEarlierPayload(uint8_t tag, std::string_view payload, Json& out) {
    const uint8_t base = tag & static_cast<uint8_t>(~kListBit);
    if (!KnownKind(base)) return false;
    const auto kind = static_cast<ValueKind>(base);
    EarlierReader r(payload);
    if ((tag & kListBit) == 0) return r.Scalar(kind, out, payload.size()) && r.left() == 0;
    uint32_t count = 0;
    if (!r.U32(count)) return false;
    out = Json::array();
    // The count sizes no allocation. Each element uses up at least one byte, so a count far beyond
    // the payload fails as soon as the bytes run out.
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t length = 0;
        if (kind == ValueKind::String && !r.U32(length)) return false;
        Json e;
        if (!r.Scalar(kind, e, length)) return false;
        out.push_back(std::move(e));
    }
    return r.left() == 0;
}

bool ParseEarlier(std::string_view body, Entries& out, std::string& reason) {
    EarlierReader r(body);
    uint32_t count = 0;
    // The body can be as short as one byte here. With fewer than four, count stays 0 and the
    // cursor does not move, so the leftover bytes are refused at the end.
    r.U32(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t keyLen = 0, payloadLen = 0;
        uint8_t tag = 0;
        std::string_view key, payload;
        if (!r.U32(keyLen) || !r.Bytes(keyLen, key) || !r.U8(tag) || !r.U32(payloadLen) ||
            !r.Bytes(payloadLen, payload)) {
            reason = "entry runs past the end";
            return false;
        }
        Json value;
        if (!DecodeEarlierPayload(tag, payload, value)) {
            reason = "value does not fit its kind";
            return false;
        }
        if (!out.emplace(std::string(key), StoredValue{tag, std::move(value)}).second) {
            reason = "duplicate key";
            return false;
        }
    }
    if (r.left() != 0) {
        reason = "bytes after the last entry";
        return false;
    }
    return true;
}

bool ParseCurrent(std::string_view body, Entries& out, std::string& reason) {
    Json root;
    ShallowReader reader(root);
    bool read = false;
    // The base reader can still throw despite its flag, for instance when a declared array length
    // is beyond what the container can hold.
    try {
        // The final true is strict mode: bytes after the root map make the parse fail.
        read = Json::sax_parse(body.begin(), body.end(), &reader, nlohmann::json::input_format_t::cbor, true);
    } catch (const Json::exception&) {
        read = false;
    }
    if (!read || root.is_discarded() || !root.is_object()) {
        reason = "not a map of entries";
        return false;
    }
    for (auto& [key, entry] : root.items()) {
        // The tag's range is checked before the narrowing cast below; 258 would otherwise become 2
        // and pass as Int.
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number_unsigned() ||
            entry[0].get<uint64_t>() > 0xff) {
            reason = "an entry is not a kind and a value";
            return false;
        }
        const auto tag = static_cast<uint8_t>(entry[0].get<uint64_t>());
        if (!ValidValue(tag, entry[1])) {
            reason = "value does not fit its kind";
            return false;
        }
        // Cannot meet a key already present, as ShallowReader has refused duplicates. The value is
        // moved out of root, which is dropped on return.
        out.emplace(key, StoredValue{tag, std::move(entry[1])});
    }
    return true;
}

}  // namespace

// The multiplication wraps modulo 2^32 by design, and the xor comes before it. Any change to the
// steps or constants makes existing files fail their check.
uint32_t Checksum(std::string_view bytes) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

std::string KindName(uint8_t tag) {
    const bool list = (tag & kListBit) != 0;
    const uint8_t base = tag & static_cast<uint8_t>(~kListBit);
    if (!KnownKind(base)) return "unknown";
    static const char* const kNames[] = {"bool",    "int",     "long",       "float", "double", "string",
                                         "Vector2", "Vector3", "Quaternion", "Color", "Vector4"};
    // The names stand in tag order from 1: tag 0x88 has base 8, so index 7, and gives "list of
    // Vector3".
    const std::string name = kNames[base - 1];
    return list ? "list of " + name : name;
}

// An empty list is valid for every known element kind.
bool ValidValue(uint8_t tag, const Json& value) {
    const uint8_t base = tag & static_cast<uint8_t>(~kListBit);
    if (!KnownKind(base)) return false;
    const auto kind = static_cast<ValueKind>(base);
    if ((tag & kListBit) == 0) return ValidScalar(kind, value);
    if (!value.is_array()) return false;
    for (const auto& e : value)
        if (!ValidScalar(kind, e)) return false;
    return true;
}

std::string Serialize(const Entries& entries) {
    Json root = Json::object();
    for (const auto& [key, value] : entries) root[key] = Json::array({value.tag, value.value});
    std::string out(kMagic);
    Json::to_cbor(root, out);
    // The sum covers the magic and the CBOR appended behind it, and is finished before PutU32 adds
    // its first byte.
    PutU32(out, Checksum(out));
    return out;
}

bool Parse(std::string_view bytes, Entries& out, std::string& reason, FileForm* form) {
    out.clear();
    auto fail = [&](const char* why) {
        out.clear();
        reason = why;
        return false;
    };
    // Four checksum bytes and at least one body byte must follow the magic. An empty current store
    // is exactly that, 9 bytes, as its CBOR map takes one. This also keeps the size() - 4 below
    // from wrapping.
    if (bytes.size() < kMagic.size() + 5) return fail("too short");
    const std::string_view magic = bytes.substr(0, kMagic.size());
    if (magic != kMagic && magic != kEarlierMagic) return fail("not a store file");
    const std::string_view body = bytes.substr(0, bytes.size() - 4);
    if (Checksum(body) != GetU32(bytes.data() + body.size()))
        return fail("checksum mismatch (truncated or damaged)");
    const bool earlier = magic == kEarlierMagic;
    // Set once the checksum holds, so the form is known even if the entries are then refused; the
    // failures above leave it untouched.
    if (form) *form = earlier ? FileForm::Earlier : FileForm::Current;
    const std::string_view entries = body.substr(kMagic.size());
    if (!(earlier ? ParseEarlier(entries, out, reason) : ParseCurrent(entries, out, reason))) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace engine::store
