#pragma once
// Draws recorded for one render target, in the order they were asked for: what RasterQueue holds until it
// draws them, and what StillLayer compares from one frame to the next.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/SoftwareRaster.h"

namespace engine {

struct RasterDraw {
    raster::Surface surface;
    raster::Image texture;
    // The texture's pixels over time (Texture2D::version); 0 for pixels that change unseen (another
    // target's).
    uint64_t version;
    bool textured, fill;
    BlendMode mode;
    RectInt area;  // a fill's
    Color32 color;
    size_t first, count;  // a triangle draw's, in the list's triangles
    int top, bottom;      // the rows it can touch, [top, bottom)
};

class RasterDraws {
public:
    std::vector<RasterDraw> draws;
    std::vector<std::array<DeviceVertex, 3>> triangles;

    // Draw `i` of this list puts down the very pixels that draw `j` of `other` does, over the same pixels:
    // the same target, clip, texels, vertices, colours and blend.
    bool Same(size_t i, const RasterDraws& other, size_t j) const;
    // Draw `i` paints every pixel of its target, whatever they held.
    bool PaintsAll(size_t i) const;
    void Clear() {
        draws.clear();
        triangles.clear();
    }
};

}  // namespace engine
