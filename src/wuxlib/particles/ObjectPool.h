#pragma once
// Copies of one template kept for reuse: GetObjInPool hands out the free copy freed longest ago (making one
// when none is free) and RemoveObj takes a handed-out copy back. Every copy is in exactly one of the two
// lists until it is destroyed; a destroyed copy is dropped from its list when next met. The pool never
// changes a copy's active state and never shrinks except by DestroyListAvailable.
//
// Ownership: the copies are scene objects (their parents own them); the pool holds weak handles. The
// template is owned by Resources. Main thread only.
#include <vector>

#include "core/Object.h"
#include "wuxlib/common/Callback.h"

namespace engine {
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

namespace WUXLib {

class ObjectPool {
public:
    using Objects = std::vector<engine::Handle<engine::GameObject>>;

    // New copies, and copies taken back, go under `spawnerTrans`.
    ObjectPool(const engine::Prefab* sample, engine::Transform* spawnerTrans);

    // Called after a copy has been taken back.
    Callback<engine::GameObject*> OnObjRemoved;

    const Objects& ListCurrent() const { return listCurrent; }
    const Objects& ListAvailable() const { return listAvailable; }
    const engine::Prefab* Template() const { return sample; }

    // A free copy, now handed out. Null (logged) without a template.
    engine::GameObject* GetObjInPool();
    // Takes back a handed-out copy; anything else is ignored.
    void RemoveObj(engine::GameObject* obj);
    void RemoveAllCurrentObj();
    // Destroys every free copy.
    void DestroyListAvailable();
    // Makes one copy into the free list.
    void InitantiateObj();

private:
    const engine::Prefab* sample;
    engine::Handle<engine::Transform> spawnerTrans;
    Objects listCurrent;    // in the order handed out
    Objects listAvailable;  // taken from the front, returned at the back
};

}  // namespace WUXLib
