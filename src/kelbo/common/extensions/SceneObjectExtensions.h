#pragma once
// Object forms of the transform helpers, hide flags, layers and hierarchy paths (the common folder keeps
// its own SceneObjectExtensions with other members). Main thread only.
#include <string>

#include "core/GameObject.h"

namespace Kelbo {

class SceneObjectExtensions {
public:
    // Replaces the object's hide flags with hide-in-hierarchy alone.
    static void HideInHierarchy(engine::GameObject& obj);
    static void DestroyChildren(engine::GameObject& obj);
    static void DestroyChildrenImmediate(engine::GameObject& obj);
    static void EnableChildren(engine::GameObject& obj);
    static void DisableChildren(engine::GameObject& obj);
    static void ResetTransformation(engine::GameObject& obj);
    // The object and its whole subtree, depth first, last child first.
    static void SetLayersRecursively(engine::GameObject& obj, int layer);
    // "/" and the names of the object and its active ancestors from the root down, joined by "/";
    // inactive ones (the object too) are left out.
    static std::string Path(const engine::GameObject& obj);
    // Path, "/", and the object's own name.
    static std::string PathFull(const engine::GameObject& obj);
};

}  // namespace Kelbo
