#pragma once
// Persistent singleton base where the newest instance wins: setting one up destroys the objects of the
// instances set up strictly earlier (instances set up at the same game time are all kept). Destruction is
// deferred to the end of the frame, so until then `instance` may still name an older one. Main thread only.
#include "core/Component.h"
#include "core/Object.h"
#include "core/Scene.h"
#include "core/Time.h"
#include "kelbo/common/ObjectSearch.h"
#include "kelbo/common/PersistentSingleton.h"

namespace Kelbo {

template <class T>
class RegulatorSingleton : public engine::Component {
public:
    // Scaled game time in seconds at which this instance was set up.
    float InitializationTime() const { return initializationTime_; }

    static bool HasInstance() { return instance.Get() != nullptr; }
    // Never null: finds or creates the instance. A created one is hidden and kept out of saving and
    // unloading.
    static T* Instance() {
        return detail::FindOrCreateInstance<T>(instance, engine::HideFlags::HideAndDontSave);
    }

protected:
    void Awake() override { InitializeSingleton(); }

    virtual void InitializeSingleton() {
        initializationTime_ = engine::Time::time();
        engine::SceneManager::DontDestroyOnLoad(&gameObject());
        for (T* other : FindObjectsOfType<T>())
            if (other->InitializationTime() < initializationTime_)
                engine::Object::Destroy(&other->gameObject());
        if (!HasInstance()) instance = static_cast<T*>(this);
    }

    static inline engine::Handle<T> instance;

private:
    float initializationTime_ = 0;
};

}  // namespace Kelbo
