/*
 * Forwards child and reset operations to the transform helpers, and adds a recursive layer change
 * and two hierarchy paths built by walking up the parents.
 */
#include "kelbo/common/extensions/SceneObjectExtensions.h"

#include <vector>

#include "kelbo/common/extensions/TransformExtensions.h"

namespace Kelbo {

void SceneObjectExtensions::HideInHierarchy(engine::GameObject& obj) {
    obj.SetHideFlags(engine::HideFlags::HideInHierarchy);
}
void SceneObjectExtensions::DestroyChildren(engine::GameObject& obj) {
    TransformExtensions::DestroyChildren(obj.transform());
}
void SceneObjectExtensions::DestroyChildrenImmediate(engine::GameObject& obj) {
    TransformExtensions::DestroyChildrenImmediate(obj.transform());
}
void SceneObjectExtensions::EnableChildren(engine::GameObject& obj) {
    TransformExtensions::EnableChildren(obj.transform());
}
void SceneObjectExtensions::DisableChildren(engine::GameObject& obj) {
    TransformExtensions::DisableChildren(obj.transform());
}
void SceneObjectExtensions::ResetTransformation(engine::GameObject& obj) {
    TransformExtensions::Reset(obj.transform());
}

// The callback calls this function again for each child, so deeper levels are reached too; an
// object without children ends the descent.
void SceneObjectExtensions::SetLayersRecursively(engine::GameObject& obj, int layer) {
    obj.SetLayer(layer);
    TransformExtensions::ForEveryChild(obj.transform(), [layer](engine::Transform& child) {
        SetLayersRecursively(child.gameObject(), layer);
    });
}

std::string SceneObjectExtensions::Path(const engine::GameObject& obj) {
    std::vector<const engine::GameObject*> chain;
    // Collects from the object up to the root. The test reads each object's own flag, so an active
    // object below an inactive parent is still listed.
    for (const engine::Transform* t = &obj.transform(); t; t = t->parent())
        if (t->gameObject().activeSelf()) chain.push_back(&t->gameObject());
    std::string path = "/";
    // Walks the chain backwards to put the root first: A / B / C with B inactive gives "/A/C".
    // With nothing active the result is just "/".
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin()) path += '/';
        path += (*it)->name();
    }
    return path;
}

// The name is added whether or not the object is active: under an active root A, an inactive C
// gives "/A/C" and an active one "/A/C/C".
std::string SceneObjectExtensions::PathFull(const engine::GameObject& obj) {
    return Path(obj) + "/" + obj.name();
}

}  // namespace Kelbo
