#include "game/panels/ShrinkToFit.h"

#include <algorithm>

#include "ui/RectTransform.h"

namespace Game {

void ShrinkToFit::Apply() {
    auto* self = dynamic_cast<engine::RectTransform*>(&transform());
    auto* parent = self ? dynamic_cast<engine::RectTransform*>(self->parent()) : nullptr;
    if (!parent) return;
    const engine::Rect own = self->rect(), room = parent->rect();
    if (!(own.width > 0 && own.height > 0)) return;
    const float scale = std::min({1.0f, room.width / own.width, room.height / own.height});
    // Written as "above 0" so that a NaN (a parent not laid out yet) changes nothing.
    if (scale > 0 && self->localScale() != engine::Vector3{scale, scale, 1})
        self->SetLocalScale({scale, scale, 1});
}

}  // namespace Game
