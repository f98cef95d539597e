#pragma once
// Finding components across every loaded scene, the persistent one included. Main thread.
#include <string>
#include <string_view>
#include <vector>

#include "core/GameObject.h"
#include "core/Scene.h"

namespace Kelbo {

// The class name of T without its namespace, as singletons name the objects they create.
std::string ShortTypeName(const char* mangledName);

namespace detail {
std::vector<engine::GameObject*> AllLoadedRoots();
}

// The first component of type T on an active object that is not being destroyed; null when there is none.
template <class T>
T* FindObjectOfType() {
    for (engine::GameObject* root : detail::AllLoadedRoots()) {
        std::vector<T*> found;
        root->GetComponentsInChildren<T>(found);
        for (T* t : found)
            if (!t->gameObject().destroyRequested()) return t;
    }
    return nullptr;
}

// Every component of type T on active objects that are not being destroyed.
template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> all;
    for (engine::GameObject* root : detail::AllLoadedRoots()) {
        std::vector<T*> found;
        root->GetComponentsInChildren<T>(found);
        for (T* t : found)
            if (!t->gameObject().destroyRequested()) all.push_back(t);
    }
    return all;
}

}  // namespace Kelbo
