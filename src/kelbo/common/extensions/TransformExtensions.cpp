/*
 * The four child operations differ only in the small action they hand to ForEveryChild, which does
 * the walking. Reset stands apart and touches only the transform it is given.
 */
#include "kelbo/common/extensions/TransformExtensions.h"

#include "core/GameObject.h"

namespace Kelbo {

void TransformExtensions::ForEveryChild(engine::Transform& parent, const ChildAction& action) {
    // The count is read again before each call because an action may remove several children. With
    // 5 children, if the action at index 4 removes three, indices 3 and 2 are passed over and the
    // walk resumes at 1.
    for (int i = parent.childCount() - 1; i >= 0; --i)
        if (i < parent.childCount()) action(*parent.GetChild(i));  // an action may take more than its child
}

void TransformExtensions::DestroyChildren(engine::Transform& parent) {
    static const ChildAction destroy = [](engine::Transform& child) {
        engine::Object::Destroy(&child.gameObject());
    };
    ForEveryChild(parent, destroy);
}

void TransformExtensions::DestroyChildrenImmediate(engine::Transform& parent) {
    static const ChildAction destroy = [](engine::Transform& child) {
        engine::Object::DestroyImmediate(&child.gameObject());
    };
    ForEveryChild(parent, destroy);
}

void TransformExtensions::EnableChildren(engine::Transform& parent) {
    static const ChildAction enable = [](engine::Transform& child) { child.gameObject().SetActive(true); };
    ForEveryChild(parent, enable);
}

void TransformExtensions::DisableChildren(engine::Transform& parent) {
    static const ChildAction disable = [](engine::Transform& child) { child.gameObject().SetActive(false); };
    ForEveryChild(parent, disable);
}

void TransformExtensions::Reset(engine::Transform& transform) {
    // Position is set in world space but rotation and scale in local space, so under a parent at
    // (5, 0, 0) the object lands on the world origin, not on its parent.
    transform.SetPosition({0, 0, 0});
    transform.SetLocalRotation(engine::Quaternion::identity());
    transform.SetLocalScale({1, 1, 1});
}

}  // namespace Kelbo
