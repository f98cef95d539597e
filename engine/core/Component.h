#pragma once
// A behaviour attached to a GameObject. The engine calls the virtual hooks below in the frame order of
// engine/core/Engine.h; every hook runs on the main thread, and an exception escaping one is logged with
// the object's name while the frame goes on.
//
// Inside any hook it is safe to create, activate, deactivate and Destroy objects (destruction takes effect
// at the end of the frame). Routines and invocations started here stop when this object is deactivated
// (routines) or destroyed (both).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Object.h"
#include "core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

// The hooks called on every started component each frame (FixedUpdate at each fixed step).
enum class FrameHook : uint8_t { FixedUpdate, Update, LateUpdate };
inline constexpr int kFrameHookCount = 3;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return *transform_; }
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Behaviour switch. Disabled components get no Update and no physics messages.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions of the three per-frame hooks note that the class has none of its own, and the
    // frame loop stops calling that hook on this component: an override never calls them.
    virtual void FixedUpdate() { NoteMissing(FrameHook::FixedUpdate); }
    virtual void Update() { NoteMissing(FrameHook::Update); }
    virtual void LateUpdate() { NoteMissing(FrameHook::LateUpdate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Physics messages, delivered after the step to every enabled component of both objects.
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    // Pointer on colliders: the primary pointer went down and came up again over this object's collider.
    virtual void OnMouseUpAsButton() {}

    // Timed routines hosted by this component. The routine runs at once up to its first wait.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle routine);
    void StopAllCoroutines();

    // Delayed invocation in scaled time, keyed by name for cancelling.
    void Invoke(std::string name, float delay, std::function<void()> action);
    void InvokeRepeating(std::string name, float delay, float interval, std::function<void()> action);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Lifecycle;
    // Marks the hook absent and takes the component off the frame loop's list of that hook.
    void NoteMissing(FrameHook hook);
    bool Lacks(FrameHook hook) const { return missingHooks_ & (1u << static_cast<int>(hook)); }
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // the object's, kept here too: read on every physics sync
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableSent_ = false;  // OnEnable delivered and OnDisable not yet
    bool started_ = false;
    bool isTransform_ = false;
    uint8_t missingHooks_ = 0;                       // FrameHook bits of hooks the class does not override
    int listIndex_ = -1;                             // position in the engine's enabled list
    int hookIndex_[kFrameHookCount] = {-1, -1, -1};  // position in the list of each FrameHook's callees
};

}  // namespace engine
