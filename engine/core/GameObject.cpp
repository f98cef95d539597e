/*
 * Builds the nodes of a scene tree, keeps their effective active state and runs component hooks
 * when that state changes. A node is owned by its parent's transform or by a scene's root list,
 * and it owns its components. AttachComponent and PropagateActive call Awake and OnEnable at once,
 * or queue a component not yet awoken while a build is open. The awoken_ and enableSent_ flags,
 * shared with Lifecycle, are set before the hook runs so that re-entrant calls don't repeat it.
 */
#include "core/GameObject.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "core/Scheduler.h"

namespace engine {

Scene* CurrentRootScene();  // Scene.cpp: the scene being built, else the active one

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
    // Children go before components so that their hooks still see this object's components.
    if (transform_) transform_->children_.clear();
    // The transform is components_[0], so transform_ dangles after this line.
    components_.clear();
}

// The returned pointer does not own: Attach hands the object to its parent or scene. InitTransform
// has to run first because Attach sets the parent link through transform_.
GameObject* GameObject::Create(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    auto* go = new GameObject(std::move(name));
    go->InitTransform(std::move(transform));
    go->Attach(parent);
    return go;
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name, const Prefab& prefab) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    go->InitTransform(prefab.MakeRootTransform());
    go->templatePrefab_ = &prefab;
    return go;  // no scene, so activeInHierarchy_ stays false and nothing below it ever wakes
}

void GameObject::InitTransform(std::unique_ptr<Transform> t) {
    transform_ = t.get();
    t->gameObject_ = this;
    t->transform_ = t.get();
    t->isTransform_ = true;
    t->awoken_ = true;
    components_.push_back(std::move(t));
}

void GameObject::Attach(Transform* parent) {
    if (parent) {
        transform_->parent_ = parent;
        parent->children_.push_back(std::unique_ptr<GameObject>(this));
        // Written directly, without PropagateActive, because a new object holds only its transform
        // and has no hooks to run.
        activeInHierarchy_ = activeSelf_ && parent->gameObject().activeInHierarchy();
    } else {
        scene_ = CurrentRootScene();
        scene_->roots_.push_back(std::unique_ptr<GameObject>(this));
        activeInHierarchy_ = activeSelf_;
    }
}

Scene* GameObject::scene() const {
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject().scene_;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->transform_ = transform_;
    components_.push_back(std::move(c));
    if (!activeInHierarchy_) return;
    if (Lifecycle::building()) {
        Lifecycle::QueueAwake(raw);
        return;
    }
    Handle<Component> alive(raw);
    raw->awoken_ = true;
    Lifecycle::Guard(raw, "Awake", [raw] { raw->Awake(); });
    if (!alive.Get()) return;  // Awake destroyed its own object
    // Awake may have disabled the component, deactivated the object, or already caused OnEnable by
    // toggling SetActive, so all three are tested again.
    if (raw->enabled_ && activeInHierarchy_ && !raw->enableSent_) {
        raw->enableSent_ = true;
        Lifecycle::ComponentEnabled(raw);
        Lifecycle::Guard(raw, "OnEnable", [raw] { raw->OnEnable(); });
    }
}

void GameObject::RemoveComponent(Component* c) {
    auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    // Taken out of the list first and destroyed at the end of the scope, when the vector is
    // consistent again.
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    // A template root stays dormant whatever its own flag says.
    PropagateActive(parent ? parent->gameObject().activeInHierarchy() : templatePrefab_ == nullptr);
}

void GameObject::PropagateActive(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    // Children depend on their own flag and this result, so an unchanged result ends the walk.
    // SetActive(false) under an inactive parent changes activeSelf_ and nothing else.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Index loops: hooks may add components or children, or destroy this object.
    Handle<GameObject> self(this);
    if (now) {
        for (size_t i = 0; self.Get() && i < components_.size() && activeInHierarchy_; ++i) {
            Component* c = components_[i].get();
            if (c->isTransform_) continue;
            if (!c->awoken_) {
                if (Lifecycle::building()) {
                    // EndBuild later runs both Awake and OnEnable for it.
                    Lifecycle::QueueAwake(c);
                    continue;
                }
                Handle<Component> alive(c);
                c->awoken_ = true;
                Lifecycle::Guard(c, "Awake", [c] { c->Awake(); });
                if (!alive.Get()) continue;
            }
            if (c->enabled_ && !c->enableSent_ && activeInHierarchy_) {
                c->enableSent_ = true;
                Lifecycle::ComponentEnabled(c);
                Lifecycle::Guard(c, "OnEnable", [c] { c->OnEnable(); });
            }
        }
    } else {
        Routines().StopAllForObject(this);
        for (size_t i = 0; self.Get() && i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (!c->enableSent_) continue;
            c->enableSent_ = false;
            Lifecycle::ComponentDisabled(c);
            Lifecycle::Guard(c, "OnDisable", [c] { c->OnDisable(); });
        }
    }
    // Reads activeInHierarchy_ again instead of using `now`, since a hook above may have flipped
    // it.
    for (size_t i = 0; self.Get() && i < transform_->children_.size(); ++i)
        transform_->children_[i]->PropagateActive(activeInHierarchy_);
}

}  // namespace engine
