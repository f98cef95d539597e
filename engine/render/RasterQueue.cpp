#include "render/RasterQueue.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rows per band: a band of a 720-pixel-wide target is 180 KiB, which a core's cache holds along with the
// textures drawn into it.
constexpr int kBandRows = 64;
// Below this much work (pixels blended), handing out bands costs more than it saves.
constexpr size_t kSmallWork = 64 * 1024;
// A filled pixel costs about this much less than a blended one: a clear alone is drawn on the caller.
constexpr size_t kFillCost = 16;

// The work of a draw: pixels of its rows, fills counted cheaper. An upper bound on its cost.
size_t Work(const RasterDraw& d) {
    const size_t pixels = static_cast<size_t>(d.bottom - d.top) * static_cast<size_t>(d.surface.width);
    return d.fill ? pixels / kFillCost : pixels;
}

// The rows of the surface's clip.
int ClipTop(const raster::Surface& s) { return std::max(0, s.clip.y); }
int ClipBottom(const raster::Surface& s) { return std::min(s.height, s.clip.y + s.clip.height); }

}  // namespace

void RasterQueue::Record(RasterDraw draw, float top, float bottom) {
    const int y0 = ClipTop(draw.surface), y1 = ClipBottom(draw.surface);
    if (y0 >= y1) return;
    // Kept to the clip, NaN included; a row is drawn when its centre lies in [top, bottom).
    const float lo =
        top >= static_cast<float>(y0) ? std::min(top, static_cast<float>(y1)) : static_cast<float>(y0);
    const float hi =
        bottom <= static_cast<float>(y1) ? std::max(bottom, static_cast<float>(y0)) : static_cast<float>(y1);
    draw.top = std::max(y0, static_cast<int>(std::floor(lo)));
    draw.bottom = std::min(y1, static_cast<int>(std::ceil(hi)) + 1);
    if (draw.top >= draw.bottom) return;
    list_.draws.push_back(draw);
}

void RasterQueue::Fill(const raster::Surface& surface, RectInt area, Color32 color) {
    Record({.surface = surface,
            .texture = {},
            .version = 0,
            .textured = false,
            .fill = true,
            .mode = BlendMode::Opaque,
            .area = area,
            .color = color,
            .first = 0,
            .count = 0,
            .top = 0,
            .bottom = 0},
           static_cast<float>(area.y), static_cast<float>(area.y) + static_cast<float>(area.height));
}

void RasterQueue::Triangles(const raster::Surface& surface, const raster::Image* texture, uint64_t version,
                            const DeviceVertex* v, int vertexCount, const int* indices, int indexCount,
                            BlendMode mode) {
    auto& triangles = list_.triangles;
    const size_t first = triangles.size();
    float top = INFINITY, bottom = -INFINITY;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= vertexCount || ib >= vertexCount || ic >= vertexCount)
            continue;
        triangles.push_back({v[ia], v[ib], v[ic]});
        for (const DeviceVertex* p : {&v[ia], &v[ib], &v[ic]}) {
            // NaN spreads to the whole clip.
            top = p->y >= top ? top : std::isnan(p->y) ? -INFINITY : p->y;
            bottom = p->y <= bottom ? bottom : std::isnan(p->y) ? INFINITY : p->y;
        }
    }
    if (triangles.size() == first) return;
    const size_t before = list_.draws.size();
    Record({.surface = surface,
            .texture = texture ? *texture : raster::Image{},
            .version = texture ? version : 0,
            .textured = texture != nullptr,
            .fill = false,
            .mode = mode,
            .area = {},
            .color = {},
            .first = first,
            .count = triangles.size() - first,
            .top = 0,
            .bottom = 0},
           top, bottom);
    if (list_.draws.size() == before) triangles.resize(first);
}

void RasterQueue::Clear() { list_.Clear(); }

void RasterQueue::DrawRows(size_t from, size_t to, int top, int bottom) const {
    for (size_t k = from; k < to; ++k) {
        const RasterDraw& d = list_.draws[k];
        if (d.bottom <= top || d.top >= bottom) continue;
        raster::Surface s = d.surface;
        const int y0 = std::max(ClipTop(s), top), y1 = std::min(ClipBottom(s), bottom);
        s.clip.y = y0, s.clip.height = y1 - y0;
        if (d.fill) {
            raster::Fill(s, d.area, d.color);
            continue;
        }
        const raster::Image* texture = d.textured ? &d.texture : nullptr;
        for (size_t i = d.first; i < d.first + d.count; ++i) {
            const auto& t = list_.triangles[i];
            raster::FillTriangle(s, texture, t[0], t[1], t[2], d.mode);
        }
    }
}

void RasterQueue::Draw(BandWorkers& workers, StillLayer* still) {
    const auto& draws = list_.draws;
    if (draws.empty()) return;
    int top = draws.front().top, bottom = draws.front().bottom;
    for (const RasterDraw& d : draws) top = std::min(top, d.top), bottom = std::max(bottom, d.bottom);
    const StillLayer::Plan plan = still ? still->Prepare(list_) : StillLayer::Plan{};
    // Copying rows back from the layer, or into it, costs about what filling them does.
    const size_t width = static_cast<size_t>(draws.front().surface.width);
    size_t work = (plan.restored > 0 ? still->changedRows() * width / kFillCost : 0) +
                  (plan.kept > plan.restored ? static_cast<size_t>(bottom - top) * width / kFillCost : 0);
    for (size_t k = plan.restored; k < draws.size(); ++k) work += Work(draws[k]);
    const int bands = work < kSmallWork ? 1 : (bottom - top + kBandRows - 1) / kBandRows;
    Color32* pixels = draws.front().surface.pixels;
    workers.Run(bands, [&](int band) {
        const int y0 = bands == 1 ? top : top + band * kBandRows;
        const int y1 = bands == 1 ? bottom : std::min(bottom, y0 + kBandRows);
        size_t from = plan.restored;
        if (from > 0) still->Restore(pixels, y0, y1);
        if (plan.kept > from) {
            DrawRows(from, plan.kept, y0, y1);
            still->Keep(pixels, y0, y1);
            from = plan.kept;
        }
        DrawRows(from, draws.size(), y0, y1);
    });
    if (still) still->Finish(list_, plan);
    Clear();
}

}  // namespace engine
