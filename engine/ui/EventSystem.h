#pragma once
// Routes pointer input to UI elements. Each frame, in the event phase, every pointer that Input reports
// (finger, or the mouse as finger 0) is raycast over every enabled canvas, topmost canvas and element first,
// then into the 2D physics world through every enabled PhysicsRaycaster2D (world objects below the UI);
// the topmost raycast target receives the events, which bubble up to the nearest parent object that handles
// them:
//   press   -> pointer down (nearest down handler; it or the nearest click handler takes the press)
//   move    -> enter / exit as the element under the pointer changes; begin drag once the pointer
//              has moved `pixelDragThreshold` pixels, then drag
//   release -> pointer up to the pressed object; click when it is released over that same object and
//              no drag took it; end drag; exit
// Handlers run inside Lifecycle::Guard, so one that throws is logged and the frame goes on. Nothing is
// delivered while the engine is frozen. Main thread only.
#include <map>
#include <span>
#include <vector>

#include "ui/PointerEvents.h"

namespace engine {

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

// One pointer's state in one frame, in screen pixels (y up).
struct PointerSample {
    int pointerId = 0;
    Vector2 position;
    PointerPhase phase = PointerPhase::Began;
};

class EventSystem {
public:
    // The UI's event system; using it installs the UI into the frame loop.
    static EventSystem* current();

    // True while that pointer is down over any UI raycast target (world objects do not count).
    bool IsPointerOverGameObject(int pointerId = 0) const;
    // Every raycast target under `eventData.position`, topmost first: UI elements, then world objects.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    int pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

private:
    friend class UiModule;
    // Handles one frame's samples, in order. A pointer that is down and missing from them is lifted
    // without a click.
    void Process(std::span<const PointerSample> samples);
    // Forgets every pointer without sending anything (engine shutdown).
    void Reset();
    void HandleSample(const PointerSample& sample);
    void Raycast(PointerEventData& data) const;
    void Press(PointerEventData& data);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data, bool canceled);
    void UpdateHover(PointerEventData& data, GameObject* target);

    std::map<int, PointerEventData> pointers_;  // pointers that are down
    int dragThreshold_ = 10;
};

}  // namespace engine
