/*
 * Takes a screen point to a rectangle in steps that build on each other: a ray along +z meets the
 * rectangle's plane, the hit goes into local space, and the local point is tested against the
 * rectangle. The other direction projects world points to pixels and boxes them. No state is kept,
 * and a null camera means world x and y are already pixels.
 */
#include "ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "render/Camera.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector3& worldPoint) {
    // Cameras look along +z; an overlay's world space is the screen, seen the same way.
    const Vector3 origin = cam ? cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0})
                               : Vector3{screenPoint.x, screenPoint.y, 0};
    const Vector3 dir = Vector3::forward();
    const Vector3 normal = rect.rotation() * Vector3::forward();
    const float denom = Vector3::Dot(dir, normal);
    // The plane is seen edge-on: the ray runs along it, and dividing by denom would give a huge or
    // infinite distance.
    if (std::fabs(denom) < 1e-6f) return false;
    // From an origin at z = -10, an unrotated rectangle at z = 0 gives t = 10. A negative t is
    // accepted, so a plane behind the origin is hit too.
    const float t = Vector3::Dot(rect.position() - origin, normal) / denom;
    worldPoint = origin + dir * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector2& localPoint) {
    const Vector3 s = rect.lossyScale();
    // A zero x or y scale has no inverse, so this comes before InverseTransformPoint.
    if (s.x == 0 || s.y == 0) return false;
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* cam) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 worldPoint) {
    if (!cam) return {worldPoint.x, worldPoint.y};
    const Vector3 s = cam->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

Rect RectTransformUtility::GetScreenRect(const RectTransform& rect) {
    const Canvas* canvas = nullptr;
    // The nearest enabled canvas at or above the rectangle decides the camera. With none found,
    // the corners are taken as screen pixels.
    for (const Transform* t = &rect; t && !canvas; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->isActiveAndEnabled()) canvas = c;
    const Camera* cam = canvas ? canvas->eventCamera() : nullptr;
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    // Rotation can put any corner outermost, so the box grows over all four: a square of side 100
    // turned by 45 degrees gets a box about 141 wide.
    Vector2 lo = WorldToScreenPoint(cam, corners[0]), hi = lo;
    for (int i = 1; i < 4; ++i) {
        const Vector2 p = WorldToScreenPoint(cam, corners[i]);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
