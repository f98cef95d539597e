#pragma once
// A set of layers, one bit per layer; the physics queries take its value.
namespace engine {

struct LayerMask {
    int value = 0;
    constexpr bool operator==(const LayerMask&) const = default;
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && ((value >> layer) & 1) != 0;
    }
};

}  // namespace engine
