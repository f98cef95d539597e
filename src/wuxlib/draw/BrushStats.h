#pragma once
// One brush: its stamp shapes, the paint's opacity, and the spacing rules of a stroke (in canvas pixels).
#include <memory>
#include <utility>
#include <vector>

#include "render/Texture.h"

namespace WUXLib {

class BrushStats {
public:
    using Textures = std::vector<std::shared_ptr<engine::Texture2D>>;
    BrushStats() = default;
    BrushStats(Textures brushTex, float alpha, float minDis, float maxDis, float spawnDistance)
        : brushTex(std::move(brushTex)),
          alpha(alpha),
          minDis(minDis),
          maxDis(maxDis),
          spawnDistance(spawnDistance) {}

    const Textures& BrushTex() const { return brushTex; }
    float Alpha() const { return alpha; }
    // A new stamp once the pointer has moved this far from the last accepted sample.
    float MinDis() const { return minDis; }
    // A move this long or longer is filled with extra stamps ...
    float MaxDis() const { return maxDis; }
    // ... one per this many pixels.
    float SpawnDistance() const { return spawnDistance; }
    // The width of the first stamp texture.
    int Diameter() const { return brushTex.empty() ? 0 : brushTex.front()->width(); }

private:
    Textures brushTex;
    float alpha = 1;
    float minDis = 0;
    float maxDis = 0;
    float spawnDistance = 1;
};

}  // namespace WUXLib
