#pragma once
// What the shared-variable family needs to know about a value kind: its type name, equality, text form,
// whether it clamps, and how it is kept in the keyed save store. A subsystem adding a kind specialises
// KindTraits for it (the primary template serves any kind with ==: not clampable, not storable).
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "audio/AudioClip.h"
#include "core/GameObject.h"
#include "core/Math.h"
#include "core/Object.h"
#include "physics/LayerMask.h"
#include "render/Texture.h"
#include "tween/AnimationCurve.h"

namespace Kelbo {

// A scene description; its variable is always read-only.
struct SceneInfo {
    std::string _sceneName;
    int32_t _sceneIndex = 0;
    bool _isSceneEnabled = false;
    bool operator==(const SceneInfo&) const = default;
};

namespace kinds {
std::string Number(double v);
std::string Number(float v);
std::string Floats(std::initializer_list<float> values);  // "(1.00, 2.00)"
}  // namespace kinds

// Defaults for a kind: equality by ==, no clamping, not kept in the store.
template <class T>
struct KindTraits {
    static constexpr const char* name = "Object";
    static bool Equal(const T& a, const T& b) { return a == b; }
    static std::string Text(const T&) { return name; }
    static constexpr bool clampable = false;
    static constexpr bool storable = false;
};

// Numbers: clampable, stored as the store's int, long long, float or double. Equality is value equality,
// under which NaN equals NaN: assigning NaN over NaN changes nothing.
template <class T, class TStored>
struct NumberKind {
    static bool Equal(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a)) return std::isnan(b);
        }
        return a == b;
    }
    static std::string Text(const T& v) {
        if constexpr (std::is_floating_point_v<T>) {
            return kinds::Number(v);
        } else {
            return std::to_string(v);
        }
    }
    static constexpr bool clampable = true;
    static bool Less(const T& a, const T& b) { return a < b; }
    static constexpr bool storable = true;
    using Stored = TStored;
    static Stored ToStored(const T& v) { return static_cast<Stored>(v); }
    static T FromStored(const Stored& v) { return static_cast<T>(v); }
};

template <>
struct KindTraits<uint8_t> : NumberKind<uint8_t, int> {
    static constexpr const char* name = "Byte";
};
template <>
struct KindTraits<int8_t> : NumberKind<int8_t, int> {
    static constexpr const char* name = "SByte";
};
template <>
struct KindTraits<int16_t> : NumberKind<int16_t, int> {
    static constexpr const char* name = "Int16";
};
template <>
struct KindTraits<uint16_t> : NumberKind<uint16_t, int> {
    static constexpr const char* name = "UInt16";
};
template <>
struct KindTraits<int32_t> : NumberKind<int32_t, int> {
    static constexpr const char* name = "Int32";
};
template <>
struct KindTraits<uint32_t> : NumberKind<uint32_t, long long> {
    static constexpr const char* name = "UInt32";
};
template <>
struct KindTraits<int64_t> : NumberKind<int64_t, long long> {
    static constexpr const char* name = "Int64";
};
// Kept as the same 64 bits in a signed number (the conversion back is exact).
template <>
struct KindTraits<uint64_t> : NumberKind<uint64_t, long long> {
    static constexpr const char* name = "UInt64";
};
template <>
struct KindTraits<float> : NumberKind<float, float> {
    static constexpr const char* name = "Single";
};
template <>
struct KindTraits<double> : NumberKind<double, double> {
    static constexpr const char* name = "Double";
};

// Kinds the store keeps as they are.
template <class T>
struct StoredAsIs {
    static bool Equal(const T& a, const T& b) { return a == b; }
    static constexpr bool clampable = false;
    static constexpr bool storable = true;
    using Stored = T;
    static const T& ToStored(const T& v) { return v; }
    static const T& FromStored(const T& v) { return v; }
};

template <>
struct KindTraits<bool> : StoredAsIs<bool> {
    static constexpr const char* name = "Boolean";
    static std::string Text(bool v) { return v ? "True" : "False"; }
};
template <>
struct KindTraits<std::string> : StoredAsIs<std::string> {
    static constexpr const char* name = "String";
    static std::string Text(const std::string& v) { return v; }
};
template <>
struct KindTraits<engine::Vector2> : StoredAsIs<engine::Vector2> {
    static constexpr const char* name = "Vector2";
    static std::string Text(engine::Vector2 v) { return kinds::Floats({v.x, v.y}); }
};
template <>
struct KindTraits<engine::Vector3> : StoredAsIs<engine::Vector3> {
    static constexpr const char* name = "Vector3";
    static std::string Text(engine::Vector3 v) { return kinds::Floats({v.x, v.y, v.z}); }
};
template <>
struct KindTraits<engine::Vector4> : StoredAsIs<engine::Vector4> {
    static constexpr const char* name = "Vector4";
    static std::string Text(engine::Vector4 v) { return kinds::Floats({v.x, v.y, v.z, v.w}); }
};
template <>
struct KindTraits<engine::Quaternion> : StoredAsIs<engine::Quaternion> {
    static constexpr const char* name = "Quaternion";
    static std::string Text(engine::Quaternion q) { return kinds::Floats({q.x, q.y, q.z, q.w}); }
};
template <>
struct KindTraits<engine::Color> : StoredAsIs<engine::Color> {
    static constexpr const char* name = "Color";
    static std::string Text(engine::Color c) { return "RGBA" + kinds::Floats({c.r, c.g, c.b, c.a}); }
};

