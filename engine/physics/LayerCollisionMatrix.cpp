/*
 * Keeps a symmetric table of layer pairs set apart and packs it into Box2D category and mask bits.
 * FilterOf derives the bits from the current table, so a change made by Ignore can renumber
 * categories, and filters computed earlier may no longer fit.
 */
#include "physics/LayerCollisionMatrix.h"

#include <bit>

namespace engine {

namespace {
// The category of every layer outside the exceptions.
constexpr uint16_t kSharedCategory = 0x8000;
}  // namespace

uint32_t LayerCollisionMatrix::ExceptionalLayers() const {
    uint32_t layers = 0;
    for (int a = 0; a < kLayers; ++a)
        if (apart_[a] != 0) layers |= 1u << a;
    return layers;
}

bool LayerCollisionMatrix::Ignore(int layer1, int layer2, bool ignore) {
    if (!Valid(layer1) || !Valid(layer2)) return false;
    const std::array<uint32_t, kLayers> before = apart_;
    const uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    if (ignore) {
        apart_[layer1] |= bit2;
        apart_[layer2] |= bit1;
    } else {
        apart_[layer1] &= ~bit2;
        apart_[layer2] &= ~bit1;
    }
    // Checked on the finished table, since a layer that is already exceptional costs no new bit.
    if (std::popcount(ExceptionalLayers()) > kMostSetApart) {
        apart_ = before;
        return false;
    }
    return true;
}

bool LayerCollisionMatrix::Ignored(int layer1, int layer2) const {
    return Valid(layer1) && Valid(layer2) && ((apart_[layer1] >> layer2) & 1u) != 0;
}

LayerFilterBits LayerCollisionMatrix::FilterOf(int layer) const {
    const uint32_t exceptional = ExceptionalLayers();
    if (!Valid(layer) || !((exceptional >> layer) & 1u)) return {kSharedCategory, 0xffff};
    // Each exceptional layer's bit is its rank among them.
    const auto categoryOf = [exceptional](int l) {
        // Counts the exceptional layers below l: with 3, 5 and 9 exceptional, layer 5 has one
        // below it and gets 1 << 1 = 2. Ranks stop at 14, so none reaches kSharedCategory.
        return static_cast<uint16_t>(1u << std::popcount(exceptional & ((1u << l) - 1)));
    };
    uint16_t mask = kSharedCategory;
    for (uint32_t rest = exceptional; rest != 0; rest &= rest - 1) {
        const int other = std::countr_zero(rest);
        if (!((apart_[layer] >> other) & 1u)) mask |= categoryOf(other);
    }
    return {categoryOf(layer), mask};
}

}  // namespace engine
