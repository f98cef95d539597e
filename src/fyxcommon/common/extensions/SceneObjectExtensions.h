#pragma once
// Object helpers of the common folder (the framework keeps its own SceneObjectExtensions with other
// members). Each throws std::invalid_argument naming "obj" for a missing object. Main thread only.
#include <stdexcept>

#include "core/GameObject.h"
#include "core/Transform.h"

namespace FyxCommon {

class SceneObjectExtensions {
public:
    // True for a template object outside every scene (engine::Prefab::templateObject) that is not hidden
    // from the hierarchy; false for every object in a scene.
    static bool IsTemplate(const engine::GameObject* obj);

    // The nearest T on the object or up its parents; false when the whole chain has none.
    template <class T>
    static bool TryGetComponentAllParent(const engine::GameObject* obj, T*& component) {
        Require(obj);
        for (const engine::Transform* t = &obj->transform(); t; t = t->parent())
            if (T* found = t->gameObject().GetComponent<T>()) {
                component = found;
                return true;
            }
        return false;
    }

    // Descends from the object through its last active child at each level (lower indices tried when the
    // last is inactive), and returns where the descent ends: a transform without children, or one none of
    // whose children is active. The object's own transform when it has no child.
    static engine::Transform* GetLowestChild(const engine::GameObject* obj);

private:
    static void Require(const engine::GameObject* obj) {
        if (!obj) throw std::invalid_argument("obj");
    }
};

}  // namespace FyxCommon
