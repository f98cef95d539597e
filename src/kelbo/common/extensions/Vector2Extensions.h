#pragma once
#include <optional>

#include "core/Math.h"

namespace Kelbo {

class Vector2Extensions {
public:
    // A copy with each given component replaced.
    static engine::Vector2 With(engine::Vector2 v, std::optional<float> x = {}, std::optional<float> y = {}) {
        return {x.value_or(v.x), y.value_or(v.y)};
    }
    static engine::Vector2 Add(engine::Vector2 v, float x = 0, float y = 0) { return {v.x + x, v.y + y}; }
    // A distance of exactly `range` is in range.
    static bool InRangeOf(engine::Vector2 current, engine::Vector2 target, float range) {
        return (current - target).sqrMagnitude() <= range * range;
    }
};

}  // namespace Kelbo
