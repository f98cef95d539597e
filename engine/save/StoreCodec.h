#pragma once
// The values a SaveStore holds: every value is a kind tag plus the value as a JSON value (written to the
// file as CBOR, see StoreFile.h). Texts are byte strings, so any bytes survive; vectors, rotations and
// colours are arrays of their floats; lists are arrays.
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Math.h"

namespace engine::store {

using Json = nlohmann::json;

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
// Whether `value` is a well-formed value of the kind tagged `tag` (unknown tags are not).
bool ValidValue(uint8_t tag, const Json& value);

// One kind: its tag, and the value to and from JSON. FromJson is given only values that ValidValue
// accepted for the tag.
template <class T>
struct Payload;

template <>
struct Payload<bool> {
    static constexpr uint8_t tag = static_cast<uint8_t>(ValueKind::Bool);
    static Json ToJson(bool v) { return v; }
    static bool FromJson(const Json& j) { return j.get<bool>(); }
};

template <>
struct Payload<int> {
    static constexpr uint8_t tag = static_cast<uint8_t>(ValueKind::Int);
    static Json ToJson(int v) { return v; }
    static int FromJson(const Json& j) { return static_cast<int>(j.get<int64_t>()); }
};

template <>
struct Payload<long long> {
    static constexpr uint8_t tag = static_cast<uint8_t>(ValueKind::Long);
    static Json ToJson(long long v) { return static_cast<int64_t>(v); }
    static long long FromJson(const Json& j) { return j.get<int64_t>(); }
};

template <>
struct Payload<float> {
    static constexpr uint8_t tag = static_cast<uint8_t>(ValueKind::Float);
    static Json ToJson(float v) { return static_cast<double>(v); }
    static float FromJson(const Json& j) { return static_cast<float>(j.get<double>()); }
};

template <>
struct Payload<double> {
    static constexpr uint8_t tag = static_cast<uint8_t>(ValueKind::Double);
    static Json ToJson(double v) { return v; }
    static double FromJson(const Json& j) { return j.get<double>(); }
};

template <>
struct Payload<std::string> {
    static constexpr uint8_t tag = static_cast<uint8_t>(ValueKind::String);
    static Json ToJson(const std::string& v) {
        return Json::binary(std::vector<uint8_t>(v.begin(), v.end()));
    }
    static std::string FromJson(const Json& j) {
        const auto& bytes = j.get_binary();
        return std::string(bytes.begin(), bytes.end());
    }
};

// Vectors, rotations and colours: N floats in declaration order.
template <class T, ValueKind K, int N>
struct FloatsPayload {
    static constexpr uint8_t tag = static_cast<uint8_t>(K);
    static constexpr int kCount = N;
    static_assert(sizeof(T) == sizeof(float) * N);
    static Json ToJson(const T& v) {
        float f[N];
        std::memcpy(f, &v, sizeof f);
        Json out = Json::array();
        for (float x : f) out.push_back(static_cast<double>(x));
        return out;
    }
    static T FromJson(const Json& j) {
        float f[N];
        for (int i = 0; i < N; ++i) f[i] = static_cast<float>(j[static_cast<size_t>(i)].get<double>());
        T v;
        std::memcpy(&v, f, sizeof f);
        return v;
    }
};
template <>
struct Payload<Vector2> : FloatsPayload<Vector2, ValueKind::Vector2, 2> {};
template <>
struct Payload<Vector3> : FloatsPayload<Vector3, ValueKind::Vector3, 3> {};
template <>
struct Payload<Quaternion> : FloatsPayload<Quaternion, ValueKind::Quaternion, 4> {};
template <>
struct Payload<Color> : FloatsPayload<Color, ValueKind::Color, 4> {};
template <>
struct Payload<Vector4> : FloatsPayload<Vector4, ValueKind::Vector4, 4> {};

template <class E>
struct Payload<std::vector<E>> {
    static constexpr uint8_t tag = Payload<E>::tag | kListBit;
    static_assert((Payload<E>::tag & kListBit) == 0, "lists of lists are not stored");
    static Json ToJson(const std::vector<E>& v) {
        Json out = Json::array();
        for (const auto& e : v) out.push_back(Payload<E>::ToJson(static_cast<E>(e)));
        return out;
    }
    static std::vector<E> FromJson(const Json& j) {
        std::vector<E> out;
        out.reserve(j.size());
        for (const auto& e : j) out.push_back(Payload<E>::FromJson(e));
        return out;
    }
};

}  // namespace engine::store
