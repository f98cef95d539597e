/*
 * Turns a UI rectangle's centre and scaled size into a corner-based rectangle, a snapshot that
 * does not follow the source until ConvertRect runs again.
 */
#include "wuxlib/actionlib/RectDetection.h"

#include <algorithm>

#include "ui/RectTransform.h"

namespace WUXLib {

RectDetection::RectDetection(const engine::RectTransform& rectTrans, float canvasScaler)
    : canvasScaler(canvasScaler) {
    ConvertRect(rectTrans);
}

void RectDetection::ConvertRect(const engine::RectTransform& rectTrans) {
    const float w = rectTrans.sizeDelta().x * canvasScaler;
    const float h = rectTrans.sizeDelta().y * canvasScaler;
    const engine::Vector3 centre = rectTrans.position();
    // A centre of (5, 5) with a scaled size of 4 by 2 gives the corner (3, 4).
    rect = engine::Rect(centre.x - w * 0.5f, centre.y - h * 0.5f, w, h);
}

bool RectDetection::CheckIn(const engine::Transform& trans) const { return CheckIn(trans.position()); }

bool RectDetection::CheckIn(engine::Vector3 pos) const {
    return rect.x <= pos.x && pos.x < rect.x + rect.width && rect.y <= pos.y && pos.y < rect.y + rect.height;
}

// A point clamped onto the right or top edge still fails CheckIn.
engine::Vector3 RectDetection::NearPos(engine::Vector3 pos) const {
    return {std::clamp(pos.x, rect.x, rect.x + rect.width), std::clamp(pos.y, rect.y, rect.y + rect.height),
            pos.z};
}

}  // namespace WUXLib
