#pragma once
// Placement of a GameObject: local position, rotation and scale under an ordered list of children.
// World values are derived on demand from the parents (the hierarchy is shallow in this game).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    Transform* parent() const { return parent_; }
    // Moves this object under `parent` (null: a root of its scene). With worldPositionStays the world
    // placement is kept, otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    bool IsChildOf(const Transform& other) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view name) const;  // direct child by name, or a "a/b" path
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Moved();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q.Normalized();
        Moved();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) {
        localRotation_ = Quaternion::Euler(e);
        Moved();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Rescaled();
    }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // Both world values at once, as SetPosition then SetRotation would set them.
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulers, Space space = Space::Self);

    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    // Counts parent changes anywhere, so that caches of ancestry (which body a collider belongs to)
    // know when to look again.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }

    // Change stamps, drawn from one clock for all Transforms so that the highest stamp over a chain of
    // parents rises whenever anything in that chain changes. A cache of a world value (a physics body's
    // pose, a shape's scale) keeps the stamp it was made at and is still good while the stamp is the same.
    // placementStamp: this Transform's local position, rotation, scale or parent last changed.
    uint64_t placementStamp() const { return placementStamp_; }
    // scaleStamp: its local scale or parent last changed.
    uint64_t scaleStamp() const { return scaleStamp_; }
    // The highest over this Transform and its parents: of placementStamp, for position, rotation and scale
    // in the world; of scaleStamp, for lossyScale.
    uint64_t worldPlacementStamp() const;
    uint64_t worldScaleStamp() const;
    // The newest scaleStamp of any Transform.
    static uint64_t lastRescaleStamp() { return lastRescale_; }
    // The newest stamp of any Transform: while it stays the same, no Transform has changed.
    static uint64_t lastChangeStamp() { return stampClock_; }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Scene;
    std::unique_ptr<GameObject> Detach(GameObject* child);
    void Moved() { placementStamp_ = ++stampClock_; }
    void Rescaled() { placementStamp_ = scaleStamp_ = lastRescale_ = ++stampClock_; }
    // The highest of one stamp over this Transform and its parents.
    template <uint64_t Transform::*Stamp>
    uint64_t HighestUpTheChain() const;

    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    uint64_t placementStamp_ = 0;
    uint64_t scaleStamp_ = 0;
    static inline uint64_t hierarchyVersion_ = 0;
    static inline uint64_t stampClock_ = 0;
    static inline uint64_t lastRescale_ = 0;
};

}  // namespace engine
