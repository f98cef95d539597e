#pragma once
// Draws recorded for one render target and drawn together later, in horizontal bands of its rows. Each
// band draws every recorded draw clipped to its rows, in the order recorded. A pixel's value depends only
// on the draws that cover it and their order, so the picture is the one that drawing each at once gives;
// a band of rows stays in the processor's cache while all its draws land on it, and bands share no
// pixel, so several threads draw them at once. What a draw reads (texels, another target's pixels) must
// stay as it is until Draw: the owner of the queue draws it before they change.
#include "render/BandWorkers.h"
#include "render/RasterDraws.h"
#include "render/StillLayer.h"

namespace engine {

class RasterQueue {
public:
    // Replaces the pixels of `area` inside the surface and its clip (raster::Fill).
    void Fill(const raster::Surface& surface, RectInt area, Color32 color);
    // Triangles of `indices` (three each) over `vertices` (raster::FillTriangle); a triangle with an index
    // out of range is left out. `texture` null: the vertex colours alone. `version` tells its pixels
    // apart over time (RasterDraw::version).
    void Triangles(const raster::Surface& surface, const raster::Image* texture, uint64_t version,
                   const DeviceVertex* vertices, int vertexCount, const int* indices, int indexCount,
                   BlendMode mode);

    bool empty() const { return list_.draws.empty(); }
    // Draws and triangles recorded: what the queue holds in memory.
    size_t size() const { return list_.draws.size() + list_.triangles.size(); }
    // Forgets every recorded draw (what is about to be painted over wholly).
    void Clear();
    // Draws everything recorded, in bands on `workers` and the caller, then forgets it. `still`, the layer
    // of the target drawn into, gives the leading draws that repeat earlier frames' and keeps new ones.
    void Draw(BandWorkers& workers, StillLayer* still = nullptr);

private:
    void Record(RasterDraw draw, float top, float bottom);
    // Draws [from, to) of the list, within rows [top, bottom).
    void DrawRows(size_t from, size_t to, int top, int bottom) const;

    RasterDraws list_;
};

}  // namespace engine
