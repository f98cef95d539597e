#pragma once
// A world-space rectangle taken from a UI rectangle (its position as the centre, its size values scaled to
// world units by `canvasScaler`), with point tests (lower edges inside, upper edges outside) and clamping.
#include "core/Math.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace WUXLib {

class RectDetection {
public:
    RectDetection(const engine::RectTransform& rectTrans, float canvasScaler);

    void ConvertRect(const engine::RectTransform& rectTrans);
    void ChangeRect(const engine::RectTransform& rectTrans) { ConvertRect(rectTrans); }
    bool CheckIn(const engine::Transform& trans) const;
    bool CheckIn(engine::Vector3 pos) const;
    // `pos` clamped into the rectangle, edges included; z unchanged.
    engine::Vector3 NearPos(engine::Vector3 pos) const;

    engine::Rect rect;
    float canvasScaler = 1;
};

}  // namespace WUXLib
