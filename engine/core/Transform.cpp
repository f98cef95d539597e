/*
 * Keeps the tree of GameObjects and converts placement between local and world space. A Transform
 * stores only local values: the world getters walk parent_ up to the root, and the world setters
 * map their argument back through the parents and store the local result. Ownership follows the
 * tree, since an object is held by its parent's children_ or by its scene's roots_, and SetParent
 * moves it between those lists. A change of placement or parent draws a new stamp, which lets
 * caches of world values notice it.
 */
#include "core/Transform.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Scene.h"

namespace engine {

Transform::Transform() { Rescaled(); }  // a new Transform is a change of everything derived from it
Transform::~Transform() = default;

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// The walk starts at this Transform, so it counts as its own child. SetParent relies on that to
// refuse an object as its own parent, not just one of its descendants.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &children_[index]->transform();
}

// Descends one path part per pass; among children of equal name the first in sibling order wins.
// "a/b" looks for "a" here, then "b" under it. A missing part sets t to null and ends the loop
// with null, and an empty path gives null rather than this Transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& c : t->children_)
            if (c->name() == part) {
                next = &c->transform();
                break;
            }
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t == this ? nullptr : t);
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : gameObject().scene()->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &gameObject()) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : gameObject().scene()->roots_;
    int from = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == index) return;
    // The pointer is moved out first because erasing a filled entry would destroy the object. The
    // index counts in the list after removal, so it is the final position: in A B C D, moving A to
    // 2 leaves B C D, then gives B C A D.
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
    const auto& list = parent_ ? parent_->children_ : gameObject().scene()->roots_;
    SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

// Hands ownership to the caller, or null if the object is not a child here. The child's parent_
// still points here afterwards; SetParent sets it.
std::unique_ptr<GameObject> Transform::Detach(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](auto& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    return owned;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent: cannot parent " + gameObject().name() + " under its own child");
        return;
    }
    // World values and the scene are read while the old parent is still in place; once parent_
    // changes, the same calls would walk the new chain.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    GameObject& self = gameObject();
    Scene* scene = self.scene();

    std::unique_ptr<GameObject> owned;
    if (parent_) {
        owned = parent_->Detach(&self);
    } else {
        auto& roots = scene->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == &self; });
        owned = std::move(*it);
        roots.erase(it);
    }
    // The new stamp drawn below is needed even if no local value changes. With an own stamp of 4,
    // an old parent at 2 and a new one at 3, the highest in the chain would stay 4 and a stale
    // cache would look current.
    parent_ = parent;
    ++hierarchyVersion_;
    Rescaled();  // every world value now derives from other parents
    if (parent) {
        // Only a root carries the scene pointer here; a child has it cleared.
        self.scene_ = nullptr;
        parent->children_.push_back(std::move(owned));
    } else {
        self.scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    // The setters convert through parent_, so this has to follow the switch to the new parent.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // Dividing by the parent's world scale keeps the size: 2 under a parent of 4 becomes 0.5.
        // On an axis where the parent's scale is 0 no local value could do that, so the world
        // scale is stored as it is.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
    // Comes last, so that whatever it reaches finds the final parent and placement. A root has no
    // parent that could switch it off, hence true.
    self.PropagateActive(parent ? parent->gameObject().activeInHierarchy() : true);
}

template <uint64_t Transform::*Stamp>
uint64_t Transform::HighestUpTheChain() const {
    uint64_t highest = this->*Stamp;
    for (const Transform* t = parent_; t; t = t->parent_) highest = std::max(highest, t->*Stamp);
    return highest;
}

uint64_t Transform::worldPlacementStamp() const { return HighestUpTheChain<&Transform::placementStamp_>(); }
uint64_t Transform::worldScaleStamp() const { return HighestUpTheChain<&Transform::scaleStamp_>(); }

// Applies scale, then rotation, then position at each level, from this Transform up to the root.
// Without rotation, x = 3 at scale 2 and position 1 becomes 3 * 2 + 1 = 7.
Vector3 Transform::TransformPoint(Vector3 p) const {
    for (const Transform* t = this; t; t = t->parent_)
        p = t->localRotation_ * Vector3::Scale(t->localScale_, p) + t->localPosition_;
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    const Transform* chain[64];
    int n = 0;
    for (const Transform* t = this; t && n < 64; t = t->parent_) chain[n++] = t;
    // Undoes TransformPoint in reverse: outermost parent first, and position, rotation, scale
    // within a level. The chain is collected beforehand because the links only lead upwards. An
    // axis scaled by 0 has lost its value and gives 0 instead of a division by zero.
    for (int i = n - 1; i >= 0; --i) {
        const Transform* t = chain[i];
        p = t->localRotation_.Inverse() * (p - t->localPosition_);
        Vector3 s = t->localScale_;
        p = {s.x != 0 ? p.x / s.x : 0, s.y != 0 ? p.y / s.y : 0, s.z != 0 ? p.z / s.z : 0};
    }
    return p;
}

// An object's own rotation and scale do not move its origin, so the mapping starts at the parent.
Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Moved();
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
    return q;
}

void Transform::SetRotation(Quaternion q) {
    localRotation_ = (parent_ ? parent_->rotation().Inverse() * q : q).Normalized();
    Moved();
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    // Parents left at the identity placement (a pool holding items) map nothing: no inverse walk for them.
    const Transform* parent = parent_;
    while (parent && parent->localPosition_ == Vector3{} && parent->localRotation_ == Quaternion{} &&
           parent->localScale_ == Vector3::one())
        parent = parent->parent_;
    // This is the nearest parent that changes anything, or null if none does; the calls below
    // still cover the parents above it. Both values are stored before the single Moved, so the
    // pair costs one stamp.
    if (parent) {
        localPosition_ = parent->InverseTransformPoint(p);
        localRotation_ = (parent->rotation().Inverse() * q).Normalized();
    } else {
        localPosition_ = p;
        localRotation_ = q.Normalized();
    }
    Moved();
}

// Multiplies axis by axis and ignores rotation, so it is not exact for a rotated child under an
// unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

void Transform::Translate(Vector3 delta, Space space) {
    if (space == Space::World)
        SetPosition(position() + delta);
    else
        SetPosition(position() + rotation() * delta);
}

// The side of the multiplication picks the axes: on the right the turn is about the object's own
// axes, on the left about the world's.
void Transform::Rotate(Vector3 eulers, Space space) {
    Quaternion r = Quaternion::Euler(eulers);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * r);
    else
        SetRotation(r * rotation());
}

}  // namespace engine