// A 32-bit colour, kept as one int: r in the low byte, then g, b and a.
template <>
struct KindTraits<engine::Color32> {
    static constexpr const char* name = "Color32";
    static bool Equal(engine::Color32 a, engine::Color32 b) { return a == b; }
    static std::string Text(engine::Color32 c);
    static constexpr bool clampable = false;
    static constexpr bool storable = true;
    using Stored = int;
    static int ToStored(engine::Color32 c);
    static engine::Color32 FromStored(int v);
};

// A layer mask, kept as its bits.
template <>
struct KindTraits<engine::LayerMask> {
    static constexpr const char* name = "LayerMask";
    static bool Equal(engine::LayerMask a, engine::LayerMask b) { return a == b; }
    static std::string Text(engine::LayerMask m) { return std::to_string(m.value); }
    static constexpr bool clampable = false;
    static constexpr bool storable = true;
    using Stored = int;
    static int ToStored(engine::LayerMask m) { return m.value; }
    static engine::LayerMask FromStored(int v) { return {v}; }
};

// An authored curve: compared key by key; the store has no kind for it.
template <>
struct KindTraits<engine::AnimationCurve> {
    static constexpr const char* name = "AnimationCurve";
    static bool Equal(const engine::AnimationCurve& a, const engine::AnimationCurve& b) { return a == b; }
    static std::string Text(const engine::AnimationCurve&) { return name; }
    static constexpr bool clampable = false;
    static constexpr bool storable = false;
};

// One character, kept as its code.
template <>
struct KindTraits<char> {
    static constexpr const char* name = "Char";
    static bool Equal(char a, char b) { return a == b; }
    static std::string Text(char v) { return std::string(1, v); }
    static constexpr bool clampable = false;
    static constexpr bool storable = true;
    using Stored = int;
    static int ToStored(char v) { return static_cast<unsigned char>(v); }
    static char FromStored(int v) { return static_cast<char>(v); }
};

// Scene objects are held weakly: a destroyed object reads, compares and prints as null.
template <class TObject>
struct ObjectKind {
    using Ref = engine::Handle<TObject>;
    static bool Equal(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    static std::string Text(const Ref& v) { return v.Get() ? v.Get()->name() : "null"; }
    static constexpr bool clampable = false;
    static constexpr bool storable = false;
};
template <>
struct KindTraits<engine::Handle<engine::GameObject>> : ObjectKind<engine::GameObject> {
    static constexpr const char* name = "GameObject";
};
template <>
struct KindTraits<engine::Handle<engine::Object>> : ObjectKind<engine::Object> {
    static constexpr const char* name = "Object";
};

// Sound clips are shared by whoever plays them; compared by identity.
template <>
struct KindTraits<std::shared_ptr<engine::AudioClip>> {
    static constexpr const char* name = "AudioClip";
    static bool Equal(const std::shared_ptr<engine::AudioClip>& a,
                      const std::shared_ptr<engine::AudioClip>& b) {
        return a == b;
    }
    static std::string Text(const std::shared_ptr<engine::AudioClip>& v) { return v ? v->name() : "null"; }
    static constexpr bool clampable = false;
    static constexpr bool storable = false;
};

template <>
struct KindTraits<SceneInfo> {
    static constexpr const char* name = "SceneInfo";
    static bool Equal(const SceneInfo& a, const SceneInfo& b) { return a == b; }
    static std::string Text(const SceneInfo& v) { return v._sceneName; }
    static constexpr bool clampable = false;
    static constexpr bool storable = false;
    static constexpr bool alwaysReadOnly = true;
};

// Read-only whatever the asset says (the scene description).
template <class T>
constexpr bool AlwaysReadOnly() {
    if constexpr (requires { KindTraits<T>::alwaysReadOnly; }) {
        return KindTraits<T>::alwaysReadOnly;
    } else {
        return false;
    }
}

}  // namespace Kelbo
