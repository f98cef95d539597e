#include "render/SoftwareRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

struct SoftwareRenderDevice::Buffer {
    int width, height;
    std::vector<Color32> pixels;  // top row first
};

namespace {

struct Source {
    const Color32* pixels;
    int width, height;
};

// Blend of one texel (already tinted) over a pixel, SDL2's equations in 8-bit integer maths.
inline void Blend(Color32& d, Color32 s, BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque:
            d = s;
            return;
        case BlendMode::Alpha: {
            const unsigned a = s.a;
            if (a == 0) return;
            if (a == 255) {
                d = {s.r, s.g, s.b, 255};
                return;
            }
            const unsigned ia = 255 - a;
            d.r = static_cast<uint8_t>((s.r * a + d.r * ia + 127) / 255);
            d.g = static_cast<uint8_t>((s.g * a + d.g * ia + 127) / 255);
            d.b = static_cast<uint8_t>((s.b * a + d.b * ia + 127) / 255);
            d.a = static_cast<uint8_t>(a + (d.a * ia + 127) / 255);
            return;
        }
        case BlendMode::Additive: {
            const unsigned a = s.a;
            if (a == 0) return;
            d.r = static_cast<uint8_t>(std::min(255u, d.r + (s.r * a + 127) / 255));
            d.g = static_cast<uint8_t>(std::min(255u, d.g + (s.g * a + 127) / 255));
            d.b = static_cast<uint8_t>(std::min(255u, d.b + (s.b * a + 127) / 255));
            return;
        }
    }
}

