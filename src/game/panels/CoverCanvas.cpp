/*
 * Each Apply takes the canvas's and the parent's rectangles, moves the canvas's edges into the
 * parent's space and writes them as offsets from fully stretched anchors.
 */
#include "game/panels/CoverCanvas.h"

#include "core/GameObject.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace Game {

namespace {

// The outermost rectangle above `t` that carries a canvas.
engine::RectTransform* CanvasRect(engine::Transform* t) {
    engine::RectTransform* found = nullptr;
    // The walk goes on to the root, so a later find overwrites an earlier one and nested canvases
    // are passed over.
    for (; t; t = t->parent())
        if (t->gameObject().GetComponent<engine::Canvas>())
            if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) found = rt;
    return found;
}

}  // namespace

void CoverCanvas::Apply() {
    auto* self = dynamic_cast<engine::RectTransform*>(&transform());
    auto* parent = self ? dynamic_cast<engine::RectTransform*>(self->parent()) : nullptr;
    engine::RectTransform* canvas = parent ? CanvasRect(parent) : nullptr;
    if (!canvas || canvas == self) return;
    // The parent's origin in the canvas's space.
    engine::Vector2 origin{0, 0};
    for (engine::Transform* t = parent; t && t != canvas; t = t->parent())
        origin = origin + engine::Vector2(t->localPosition());
    const engine::Rect whole = canvas->rect(), room = parent->rect();
    // With the canvas top at 1000, the parent's origin at -50 and its own top at 950, the top
    // offset is 1000 + 50 - 950 = 100, which reaches past the parent to the canvas edge.
    const engine::Vector2 offsetMin{whole.xMin() - origin.x - room.xMin(),
                                    whole.yMin() - origin.y - room.yMin()};
    const engine::Vector2 offsetMax{whole.xMax() - origin.x - room.xMax(),
                                    whole.yMax() - origin.y - room.yMax()};
    // Apply runs every frame, so unchanged values are not written again.
    if (self->anchorMin() == engine::Vector2{0, 0} && self->anchorMax() == engine::Vector2{1, 1} &&
        self->offsetMin() == offsetMin && self->offsetMax() == offsetMax)
        return;
    self->SetAnchorMin({0, 0});
    self->SetAnchorMax({1, 1});
    self->SetOffsetMin(offsetMin);
    self->SetOffsetMax(offsetMax);
}

}  // namespace Game
