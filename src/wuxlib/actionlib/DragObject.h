#pragma once
// Lets the player drag a sprite object in the world with a finger or the mouse, optionally along one
// axis only, keeping the offset it had from the pointer at the press. The sprite's first physics shape
// becomes the outline of the object's polygon collider, which is what the pointer hits (a
// PhysicsRaycaster2D on the camera carries pointer events to world objects). Inert until Init, by itself
// at start when `isInitAwake`, or by its owner. Main thread only.
#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"
#include "wuxlib/common/Master.h"

namespace engine {
class Camera;
class EventTrigger;
class PointerEventData;
class SpriteRenderer;
}  // namespace engine

namespace WUXLib {

class DragObject : public engine::Component {
public:
    engine::Handle<engine::EventTrigger> eventTrigger;  // whose pointer-down and drag events drive the drag
    bool isInitAwake = true;

    engine::EventTrigger* EventTrigger() const { return eventTrigger.Get(); }
    bool IsDragable() const { return isDragable; }
    void SetIsDragable(bool dragable) { isDragable = dragable; }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool on) { horizontal = on; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool on) { vertical = on; }
    bool IsInit() const { return isInit; }

    // Once: camera, renderer, collider outline, and the two trigger listeners.
    void Init();
    // Back to the inert state: the listeners go, a later Init adds them again.
    void RemoveAllListener();
    void OnPointerDown(engine::PointerEventData& data);
    void OnDrag(engine::PointerEventData& data);

    void Start() override;

private:
    // The pointer's screen point on the plane z = 0 as the camera sees it.
    engine::Vector3 WorldPointUnderPointer(const engine::PointerEventData& data) const;

    bool isInit = false;
    bool isDragable = true;
    bool horizontal = true;
    bool vertical = true;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    engine::Vector3 deltaVt{};
    engine::Vector3 pos{};
    engine::Handle<engine::Camera> camera;
    Master::TriggerListenerId downListener = 0;
    Master::TriggerListenerId dragListener = 0;
};

// Starts two drag objects.
class DemoDragObject : public engine::Component {
public:
    engine::Handle<DragObject> dragObject0;
    engine::Handle<DragObject> dragObject1;
    void Start() override;
};

}  // namespace WUXLib
