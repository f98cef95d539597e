#pragma once
// Base of everything that lives in a scene (game objects and components).
//
// Ownership: a scene owns its root GameObjects, a GameObject owns its components and its children.
// Anything that may outlive what it points at keeps a Handle<T> (slot + generation), never a raw pointer:
// the handle reads as null once the object has been destroyed. Main thread only.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Flags for tools that list, edit and save objects, which the engine keeps for them. It acts on one itself:
// a root object marked DontUnloadUnusedAsset is not unloaded with what a single-mode scene load leaves
// behind, but moves to the persistent scene (see SceneManager::LoadScene).
enum class HideFlags : uint32_t {
    None = 0,
    HideInHierarchy = 1,  // left out of hierarchy listings
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,         // DontSaveInEditor | DontSaveInBuild | DontUnloadUnusedAsset
    HideAndDontSave = 61,  // HideInHierarchy | DontSave | NotEditable
};
constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
static_assert(HideFlags::DontSave ==
              (HideFlags::DontSaveInEditor | HideFlags::DontSaveInBuild | HideFlags::DontUnloadUnusedAsset));
static_assert(HideFlags::HideAndDontSave ==
              (HideFlags::HideInHierarchy | HideFlags::DontSave | HideFlags::NotEditable));
// True when `flags` holds every flag of `wanted`.
constexpr bool HasHideFlags(HideFlags flags, HideFlags wanted) {
    return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(wanted)) == static_cast<uint32_t>(wanted);
}

class Object {
public:
    using EngineObjectTag = void;  // marks engine objects for templates (see Task.h)
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    uint32_t GetInstanceID() const { return slot_; }
    uint32_t generation() const { return generation_; }
    // True once Destroy was asked for; the object stays usable until the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }
    HideFlags hideFlags() const { return hideFlags_; }
    void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }

    // Destroys a GameObject (with its children and components) or removes a component, at the end of
    // this frame, or after `delay` seconds of scaled time. Safe to call twice, or with null.
    static void Destroy(Object* obj, float delay = 0.0f);
    // Destroys at once. Not from inside a physics step (use Destroy there).
    static void DestroyImmediate(Object* obj);

protected:
    Object();
    explicit Object(std::string name);

private:
    friend class ObjectRegistry;
    friend class Lifecycle;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    std::string name_;
    bool destroyRequested_ = false;
    HideFlags hideFlags_ = HideFlags::None;
};

// The slot table behind handles.
class ObjectRegistry {
public:
    static Object* Resolve(uint32_t slot, uint32_t generation);
    static size_t liveCount();
    // Engine::Shutdown, once every object is gone: slots are handed out from the first again, at
    // generations no earlier handle holds, so a handle kept from before never finds a new object.
    static void Reset();

private:
    friend class Object;
    static void Register(Object* o);
    static void Unregister(Object* o);
};

// Weak handle. Copyable, comparable, cheap. `Get()` returns null once the object is gone.
// A handle converts implicitly to a handle of a base type, as pointers do; the other way round goes through
// HandleCast, which checks the object's type.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT
    Handle(const T* obj) {     // NOLINT: implicit, as with pointers
        if (obj) {
            slot_ = static_cast<const Object*>(obj)->GetInstanceID();
            generation_ = static_cast<const Object*>(obj)->generation();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : slot_(other.slot_), generation_(other.generation_) {}  // NOLINT

    T* Get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(ObjectRegistry::Resolve(slot_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const Handle& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
    void Reset() { slot_ = 0, generation_ = 0; }

private:
    template <class U>
    friend class Handle;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// The checked down-cast (or cross-cast): a handle to the same object when it is a T, empty when it is not,
// when it is gone, or when `h` is empty.
template <class T, class U>
Handle<T> HandleCast(const Handle<U>& h) {
    return Handle<T>(dynamic_cast<T*>(h.Get()));
}

// The existence test: false for null and for destroyed objects.
template <class T>
bool IsAlive(const Handle<T>& h) {
    return h.Get() != nullptr;
}

}  // namespace engine
