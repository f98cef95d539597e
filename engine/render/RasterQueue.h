#pragma once
// Draws recorded for one render target and drawn together later, in horizontal bands of its rows. Each
// band draws every recorded draw clipped to its rows, in the order recorded. A pixel's value depends only
// on the draws that cover it and their order, so the picture is the one that drawing each at once gives;
// a band of rows stays in the processor's cache while all its draws land on it, and bands share no
// pixel, so several threads draw them at once. What a draw reads (texels, another target's pixels) must
// stay as it is until Draw: the owner of the queue draws it before they change.
#include <array>
#include <vector>

#include "render/BandWorkers.h"
#include "render/SoftwareRaster.h"

namespace engine {

class RasterQueue {
public:
    // Replaces the pixels of `area` inside the surface and its clip (raster::Fill).
    void Fill(const raster::Surface& surface, RectInt area, Color32 color);
    // Triangles of `indices` (three each) over `vertices` (raster::FillTriangle); a triangle with an index
    // out of range is left out. `texture` null: the vertex colours alone.
    void Triangles(const raster::Surface& surface, const raster::Image* texture, const DeviceVertex* vertices,
                   int vertexCount, const int* indices, int indexCount, BlendMode mode);

    bool empty() const { return draws_.empty(); }
    // Draws and triangles recorded: what the queue holds in memory.
    size_t size() const { return draws_.size() + triangles_.size(); }
    // Forgets every recorded draw (what is about to be painted over wholly).
    void Clear();
    // Draws everything recorded, in bands on `workers` and the caller, then forgets it.
    void Draw(BandWorkers& workers);

private:
    struct Recorded {
        raster::Surface surface;
        raster::Image texture;
        bool textured, fill;
        BlendMode mode;
        RectInt area;  // a fill's
        Color32 color;
        size_t first, count;  // a triangle draw's, in triangles_
        int top, bottom;      // the rows it can touch, [top, bottom)
    };
    void Record(Recorded draw, float top, float bottom);
    void DrawRows(int top, int bottom) const;

    std::vector<Recorded> draws_;
    std::vector<std::array<DeviceVertex, 3>> triangles_;
    size_t work_ = 0;  // pixels of the draws' rows, fills counted cheaper: an upper bound on the cost
};

}  // namespace engine
