/*
 * Works out the rectangle on each call from the anchors, pivot, sizeDelta and the parent's
 * rectangle, so nothing derived is cached. Only the local position is stored; the anchored
 * position is that minus the anchor reference point. Changing an anchor, the pivot or the size
 * would therefore shift anchored positions, so those four setters go through ChangeKeepingLayout,
 * which records them first and writes them back after. The offset and axis setters build on
 * SetSizeDelta.
 */
#include "ui/RectTransform.h"

#include <vector>

#include "core/GameObject.h"

namespace engine {

namespace {

struct Kept {
    RectTransform* rect;
    Vector3 anchored;
};

// Every rectangle under `t`, with the anchored position it has now.
void CollectBelow(const Transform& t, std::vector<Kept>& out) {
    for (int i = 0; i < t.childCount(); ++i) {
        Transform* child = t.GetChild(i);
        // A plain Transform is not stored, but the walk still goes through it to rectangles
        // further down.
        if (auto* r = dynamic_cast<RectTransform*>(child)) out.push_back({r, r->anchoredPosition3D()});
        CollectBelow(*child, out);
    }
}

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

template <class F>
void RectTransform::ChangeKeepingLayout(F&& change) {
    // Must be read before change() runs, because anchored positions are derived from the very
    // fields it alters. This rectangle is the first entry, so it keeps its own too.
    std::vector<Kept> kept{{this, anchoredPosition3D()}};
    CollectBelow(*this, kept);
    change();
    // Parents come before their children, so each one is placed in its parent's final rectangle.
    for (auto& k : kept) k.rect->SetAnchoredPosition3D(k.anchored);
}

Rect RectTransform::parentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

Vector2 RectTransform::anchorReference() const {
    const Rect pr = parentRect();
    // The pivot picks a point between the anchors: anchors 0 and 1 with pivot 0.5, in a parent 200
    // wide starting at x = -100, refer to -100 + 200 * 0.5 = 0.
    const Vector2 a{Mathf::LerpUnclamped(anchorMin_.x, anchorMax_.x, pivot_.x),
                    Mathf::LerpUnclamped(anchorMin_.y, anchorMax_.y, pivot_.y)};
    return Vector2{pr.x, pr.y} + Mul(pr.size(), a);
}

Rect RectTransform::rect() const {
    // In a parent 200 wide, anchors 0 and 1 with a sizeDelta of -20 give a width of 180. With the
    // anchors together the width is sizeDelta itself.
    const Vector2 size = Mul(parentRect().size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetAnchorMin(Vector2 v) {
    ChangeKeepingLayout([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    ChangeKeepingLayout([&] { anchorMax_ = v; });
}
void RectTransform::SetPivot(Vector2 v) {
    ChangeKeepingLayout([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    ChangeKeepingLayout([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 p = localPosition();
    return Vector2{p.x, p.y} - anchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 v) { SetAnchoredPosition3D({v.x, v.y, localPosition().z}); }

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    const Vector2 ref = anchorReference();
    SetLocalPosition({ref.x + v.x, ref.y + v.y, v.z});
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 delta = v - offsetMin();
    // The upper-right corner stays put. With width 100, pivot 0.5 and anchored x 0, moving the
    // lower offset from -50 to -30 makes the width 80 and anchored x 10, so the upper offset is
    // still 10 + 40 = 50.
    const Vector2 anchored = anchoredPosition() + Mul(delta, Vector2::one() - pivot_);
    SetSizeDelta(sizeDelta_ - delta);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 delta = v - offsetMax();
    // Here the lower-left corner stays, so the pivot moves by its own fraction of the change.
    const Vector2 anchored = anchoredPosition() + Mul(delta, pivot_);
    SetSizeDelta(sizeDelta_ + delta);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = parentRect().size();
    Vector2 d = sizeDelta_;
    // Solves the size formula of rect() for sizeDelta: a size of 150 in a parent 200 wide with
    // anchors 0.25 and 0.75 needs 150 - 100 = 50.
    if (axis == Axis::Horizontal)
        d.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    for (int i = 0; i < 4; ++i) corners[i] = TransformPoint(corners[i]);
}

}  // namespace engine
