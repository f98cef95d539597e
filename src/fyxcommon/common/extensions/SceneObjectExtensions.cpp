#include "fyxcommon/common/extensions/SceneObjectExtensions.h"

#include <cstdint>

namespace FyxCommon {

bool SceneObjectExtensions::IsTemplate(const engine::GameObject* obj) {
    Require(obj);
    if (obj->scene()) return false;
    // Instance ids are never negative here, so only the hide flag is left to test.
    return (static_cast<uint32_t>(obj->hideFlags()) &
            static_cast<uint32_t>(engine::HideFlags::HideInHierarchy)) == 0;
}

engine::Transform* SceneObjectExtensions::GetLowestChild(const engine::GameObject* obj) {
    Require(obj);
    engine::Transform* t = &obj->transform();
    for (;;) {
        engine::Transform* next = nullptr;
        for (int i = t->childCount() - 1; i >= 0 && !next; --i)
            if (t->GetChild(i)->gameObject().activeInHierarchy()) next = t->GetChild(i);
        if (!next) return t;
        t = next;
    }
}

}  // namespace FyxCommon
