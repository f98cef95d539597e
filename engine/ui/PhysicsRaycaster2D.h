#pragma once
// Lets the event system reach world objects: on a camera, it casts each pointer into the 2D physics world
// after the canvases, so pointer events (down, drag, click, ...) reach objects with a collider under the
// pointer, nearest the camera (lowest z) first, below every UI element. Objects need a collider, and a
// handler (an EventTrigger, say) on the collider's object or a parent. Main thread only.
#include <vector>

#include "core/Component.h"

namespace engine {

class Camera;
struct RaycastResult;
class PointerEventData;

class PhysicsRaycaster2D final : public Component {
public:
    // The camera on the same object; null when there is none.
    Camera* eventCamera() const;
    // Appends the objects under the pointer, nearest first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    // Enabled raycasters, in enabling order.
    static const std::vector<PhysicsRaycaster2D*>& all();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
