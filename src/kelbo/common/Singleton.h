#pragma once
// Scene-local singleton base: the most recently set-up instance wins; nothing is destroyed and nothing
// persists across scene loads. Main thread only.
#include "core/Component.h"
#include "core/Object.h"
#include "kelbo/common/PersistentSingleton.h"

namespace Kelbo {

template <class T>
class Singleton : public engine::Component {
public:
    static bool HasInstance() { return instance.Get() != nullptr; }
    // The instance, or null; never creates one.
    static T* TryGetInstance() { return instance.Get(); }
    // Never null: finds or creates the instance.
    static T* Instance() { return detail::FindOrCreateInstance<T>(instance); }

protected:
    void Awake() override { InitializeSingleton(); }
    virtual void InitializeSingleton() { instance = static_cast<T*>(this); }

    static inline engine::Handle<T> instance;
};

}  // namespace Kelbo
