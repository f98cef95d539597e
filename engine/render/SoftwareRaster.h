#pragma once
// The software renderer's pixel work: triangles filled row by row with pixel-centre sampling (nearest
// texel), colour modulation and SDL2's blend equations in 8-bit integer maths, and solid fills. A
// triangle's rows are set up a batch at a time, then each row's texels are fetched a chunk ahead and
// blended four pixels at a time in 16-bit vector lanes, without a branch per pixel. The device calls
// these for one band of rows at a time (RasterQueue), so the rows being drawn stay in cache. Plain
// functions over pixel memory that the caller owns and keeps alive for the call; no engine state, so
// any thread may use them on pixels no other thread touches.
#include "render/RenderDevice.h"

namespace engine::raster {

// Pixels drawn into, top row first, and the rectangle that drawing keeps to (device pixels; the parts
// outside the surface are ignored).
struct Surface {
    Color32* pixels;
    int width, height;
    RectInt clip;
};

// Texels read, top row first.
struct Image {
    const Color32* pixels;
    int width, height;
};

// Replaces the pixels of `area` that lie inside the surface and its clip with `color`.
void Fill(const Surface& surface, RectInt area, Color32 color);

// Draws one triangle in device pixels. `texture` null draws the vertex colours alone. A pixel is drawn
// when its centre lies inside, with the left and top edges in and the right and bottom edges out, so
// triangles that share an edge never both draw a pixel on it.
void FillTriangle(const Surface& surface, const Image* texture, const DeviceVertex& a, const DeviceVertex& b,
                  const DeviceVertex& c, BlendMode mode);

}  // namespace engine::raster
