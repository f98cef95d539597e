#include "wuxlib/data/BinaryContainer.h"

#include <limits>
#include <stdexcept>

namespace WUXLib::container {

namespace {

enum Record : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MessageEnd = 11,
    BinaryLibrary = 12,
};
constexpr uint8_t kBinaryTypeString = 1;
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kStringId = 3;

void PutInt32(std::string& out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
}

void PutString(std::string& out, std::string_view s) {
    if (s.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw std::length_error("text too long for the save container");
    auto n = static_cast<uint32_t>(s.size());
    do {
        uint8_t b = n & 0x7f;
        n >>= 7;
        if (n) b |= 0x80;
        out.push_back(static_cast<char>(b));
    } while (n);
    out.append(s);
}

class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
    size_t offset() const { return pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

    bool Byte(uint8_t& v) {
        if (pos_ >= bytes_.size()) return false;
        v = static_cast<uint8_t>(bytes_[pos_++]);
        return true;
    }
    bool Int32(int32_t& v) {
        if (bytes_.size() - pos_ < 4) return false;
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i)
            u |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
        pos_ += 4;
        v = static_cast<int32_t>(u);
        return true;
    }
    // A length-prefixed string: at most five count bytes, a count below 2^31, and that many bytes present.
    bool String(std::string_view& s, std::string& error) {
        uint32_t n = 0;
        for (int i = 0;; ++i) {
            uint8_t b;
            if (!Byte(b)) return Fail(error, "truncated string length");
            if (i == 4 && (b & 0xf8)) return Fail(error, "string length out of range");
            n |= static_cast<uint32_t>(b & 0x7f) << (7 * i);
            if (!(b & 0x80)) break;
        }
        if (n > bytes_.size() - pos_)
            return Fail(error, "string length " + std::to_string(n) + " past the end");
        s = bytes_.substr(pos_, n);
        pos_ += n;
        return true;
    }
    bool Fail(std::string& error, const std::string& why) const {
        error = why + " at byte " + std::to_string(pos_);
        return false;
    }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
};

bool Expect(Cursor& c, int32_t want, const char* what, std::string& error) {
    int32_t v;
    if (!c.Int32(v)) return c.Fail(error, std::string("truncated ") + what);
    if (v != want) return c.Fail(error, std::string(what) + " is " + std::to_string(v));
    return true;
}

bool ExpectRecord(Cursor& c, uint8_t want, std::string& error) {
    uint8_t type;
    if (!c.Byte(type)) return c.Fail(error, "missing record");
    if (type != want)
        return c.Fail(error,
                      "record type " + std::to_string(type) + " where " + std::to_string(want) + " belongs");
    return true;
}

bool IsWrapperClass(std::string_view name) {
    const size_t cut = name.find_last_of(".+");
    return (cut == std::string_view::npos ? name : name.substr(cut + 1)) == "StringData";
}

}  // namespace

std::string Write(std::string_view text, std::string_view libraryName, std::string_view className) {
    std::string out;
    out.reserve(text.size() + libraryName.size() + className.size() + 48);
    out.push_back(static_cast<char>(SerializedStreamHeader));
    PutInt32(out, kRootId);
    PutInt32(out, -1);  // header id
    PutInt32(out, 1);   // major version
    PutInt32(out, 0);   // minor version

    out.push_back(static_cast<char>(BinaryLibrary));
    PutInt32(out, kLibraryId);
    PutString(out, libraryName);

    out.push_back(static_cast<char>(ClassWithMembersAndTypes));
    PutInt32(out, kRootId);
    PutString(out, className);
    PutInt32(out, 1);  // member count
    PutString(out, "St");
    out.push_back(static_cast<char>(kBinaryTypeString));
    PutInt32(out, kLibraryId);

    out.push_back(static_cast<char>(BinaryObjectString));
    PutInt32(out, kStringId);
    PutString(out, text);

    out.push_back(static_cast<char>(MessageEnd));
    return out;
}

bool Read(std::string_view bytes, std::string& text, std::string& error) {
    Cursor c(bytes);
    int32_t rootId, libraryId, objectId, stringId, memberLibrary;
    std::string_view name, member, value;
    uint8_t memberType;

    if (!ExpectRecord(c, SerializedStreamHeader, error)) return false;
    if (!c.Int32(rootId)) return c.Fail(error, "truncated header");
    if (!Expect(c, -1, "header id", error) || !Expect(c, 1, "major version", error) ||
        !Expect(c, 0, "minor version", error))
        return false;

    if (!ExpectRecord(c, BinaryLibrary, error)) return false;
    if (!c.Int32(libraryId)) return c.Fail(error, "truncated library id");
    if (!c.String(name, error)) return false;

    if (!ExpectRecord(c, ClassWithMembersAndTypes, error)) return false;
    if (!c.Int32(objectId)) return c.Fail(error, "truncated object id");
    if (objectId != rootId) return c.Fail(error, "the class is not the root object");
    if (!c.String(name, error)) return false;
    if (!IsWrapperClass(name))
        return c.Fail(error, "class " + std::string(name) + " is not the text wrapper");
    if (!Expect(c, 1, "member count", error)) return false;
    if (!c.String(member, error)) return false;
    if (member != "St") return c.Fail(error, "member " + std::string(member) + " is not St");
    if (!c.Byte(memberType)) return c.Fail(error, "truncated member type");
    if (memberType != kBinaryTypeString) return c.Fail(error, "member type " + std::to_string(memberType));
    if (!c.Int32(memberLibrary)) return c.Fail(error, "truncated class library id");
    if (memberLibrary != libraryId) return c.Fail(error, "class of an unknown library");

    if (!ExpectRecord(c, BinaryObjectString, error)) return false;
    if (!c.Int32(stringId)) return c.Fail(error, "truncated string id");
    if (stringId == rootId || stringId == libraryId) return c.Fail(error, "string id reused");
    if (!c.String(value, error)) return false;

    if (!ExpectRecord(c, MessageEnd, error)) return false;
    if (!c.atEnd()) return c.Fail(error, "bytes after the message end");
    text.assign(value);
    return true;
}

}  // namespace WUXLib::container
