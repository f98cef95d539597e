#pragma once
// What the event system tells UI components about a pointer (a finger, or the mouse as finger 0), and the
// handler interfaces a component implements to hear it. Handlers run on the main thread inside the
// frame's event phase; they may create, deactivate and destroy objects (the event system re-checks
// every object it still holds before using it).
#include <vector>

#include "core/GameObject.h"
#include "core/Math.h"
#include "core/Object.h"

namespace engine {

class Camera;
class Canvas;

// One UI element under a screen point.
struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<Canvas> canvas;  // the root canvas it belongs to; none for a world object
    int depth = 0;          // draw index inside its canvas: larger draws above
    int sortingOrder = 0;   // of its canvas
    Vector2 screenPosition;
    Vector3 worldPosition;  // where the point meets the element's plane

    GameObject* object() const { return gameObject.Get(); }
    bool isValid() const { return gameObject.Get() != nullptr; }
    // A UI element (not a world object found by a PhysicsRaycaster2D).
    bool isUI() const;
    // The camera of its canvas (null for an overlay canvas and for world objects).
    Camera* eventCamera() const;
};

class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position;       // screen pixels, y up
    Vector2 delta;          // since the previous report
    Vector2 pressPosition;  // where the press began
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Handle<GameObject> pointerEnter;     // the element the pointer is over
    Handle<GameObject> pointerPress;     // the object that took the press (down or click handler)
    Handle<GameObject> rawPointerPress;  // the element under the press, handler or not
    Handle<GameObject> pointerDrag;      // the object that takes the drag
    std::vector<Handle<GameObject>> hovered;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    // The cameras through which the press / the current element were seen (null: overlay).
    Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera(); }
    Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera(); }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
// A press and a release over the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