inline uint8_t Mul(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// Gradient of an attribute over the triangle's plane.
struct Plane {
    float dx, dy, at0;  // value at vertex a
    float At(float x, float y, float ax, float ay) const { return at0 + dx * (x - ax) + dy * (y - ay); }
};

Plane MakePlane(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c, float fa, float fb,
                float fc, float invArea) {
    return {((fb - fa) * (c.y - a.y) - (fc - fa) * (b.y - a.y)) * invArea,
            ((fc - fa) * (b.x - a.x) - (fb - fa) * (c.x - a.x)) * invArea, fa};
}

// x where the edge p-q crosses row centre `py`, with the edge's ends taken lower y first so that two
// triangles sharing the edge get the very same x.
inline bool EdgeX(const DeviceVertex& p0, const DeviceVertex& q0, float py, float& x) {
    const DeviceVertex& p = p0.y <= q0.y ? p0 : q0;
    const DeviceVertex& q = p0.y <= q0.y ? q0 : p0;
    if (p.y == q.y || py < p.y || py >= q.y) return false;
    x = p.x + (py - p.y) * (q.x - p.x) / (q.y - p.y);
    return true;
}

// One row of a flat-coloured textured triangle; u and v in 16.16 texels.
template <BlendMode M, bool Tint>
void TexturedSpan(Color32* d, int n, const Source& src, int64_t u, int64_t v, int64_t du, int64_t dv,
                  Color32 t) {
    const int64_t maxU = static_cast<int64_t>(src.width - 1) << 16,
                  maxV = static_cast<int64_t>(src.height - 1) << 16;
    for (int i = 0; i < n; ++i, u += du, v += dv) {
        const int64_t cu = std::clamp<int64_t>(u, 0, maxU), cv = std::clamp<int64_t>(v, 0, maxV);
        Color32 s = src.pixels[static_cast<size_t>(cv >> 16) * static_cast<size_t>(src.width) +
                               static_cast<size_t>(cu >> 16)];
        if (M != BlendMode::Opaque && s.a == 0) continue;
        if (Tint) s = {Mul(s.r, t.r), Mul(s.g, t.g), Mul(s.b, t.b), Mul(s.a, t.a)};
        Blend(d[i], s, M);
    }
}

template <BlendMode M, bool Tint>
void Span(Color32* d, int n, const Source& src, float u, float v, float du, float dv, Color32 t) {
    constexpr float k = 65536.0f;
    TexturedSpan<M, Tint>(d, n, src, static_cast<int64_t>(u * k), static_cast<int64_t>(v * k),
                          static_cast<int64_t>(du * k), static_cast<int64_t>(dv * k), t);
}

using SpanFn = void (*)(Color32*, int, const Source&, float, float, float, float, Color32);

SpanFn PickSpan(BlendMode mode, bool tint) {
    switch (mode) {
        case BlendMode::Opaque:
            return tint ? Span<BlendMode::Opaque, true> : Span<BlendMode::Opaque, false>;
        case BlendMode::Additive:
            return tint ? Span<BlendMode::Additive, true> : Span<BlendMode::Additive, false>;
        case BlendMode::Alpha:
            break;
    }
    return tint ? Span<BlendMode::Alpha, true> : Span<BlendMode::Alpha, false>;
}

void Triangle(SoftwareRenderDevice* /*device*/, Color32* dst, int dw, int dh, RectInt clip, const Source* src,
              const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c, BlendMode mode) {
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::fabs(area) > 1e-8f)) return;
    const float inv = 1.0f / area;
    const int x0 = std::max(0, clip.x), x1 = std::min(dw, clip.x + clip.width);
    const int y0 = std::max(0, clip.y), y1 = std::min(dh, clip.y + clip.height);
    const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    const int rowStart = std::max(y0, static_cast<int>(std::ceil(minY - 0.5f)));
    const int rowEnd = std::min(y1, static_cast<int>(std::ceil(maxY - 0.5f)));
    if (rowStart >= rowEnd) return;

    const Plane pu = MakePlane(a, b, c, a.u, b.u, c.u, inv), pv = MakePlane(a, b, c, a.v, b.v, c.v, inv);
    const bool flat = a.color == b.color && a.color == c.color;
    Plane pc[4];
    if (!flat) {
        const Color32* cs[3] = {&a.color, &b.color, &c.color};
        for (int k = 0; k < 4; ++k) {
            auto ch = [&](int i) -> float {
                const Color32& col = *cs[i];
                return static_cast<float>(k == 0 ? col.r : k == 1 ? col.g : k == 2 ? col.b : col.a);
            };
            pc[k] = MakePlane(a, b, c, ch(0), ch(1), ch(2), inv);
        }
    }
    const Color32 tint = a.color;
    const bool white = flat && tint == Color32{255, 255, 255, 255};
    const float tw = src ? static_cast<float>(src->width) : 1, th = src ? static_cast<float>(src->height) : 1;
    const SpanFn fast = src && flat ? PickSpan(mode, !white) : nullptr;

    for (int y = rowStart; y < rowEnd; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        float xs[3];
        int n = 0;
        if (EdgeX(a, b, py, xs[n])) ++n;
        if (EdgeX(b, c, py, xs[n])) ++n;
        if (n < 2 && EdgeX(c, a, py, xs[n])) ++n;
        if (n < 2) continue;
        const float xl = std::min(xs[0], xs[1]), xr = std::max(xs[0], xs[1]);
        const int ix0 = std::max(x0, static_cast<int>(std::ceil(xl - 0.5f)));
        const int ix1 = std::min(x1, static_cast<int>(std::ceil(xr - 0.5f)));
        if (ix0 >= ix1) continue;
        const float px = static_cast<float>(ix0) + 0.5f;
        float u = pu.At(px, py, a.x, a.y) * tw, v = pv.At(px, py, a.x, a.y) * th;
        const float du = pu.dx * tw, dv = pv.dx * th;
        Color32* row = dst + static_cast<size_t>(y) * dw;
        if (fast) {
            fast(row + ix0, ix1 - ix0, *src, u, v, du, dv, tint);
            continue;
        }
        for (int x = ix0; x < ix1; ++x, u += du, v += dv) {
            Color32 s{255, 255, 255, 255};
            if (src) {
                const int tx = std::clamp(static_cast<int>(u), 0, src->width - 1);
                const int ty = std::clamp(static_cast<int>(v), 0, src->height - 1);
                s = src->pixels[static_cast<size_t>(ty) * src->width + tx];
                if (s.a == 0 && mode != BlendMode::Opaque) continue;
            }
            if (!white) {
                Color32 t = tint;
                if (!flat) {
                    const float fx = static_cast<float>(x) + 0.5f;
                    auto at = [&](int k) {
                        return static_cast<unsigned>(std::clamp(pc[k].At(fx, py, a.x, a.y), 0.0f, 255.0f));
                    };
                    t = {static_cast<uint8_t>(at(0)), static_cast<uint8_t>(at(1)),
                         static_cast<uint8_t>(at(2)), static_cast<uint8_t>(at(3))};
                }
                s = {Mul(s.r, t.r), Mul(s.g, t.g), Mul(s.b, t.b), Mul(s.a, t.a)};
            }
            Blend(row[x], s, mode);
        }
    }
}

}  // namespace

