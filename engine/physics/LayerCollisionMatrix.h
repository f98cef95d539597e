#pragma once
// Which pairs of the 32 layers meet in the simulation: collisions and triggers between colliders whose
// objects are on layers set apart here never begin (Box2D does not even make a contact for them), while
// queries still find every collider by their own layer mask. Every pair meets until told otherwise.
//
// Box2D filters pairs by 16 category bits. Layers set apart from some layer get a bit each, in layer
// order; every other layer shares the last bit, which all of them meet. So up to 15 layers can take part
// in exceptions, which is checked when one is made.
#include <array>
#include <cstdint>

namespace engine {

// What Box2D's filter of a fixture takes: its own category and the categories it meets.
struct LayerFilterBits {
    uint16_t category;
    uint16_t mask;
    constexpr bool operator==(const LayerFilterBits&) const = default;
};

class LayerCollisionMatrix {
public:
    static constexpr int kLayers = 32;
    static constexpr int kMostSetApart = 15;

    // Sets the pair apart (ignore) or lets it meet again; the order of the two does not matter. False,
    // with the matrix unchanged, for a layer outside 0..31 or when it would take a 16th layer into the
    // exceptions.
    bool Ignore(int layer1, int layer2, bool ignore = true);
    bool Ignored(int layer1, int layer2) const;
    // The filter of a collider on `layer`; a layer outside 0..31 meets everything.
    LayerFilterBits FilterOf(int layer) const;

    bool operator==(const LayerCollisionMatrix&) const = default;

private:
    static bool Valid(int layer) { return layer >= 0 && layer < kLayers; }
    // Layers with at least one pair set apart.
    uint32_t ExceptionalLayers() const;

    std::array<uint32_t, kLayers> apart_{};  // bit b of apart_[a]: layers a and b do not meet
};

}  // namespace engine
