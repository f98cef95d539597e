/*
 * Moves handles between a free list and a handed-out list, copying the template only when the free
 * list is empty. Destroyed copies leave null handles behind, which are swept out before the lists
 * are used to hand out a copy or to take all of them back.
 */
#include "wuxlib/particles/ObjectPool.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "core/Transform.h"

namespace WUXLib {

namespace {
void DropDestroyed(ObjectPool::Objects& list) {
    std::erase_if(list, [](const engine::Handle<engine::GameObject>& h) { return !h; });
}
}  // namespace

ObjectPool::ObjectPool(const engine::Prefab* sample, engine::Transform* spawnerTrans)
    : sample(sample), spawnerTrans(spawnerTrans) {}

void ObjectPool::InitantiateObj() {
    if (!sample) return;
    listAvailable.emplace_back(engine::Instantiate(*sample, spawnerTrans.Get()));
}

engine::GameObject* ObjectPool::GetObjInPool() {
    if (!sample) {
        engine::Log::Error("ObjectPool: no template to copy");
        return nullptr;
    }
    // Swept before the choice, since a dead handle at the front would be handed out as null.
    DropDestroyed(listCurrent);
    DropDestroyed(listAvailable);
    if (listAvailable.empty()) InitantiateObj();
    engine::GameObject* obj = listAvailable.front().Get();
    // Taking from the front makes reuse first in, first out: if A came back before B, A goes out
    // first.
    listAvailable.erase(listAvailable.begin());
    listCurrent.emplace_back(obj);
    return obj;
}

void ObjectPool::RemoveObj(engine::GameObject* obj) {
    if (!obj) return;
    auto it = std::find_if(listCurrent.begin(), listCurrent.end(),
                           [obj](const engine::Handle<engine::GameObject>& h) { return h.Get() == obj; });
    // A copy returned twice is no longer found here, so it cannot enter the free list a second
    // time.
    if (it == listCurrent.end()) return;
    listCurrent.erase(it);
    listAvailable.emplace_back(obj);
    // Moved away from the borrower's parent, so that the free copy is not destroyed along with it.
    obj->transform().SetParent(spawnerTrans.Get());
    OnObjRemoved(obj);
}

void ObjectPool::RemoveAllCurrentObj() {
    // Needed for the loop to end: RemoveObj ignores null, so a dead handle would stay at the front
    // forever.
    DropDestroyed(listCurrent);
    while (!listCurrent.empty()) RemoveObj(listCurrent.front().Get());
}

void ObjectPool::DestroyListAvailable() {
    while (!listAvailable.empty()) {
        engine::Object::Destroy(listAvailable.front().Get());
        listAvailable.erase(listAvailable.begin());
    }
}

}  // namespace WUXLib
