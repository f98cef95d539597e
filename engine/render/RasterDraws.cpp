/*
 * Compares recorded draws by value and tells when one fill covers its whole target. Both tests
 * lean towards no: draws that would look alike may be reported as different, and only a fill can
 * count as covering. Neither changes the lists.
 */
#include "render/RasterDraws.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

bool SameSurface(const raster::Surface& a, const raster::Surface& b) {
    return a.pixels == b.pixels && a.width == b.width && a.height == b.height && a.clip == b.clip;
}

// Vertices compare by their bits: a value that rounds alike but differs is taken as a change.
bool SameVertices(const std::array<DeviceVertex, 3>& a, const std::array<DeviceVertex, 3>& b) {
    static_assert(sizeof(DeviceVertex) == sizeof(float) * 4 + sizeof(Color32), "no padding to compare");
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

}  // namespace

bool RasterDraws::Same(size_t i, const RasterDraws& other, size_t j) const {
    const RasterDraw& a = draws[i];
    const RasterDraw& b = other.draws[j];
    if (!SameSurface(a.surface, b.surface) || a.fill != b.fill || a.textured != b.textured ||
        a.mode != b.mode)
        return false;
    if (a.fill) return a.area == b.area && a.color == b.color;
    // Version 0 stands for texels that may change unseen, so such a draw equals no other, not even
    // itself.
    if (a.textured && (a.version == 0 || a.version != b.version || a.texture.pixels != b.texture.pixels ||
                       a.texture.width != b.texture.width || a.texture.height != b.texture.height))
        return false;
    // Equal counts keep the second range inside the other list; the offsets may differ.
    return a.count == b.count &&
           std::equal(triangles.begin() + static_cast<long>(a.first),
                      triangles.begin() + static_cast<long>(a.first + a.count),
                      other.triangles.begin() + static_cast<long>(b.first), SameVertices);
}

bool RasterDraws::PaintsAll(size_t i) const {
    const RasterDraw& d = draws[i];
    const raster::Surface& s = d.surface;
    // On a 720-wide target, x -5 with width 725 just reaches the right edge; width 724 misses a
    // column.
    const auto covers = [&](const RectInt& r) {
        return r.x <= 0 && r.y <= 0 && r.x + r.width >= s.width && r.y + r.height >= s.height;
    };
    return d.fill && covers(d.area) && covers(s.clip);
}

}  // namespace engine
