/*
 * Moves a sprite with the pointer: the press stores the offset from pointer to object, and later
 * drag events add that offset to the pointer's new world point. Init must run first, because it
 * fetches the camera the handlers use and subscribes them to the trigger. RemoveAllListener clears
 * the init flag, which lets Init run again.
 */
#include "wuxlib/actionlib/DragObject.h"

#include <vector>

#include "core/GameObject.h"
#include "physics/PolygonCollider2D.h"
#include "render/Camera.h"
#include "render/Sprite.h"
#include "render/SpriteRenderer.h"
#include "ui/EventTrigger.h"

namespace WUXLib {

void DragObject::Start() {
    if (isInitAwake) Init();
}

void DragObject::Init() {
    if (isInit) return;
    camera = engine::Camera::main();
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    std::vector<engine::Vector2> outline;
    spriteRenderer->sprite()->GetPhysicsShape(0, outline);
    GetComponent<engine::PolygonCollider2D>()->SetPath(0, outline);
    isInit = true;
    pos.z = transform().position().z;
    // The listeners capture a handle instead of a bare `this`, so an event that arrives after the
    // object is destroyed does nothing.
    engine::Handle<DragObject> self(this);
    downListener = Master::AddEventTriggerListener(*eventTrigger, engine::EventTriggerType::PointerDown,
                                                   [self](engine::PointerEventData& data) {
                                                       if (self) self->OnPointerDown(data);
                                                   });
    dragListener = Master::AddEventTriggerListener(*eventTrigger, engine::EventTriggerType::Drag,
                                                   [self](engine::PointerEventData& data) {
                                                       if (self) self->OnDrag(data);
                                                   });
}

void DragObject::RemoveAllListener() {
    isInit = false;
    if (engine::EventTrigger* trigger = eventTrigger.Get()) {
        Master::RemoveEventTriggerListener(*trigger, engine::EventTriggerType::PointerDown, downListener);
        Master::RemoveEventTriggerListener(*trigger, engine::EventTriggerType::Drag, dragListener);
    }
}

engine::Vector3 DragObject::WorldPointUnderPointer(const engine::PointerEventData& data) const {
    const engine::Camera* cam = camera.Get();
    // A camera at z = -10 gives a depth of 10, which reaches z = 0 when the camera is not rotated.
    const float depth = -cam->transform().position().z;
    return cam->ScreenToWorldPoint({data.position.x, data.position.y, depth});
}

void DragObject::OnPointerDown(engine::PointerEventData& data) {
    if (!isDragable) return;
    deltaVt = transform().position() - WorldPointUnderPointer(data);
}

void DragObject::OnDrag(engine::PointerEventData& data) {
    if (!isDragable) return;
    const engine::Vector3 p = WorldPointUnderPointer(data);
    const engine::Vector3 current = transform().position();
    // An object at x = 5 pressed at x = 4 has an offset of 1, so a pointer at 7 puts it at 8. A
    // locked axis keeps its current value.
    pos.x = horizontal ? p.x + deltaVt.x : current.x;
    pos.y = vertical ? p.y + deltaVt.y : current.y;
    pos.z = current.z;
    transform().SetPosition(pos);
}

void DemoDragObject::Start() {
    if (DragObject* first = dragObject0.Get()) first->Init();
    if (DragObject* second = dragObject1.Get()) second->Init();
}

}  // namespace WUXLib