SoftwareRenderDevice::~SoftwareRenderDevice() {
    // Targets still alive keep stale handles; their serial no longer matches any device.
    for (Buffer* b : live_) delete b;
}

SoftwareRenderDevice::Buffer* SoftwareRenderDevice::BufferOf(RenderTexture& target) {
    MakeTarget(target);
    return static_cast<Buffer*>(target.deviceHandle());
}

bool SoftwareRenderDevice::MakeTarget(RenderTexture& target) {
    if (target.deviceHandle() && target.deviceSerial() == serial() && !target.deviceStale()) return true;
    if (target.deviceHandle() && target.deviceSerial() == serial()) Free(target);
    auto* b = new Buffer{target.width(), target.height(),
                         std::vector<Color32>(static_cast<size_t>(target.width()) * target.height())};
    live_.insert(b);
    target.SetDeviceHandle(b, serial());
    target.SetDeviceStale(false);
    return true;
}

void SoftwareRenderDevice::Free(Texture& texture) {
    auto* b = static_cast<Buffer*>(texture.deviceHandle());
    if (b && live_.erase(b)) {
        if (buffer_ == b) buffer_ = nullptr, target_ = nullptr;
        delete b;
    }
    texture.SetDeviceHandle(nullptr, 0);
}

void SoftwareRenderDevice::SetTarget(RenderTexture& target) {
    if (target_ == &target && buffer_ && target.deviceHandle() == buffer_) return;
    target_ = &target;
    buffer_ = BufferOf(target);
    clipped_ = false;
}

void SoftwareRenderDevice::Clear(Color color) {
    if (!buffer_) return;
    const Color32 c = Color32::From(color);
    if (!clipped_) {
        std::fill(buffer_->pixels.begin(), buffer_->pixels.end(), c);
        return;
    }
    for (int y = std::max(0, clip_.y); y < std::min(buffer_->height, clip_.y + clip_.height); ++y)
        for (int x = std::max(0, clip_.x); x < std::min(buffer_->width, clip_.x + clip_.width); ++x)
            buffer_->pixels[static_cast<size_t>(y) * buffer_->width + x] = c;
}

void SoftwareRenderDevice::SetClip(const RectInt* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

void SoftwareRenderDevice::DrawGeometry(Texture* texture, const DeviceVertex* v, int vertexCount,
                                        const int* indices, int indexCount, BlendMode mode) {
    if (!buffer_) return;
    Source src{};
    const Source* s = nullptr;
    if (auto* t2 = dynamic_cast<Texture2D*>(texture)) {
        src = {t2->data(), t2->width(), t2->height()};
        s = &src;
    } else if (auto* rt = dynamic_cast<RenderTexture*>(texture)) {
        Buffer* b = BufferOf(*rt);
        if (b == buffer_) return;  // drawing a target into itself
        src = {b->pixels.data(), b->width, b->height};
        s = &src;
    }
    const RectInt clip = clipped_ ? clip_ : RectInt{0, 0, buffer_->width, buffer_->height};
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= vertexCount || ib >= vertexCount || ic >= vertexCount)
            continue;
        Triangle(this, buffer_->pixels.data(), buffer_->width, buffer_->height, clip, s, v[ia], v[ib], v[ic],
                 mode);
    }
}

bool SoftwareRenderDevice::ReadPixels(RectInt area, Color32* out) {
    if (!buffer_ || area.x < 0 || area.y < 0 || area.x + area.width > buffer_->width ||
        area.y + area.height > buffer_->height)
        return false;
    for (int r = 0; r < area.height; ++r)
        std::copy_n(buffer_->pixels.begin() + static_cast<long>((area.y + r) * buffer_->width + area.x),
                    area.width, out + static_cast<size_t>(r) * area.width);
    return true;
}

}  // namespace engine
