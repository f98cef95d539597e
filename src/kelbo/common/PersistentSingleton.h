#pragma once
// Singleton bases for components: T derives from the base with itself as the argument
// (class AdManager : public Kelbo::PersistentSingleton<AdManager>). The static `instance` is a weak handle,
// so a destroyed instance reads as absent. Main thread only.
//
// Subclasses that need their own creation work override Awake or InitializeSingleton and call the base first.
#include <typeinfo>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Object.h"
#include "core/Scene.h"
#include "kelbo/common/ObjectSearch.h"

namespace Kelbo {

namespace detail {
// Instance lookup shared by the three bases: the stored instance, else any active one in the loaded scenes,
// else a new object "<T> Auto-Generated" with `createdFlags` holding a fresh T (whose creation step runs
// inside AddComponent).
template <class T>
T* FindOrCreateInstance(engine::Handle<T>& instance,
                        engine::HideFlags createdFlags = engine::HideFlags::None) {
    if (T* alive = instance.Get()) return alive;
    if (T* found = FindObjectOfType<T>()) {
        instance = found;
        return found;
    }
    auto* go = engine::GameObject::Create(ShortTypeName(typeid(T).name()) + " Auto-Generated");
    go->SetHideFlags(createdFlags);
    T* created = go->AddComponent<T>();
    instance = created;
    return created;
}
}  // namespace detail

// The first instance wins and persists across scene loads; later copies destroy their whole object at the
// end of the frame.
template <class T>
class PersistentSingleton : public engine::Component {
public:
    // Detach from the parent before persisting (only root objects can persist).
    bool AutoUnparentOnAwake = true;

    static bool HasInstance() { return instance.Get() != nullptr; }
    // The instance, or null; never creates one.
    static T* TryGetInstance() { return instance.Get(); }
    // Never null: finds or creates the instance. An auto-created one has default settings.
    static T* Instance() { return detail::FindOrCreateInstance<T>(instance); }

protected:
    void Awake() override { InitializeSingleton(); }

    virtual void InitializeSingleton() {
        if (AutoUnparentOnAwake) transform().SetParent(nullptr, true);
        T* self = static_cast<T*>(this);
        if (!HasInstance()) {
            instance = self;
            engine::SceneManager::DontDestroyOnLoad(&gameObject());
        } else if (instance.Get() != self) {
            engine::Object::Destroy(&gameObject());
        }
    }

    static inline engine::Handle<T> instance;
};

}  // namespace Kelbo
