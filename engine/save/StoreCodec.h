#pragma once
// Byte encodings of the values a SaveStore holds. Every value is stored as a kind tag plus a payload;
// numbers are little-endian whatever the host, so a store file moves between devices unchanged.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"

namespace engine::store {

enum class ValueKind : uint8_t {
    Bool = 1,
    Int = 2,
    Long = 3,
    Float = 4,
    Double = 5,
    String = 6,
    Vector2 = 7,
    Vector3 = 8,
    Quaternion = 9,
    Color = 10,
    Vector4 = 11,
};
// A list of a kind is tagged with this bit over the element's kind.
inline constexpr uint8_t kListBit = 0x80;

// "int", "list of Vector3", ... for log lines; "unknown" for a tag no kind uses.
std::string KindName(uint8_t tag);
// Whether `payload` is a well-formed value of the kind tagged `tag` (unknown tags are not).
bool ValidPayload(uint8_t tag, std::string_view payload);

// Little-endian primitives.
inline void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
inline void PutU64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
inline uint32_t GetU32(const char* p) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}
inline uint64_t GetU64(const char* p) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}

// Fixed-size scalars and vectors: Encode appends, Decode reads exactly kSize bytes.
template <class T>
struct Codec;

template <>
struct Codec<bool> {
    static constexpr ValueKind kind = ValueKind::Bool;
    static constexpr size_t kSize = 1;
    static void Encode(bool v, std::string& out) { out.push_back(v ? 1 : 0); }
    static bool Decode(const char* p, bool& v) {
        if (p[0] != 0 && p[0] != 1) return false;
        v = p[0] == 1;
        return true;
    }
};

template <>
struct Codec<int> {
    static constexpr ValueKind kind = ValueKind::Int;
    static constexpr size_t kSize = 4;
    static void Encode(int v, std::string& out) { PutU32(out, static_cast<uint32_t>(v)); }
    static bool Decode(const char* p, int& v) {
        v = static_cast<int>(GetU32(p));
        return true;
    }
};

template <>
struct Codec<long long> {
    static constexpr ValueKind kind = ValueKind::Long;
    static constexpr size_t kSize = 8;
    static void Encode(long long v, std::string& out) { PutU64(out, static_cast<uint64_t>(v)); }
    static bool Decode(const char* p, long long& v) {
        v = static_cast<long long>(GetU64(p));
        return true;
    }
};

template <>
struct Codec<float> {
    static constexpr ValueKind kind = ValueKind::Float;
    static constexpr size_t kSize = 4;
    static void Encode(float v, std::string& out) { PutU32(out, std::bit_cast<uint32_t>(v)); }
    static bool Decode(const char* p, float& v) {
        v = std::bit_cast<float>(GetU32(p));
        return true;
    }
};

template <>
struct Codec<double> {
    static constexpr ValueKind kind = ValueKind::Double;
    static constexpr size_t kSize = 8;
    static void Encode(double v, std::string& out) { PutU64(out, std::bit_cast<uint64_t>(v)); }
    static bool Decode(const char* p, double& v) {
        v = std::bit_cast<double>(GetU64(p));
        return true;
    }
};

// Vectors, rotations and colours: N floats in declaration order.
template <class T, ValueKind K, int N>
struct FloatsCodec {
    static constexpr ValueKind kind = K;
    static constexpr size_t kSize = 4 * N;
    static_assert(sizeof(T) == sizeof(float) * N);
    static void Encode(const T& v, std::string& out) {
        float f[N];
        std::memcpy(f, &v, sizeof f);
        for (float x : f) Codec<float>::Encode(x, out);
    }
    static bool Decode(const char* p, T& v) {
        float f[N];
        for (int i = 0; i < N; ++i) Codec<float>::Decode(p + 4 * i, f[i]);
        std::memcpy(&v, f, sizeof f);
        return true;
    }
};
template <>
struct Codec<Vector2> : FloatsCodec<Vector2, ValueKind::Vector2, 2> {};
template <>
struct Codec<Vector3> : FloatsCodec<Vector3, ValueKind::Vector3, 3> {};
template <>
struct Codec<Quaternion> : FloatsCodec<Quaternion, ValueKind::Quaternion, 4> {};
template <>
struct Codec<Color> : FloatsCodec<Color, ValueKind::Color, 4> {};
template <>
struct Codec<Vector4> : FloatsCodec<Vector4, ValueKind::Vector4, 4> {};

// Whole payloads: a scalar is its bytes; a string is its bytes; a list is a 32-bit count followed by the
// elements (fixed-size ones packed, strings each with a 32-bit length).
template <class T>
struct Payload {
    static constexpr uint8_t tag = static_cast<uint8_t>(Codec<T>::kind);
    static void Encode(const T& v, std::string& out) { Codec<T>::Encode(v, out); }
    static bool Decode(std::string_view in, T& v) {
        return in.size() == Codec<T>::kSize && Codec<T>::Decode(in.data(), v);
    }
};

template <>
struct Payload<std::string> {
    static constexpr uint8_t tag = static_cast<uint8_t>(ValueKind::String);
    static void Encode(const std::string& v, std::string& out) { out += v; }
    static bool Decode(std::string_view in, std::string& v) {
        v.assign(in);
        return true;
    }
};

template <class E>
struct Payload<std::vector<E>> {
    static constexpr uint8_t tag = Payload<E>::tag | kListBit;
    static_assert((Payload<E>::tag & kListBit) == 0, "lists of lists are not stored");
    static void Encode(const std::vector<E>& v, std::string& out) {
        PutU32(out, static_cast<uint32_t>(v.size()));
        for (const auto& e : v) {
            if constexpr (std::is_same_v<E, std::string>) {
                PutU32(out, static_cast<uint32_t>(e.size()));
                out += e;
            } else {
                Codec<E>::Encode(static_cast<E>(e), out);
            }
        }
    }
    static bool Decode(std::string_view in, std::vector<E>& v) {
        if (!ValidPayload(tag, in)) return false;
        const uint32_t count = GetU32(in.data());
        size_t at = 4;
        v.clear();
        v.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
            if constexpr (std::is_same_v<E, std::string>) {
                const uint32_t len = GetU32(in.data() + at);
                v.emplace_back(in.substr(at + 4, len));
                at += 4 + len;
            } else {
                E e{};
                if (!Codec<E>::Decode(in.data() + at, e)) return false;
                v.push_back(e);
                at += Codec<E>::kSize;
            }
        }
        return true;
    }
};

}  // namespace engine::store
