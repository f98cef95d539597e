#pragma once
// A named node of a scene: a Transform plus components, owner of its children (through its Transform).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Component.h"
#include "core/Object.h"
#include "core/Transform.h"

namespace engine {

class Scene;
class Prefab;

class GameObject final : public Object {
public:
    // Makes an object under `parent`, or as a root of the scene being built / the active scene.
    // TTransform lets UI objects carry a RectTransform.
    template <class TTransform = Transform>
    static GameObject* Create(std::string name, Transform* parent = nullptr) {
        return Create(std::move(name), std::make_unique<TTransform>(), parent);
    }
    static GameObject* Create(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    ~GameObject() override;
    // A root outside every scene, for Prefab::templateObject: never active in the hierarchy.
    static std::unique_ptr<GameObject> CreateTemplate(std::string name, const Prefab& prefab);
    // The prefab this template object was built from; null for every other object (children of a
    // template object included).
    const Prefab* templatePrefab() const { return templatePrefab_; }

    Transform& transform() const { return *transform_; }
    // Null for objects outside every scene (template objects and their children).
    Scene* scene() const;

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) {
        if (layer_ == layer) return;
        layer_ = layer;
        ++layerVersion_;
    }
    // Counts layer changes anywhere, so that what follows the layers (physics filters) knows when to look.
    static uint64_t layerVersion() { return layerVersion_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs OnEnable / OnDisable down the hierarchy (Awake first for components never awoken).
    void SetActive(bool active);

    // Adds a component; on an active object its Awake and OnEnable run before this returns
    // (or at the end of the template / scene build that is in progress).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Transform;
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;
    explicit GameObject(std::string name);
    void InitTransform(std::unique_ptr<Transform> t);
    void Attach(Transform* parent);
    void AttachComponent(std::unique_ptr<Component> c);
    void RemoveComponent(Component* c);  // destroys it
    void PropagateActive(bool parentActive);

    std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only; children ask their root
    const Prefab* templatePrefab_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    static inline uint64_t layerVersion_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (int i = 0; i < transform_->childCount(); ++i)
        if (auto* t = transform_->GetChild(i)->gameObject().GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (int i = 0; i < transform_->childCount(); ++i)
        transform_->GetChild(i)->gameObject().GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        if (!includeInactive && !go.activeInHierarchy()) continue;
        if (auto* c = go.GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
