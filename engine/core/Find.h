#pragma once
// Finding components across every loaded scene and the persistent one, in scene order then hierarchy
// order. Objects already asked to be destroyed are left out. Main thread only; walks the whole hierarchy,
// so keep it out of per-frame code.
#include <vector>

#include "core/GameObject.h"
#include "core/Scene.h"

namespace engine {

// The first component of type T (on an active object unless `includeInactive`); null when there is none.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (GameObject* root : SceneManager::AllRootGameObjects()) {
        std::vector<T*> found;
        root->GetComponentsInChildren<T>(found, includeInactive);
        for (T* t : found)
            if (!t->gameObject().destroyRequested()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> all;
    for (GameObject* root : SceneManager::AllRootGameObjects()) {
        std::vector<T*> found;
        root->GetComponentsInChildren<T>(found, includeInactive);
        for (T* t : found)
            if (!t->gameObject().destroyRequested()) all.push_back(t);
    }
    return all;
}

}  // namespace engine
