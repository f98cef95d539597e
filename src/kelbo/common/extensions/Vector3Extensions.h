#pragma once
#include <optional>

#include "core/Math.h"

namespace Kelbo {

class Vector3Extensions {
public:
    // A copy with each given component replaced.
    static engine::Vector3 With(engine::Vector3 v, std::optional<float> x = {}, std::optional<float> y = {},
                                std::optional<float> z = {}) {
        return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
    }
    static engine::Vector3 Add(engine::Vector3 v, float x = 0, float y = 0, float z = 0) {
        return {v.x + x, v.y + y, v.z + z};
    }
    // A distance of exactly `range` is in range.
    static bool InRangeOf(engine::Vector3 current, engine::Vector3 target, float range) {
        return (current - target).sqrMagnitude() <= range * range;
    }
};

}  // namespace Kelbo
