#pragma once
// The placement of a UI element: a rectangle laid out relative to its parent's rectangle.
//
// The anchors (fractions of the parent's rectangle) give a reference region; `sizeDelta` is how much
// larger than that region the rectangle is, and `anchoredPosition` places the pivot relative to the
// anchors' reference point. The local position of the Transform stays the source of truth (tweens and
// layouts move it); `anchoredPosition` is derived from it. When a rectangle changes size or pivot, its
// children keep their anchored positions, so they follow their anchors.
//
// Objects are made with `GameObject::Create<RectTransform>(...)`. Main thread only.
#include "core/Math.h"
#include "core/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // The rectangle in this object's local space, relative to the pivot.
    Rect rect() const;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    // Keeps the anchored position: the rectangle moves around its new pivot.
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    // Lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const {
        return anchoredPosition() - Vector2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y};
    }
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const {
        return anchoredPosition() + Vector2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
    }
    void SetOffsetMax(Vector2 v);
    // Makes the rectangle `size` long along `axis` with the anchors it has.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    void GetLocalCorners(Vector3 corners[4]) const;

private:
    // The parent's rectangle (empty when the parent has none) and the point of it the anchors refer to.
    Rect parentRect() const;
    Vector2 anchorReference() const;
    // Runs `change` on this rectangle while every rectangle below keeps its anchored position.
    template <class F>
    void ChangeKeepingLayout(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
