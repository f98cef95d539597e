#include "render/SoftwareRaster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::raster {

namespace {

// The kernels work on four pixels at a time as 16 bytes, widened to two pixels per 16-bit vector
// (r, g, b, a, r, g, b, a). GCC and clang lower these vectors to SSE2 on x86-64 and NEON on ARM.
static_assert(std::endian::native == std::endian::little, "channels are read as the low bytes of lanes");
static_assert(sizeof(Color32) == 4);

using Bytes = uint8_t __attribute__((vector_size(16)));
using Lanes = uint16_t __attribute__((vector_size(16)));

constexpr int kGroup = 4;   // pixels per kernel step
constexpr int kChunk = 64;  // texels fetched ahead of one blending pass

inline Bytes Load(const Color32* p) {
    Bytes b;
    std::memcpy(&b, p, sizeof b);
    return b;
}
// Pixels are plain bytes; the casts tell the compiler that copying them whole is meant. They move as
// whole 4-byte words: copied as structs, GCC splits them into bytes.
inline void Store(Color32* p, Bytes b) { std::memcpy(static_cast<void*>(p), &b, sizeof b); }
inline void Copy(Color32* to, const Color32* from) { std::memcpy(static_cast<void*>(to), from, sizeof *to); }

// `v` kept to [lo, hi], NaN to lo: what is converted to an integer must fit it, whatever the vertices.
inline float Limit(float v, float lo, float hi) { return v > lo ? (v < hi ? v : hi) : lo; }

// The first pixel whose centre is at or after `edge`, kept to [lo, hi]. (std::ceil without SSE4.1 is
// a long sequence; truncation and one compare give the same.)
inline int FirstPixel(float edge, int lo, int hi) {
    const float x = Limit(edge - 0.5f, static_cast<float>(lo), static_cast<float>(hi));
    const int i = static_cast<int>(x);  // towards zero
    return static_cast<float>(i) < x ? i + 1 : i;
}

// 16.16 fixed point, kept to +-2^40 so that walks along a row never overflow.
inline int64_t Fixed(float v) {
    constexpr float kLimit = 0x1p40f;
    return static_cast<int64_t>(Limit(v * 65536.0f, -kLimit, kLimit));
}

inline Lanes Low(Bytes b) {
    return reinterpret_cast<Lanes>(
        __builtin_shufflevector(b, Bytes{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}
inline Lanes High(Bytes b) {
    return reinterpret_cast<Lanes>(
        __builtin_shufflevector(b, Bytes{}, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
}
// The low byte of every lane.
inline Bytes Pack(Lanes lo, Lanes hi) {
    return __builtin_shufflevector(reinterpret_cast<Bytes>(lo), reinterpret_cast<Bytes>(hi), 0, 2, 4, 6, 8,
                                   10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
}

// The high half of each lane's 32-bit product. GCC does not find the one-instruction form for the
// generic expression, so x86 names it.
inline Lanes MulHigh(Lanes a, Lanes b) {
#if defined(__SSE2__)
    return reinterpret_cast<Lanes>(
        _mm_mulhi_epu16(reinterpret_cast<__m128i>(a), reinterpret_cast<__m128i>(b)));
#else
    using Wide = uint32_t __attribute__((vector_size(32)));
    return __builtin_convertvector(
        (__builtin_convertvector(a, Wide) * __builtin_convertvector(b, Wide)) >> 16, Lanes);
#endif
}

// x / 255 rounded to nearest, exact over 0..65025 (a product of two channels, or a blend's sum):
// (x + 128) * 257 / 65536.
inline Lanes Div255(Lanes x) { return MulHigh(x + 128, Lanes{} + 257); }
inline uint8_t Mul(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127) / 255); }

inline Lanes AlphaOf(Lanes x) { return __builtin_shufflevector(x, x, 3, 3, 3, 3, 7, 7, 7, 7); }
constexpr Lanes kAlphaLane = {0, 0, 0, 0xFF, 0, 0, 0, 0xFF};

inline Lanes TintLanes(Color32 t) { return Lanes{t.r, t.g, t.b, t.a, t.r, t.g, t.b, t.a}; }

// Two tinted source pixels over two destination pixels.
//   Alpha:    rgb = s * a + d * (1 - a), alpha = a + d.a * (1 - a)
//   Additive: rgb = d + s * a, at most 255; alpha kept
//   Opaque:   s
// A transparent source leaves the destination as it was, and an opaque one replaces it, in the same
// arithmetic, so no pixel needs a branch.
template <BlendMode M>
inline Lanes BlendLanes(Lanes s, Lanes d) {
    if constexpr (M == BlendMode::Opaque) {
        return s;
    } else if constexpr (M == BlendMode::Alpha) {
        const Lanes a = AlphaOf(s);
        // 255 in the source's alpha lane turns that lane into a + d.a * (1 - a), rounded alike.
        return Div255((s | kAlphaLane) * a + d * (255 - a));
    } else {
        const Lanes a = AlphaOf(s);
        const Lanes sum = d + Div255((s & ~kAlphaLane) * a);
        return sum | (Lanes{} - (sum >> 8));  // above 255: all ones, whose low byte is 255
    }
}

template <bool Tint>
inline Lanes Tinted(Lanes s, Lanes tint) {
    if constexpr (Tint) return Div255(s * tint);
    return s;
}

// How source pixels are blended over the destination, with one tint for all. Nothing branches on the
// pixels: at sprite edges a branch on transparent or opaque texels mispredicts, and costs more than
// the arithmetic it would skip.
template <BlendMode M, bool Tint>
class Blender {
public:
    explicit Blender(Lanes tint) : tint_(tint) {}

    void Run(Color32* d, const Color32* s, int n) const {
        int i = 0;
        for (; i + kGroup <= n; i += kGroup) Group(d + i, s + i);
        if (i == n) return;
        // The last few pixels go through the same kernel from a padded copy (pixel by pixel: a
        // copy of a varying length would call memmove).
        Color32 dt[kGroup], st[kGroup];
        const int rest = n - i;
        for (int k = 0; k < rest; ++k) Copy(dt + k, d + i + k), Copy(st + k, s + i + k);
        Group(dt, st);
        for (int k = 0; k < rest; ++k) Copy(d + i + k, dt + k);
    }

private:
    void Group(Color32* d, const Color32* s) const {
        const Bytes sb = Load(s);
        const Lanes lo = Tinted<Tint>(Low(sb), tint_), hi = Tinted<Tint>(High(sb), tint_);
        if constexpr (M == BlendMode::Opaque) {
            Store(d, Pack(lo, hi));
        } else {
            const Bytes db = Load(d);
            Store(d, Pack(BlendLanes<M>(lo, Low(db)), BlendLanes<M>(hi, High(db))));
        }
    }

    Lanes tint_;
};

// A row's walk over the texture: 16.16 texel coordinates at the first pixel and their steps per pixel.
struct Walk {
    int64_t u, v, du, dv;
};

// Texels of `n` pixels from (u, v) on, with the coordinates kept to the edge texels.
void FetchClamped(const Image& img, int64_t u, int64_t v, int64_t du, int64_t dv, int n, Color32* out) {
    const int64_t maxU = static_cast<int64_t>(img.width - 1) << 16,
                  maxV = static_cast<int64_t>(img.height - 1) << 16;
    const size_t stride = static_cast<size_t>(img.width);
    for (int i = 0; i < n; ++i, u += du, v += dv) {
        const int64_t tu = std::clamp<int64_t>(u, 0, maxU), tv = std::clamp<int64_t>(v, 0, maxV);
        Copy(out + i, img.pixels + static_cast<size_t>(tv >> 16) * stride + static_cast<size_t>(tu >> 16));
    }
}

// Textures up to this size in both directions have 16.16 coordinates and texel offsets in 32 bits.
constexpr int kWalkLimit = 1 << 15;

// Texels of `n` pixels from (u, v) on, a walk that the caller has checked stays on a texture within
// kWalkLimit: four offsets at a time. The arithmetic wraps (unsigned); lanes past the walk's end are
// never read.
void FetchInside(const Image& img, int64_t u, int64_t v, int64_t du, int64_t dv, int n, Color32* out) {
    using Offsets = uint32_t __attribute__((vector_size(16)));
    const auto u32 = [](int64_t x) { return static_cast<uint32_t>(x); };
    const Offsets k = {0, 1, 2, 3};
    Offsets us = u32(u) + k * u32(du), vs = u32(v) + k * u32(dv);
    const uint32_t du4 = u32(du) * 4, dv4 = u32(dv) * 4, stride = static_cast<uint32_t>(img.width);
    const Color32* pixels = img.pixels;  // a local: stores to `out` could otherwise alias it
    int i = 0;
    for (; i + 4 <= n; i += 4, us += du4, vs += dv4) {
        const Offsets at = (vs >> 16) * stride + (us >> 16);
        Copy(out + i, pixels + at[0]);
        Copy(out + i + 1, pixels + at[1]);
        Copy(out + i + 2, pixels + at[2]);
        Copy(out + i + 3, pixels + at[3]);
    }
    const Offsets at = (vs >> 16) * stride + (us >> 16);
    for (int lane = 0; i < n; ++i, ++lane) Copy(out + i, pixels + at[lane]);
}

inline bool Inside(int64_t first, int64_t step, int n, int size) {
    const int64_t last = first + step * (n - 1);
    return size <= kWalkLimit && std::min(first, last) >= 0 &&
           std::max(first, last) < (static_cast<int64_t>(size) << 16);
}

template <bool Clamp, BlendMode M, bool Tint>
void FetchAndBlend(Color32* d, int n, const Image& img, const Walk& w, const Blender<M, Tint>& blend,
                   Color32* texels) {
    int64_t u = w.u, v = w.v;
    for (int at = 0; at < n; at += kChunk, u += w.du * kChunk, v += w.dv * kChunk) {
        const int m = std::min(kChunk, n - at);
        (Clamp ? FetchClamped : FetchInside)(img, u, v, w.du, w.dv, m, texels);
        blend.Run(d + at, texels, m);
    }
}

// One row of a flat-coloured textured triangle; `texels` holds kChunk pixels.
template <BlendMode M, bool Tint>
void TexturedRow(Color32* d, int n, const Image& img, const Walk& w, const Blender<M, Tint>& blend,
                 Color32* texels) {
    if (!Inside(w.u, w.du, n, img.width) || !Inside(w.v, w.dv, n, img.height))
        return FetchAndBlend<true>(d, n, img, w, blend, texels);
    if (w.dv == 0 && w.du == 1 << 16) {
        // Texels one to one along a texture row: blend straight from the texture.
        blend.Run(d,
                  img.pixels + static_cast<size_t>(w.v >> 16) * static_cast<size_t>(img.width) +
                      static_cast<size_t>(w.u >> 16),
                  n);
        return;
    }
    FetchAndBlend<false>(d, n, img, w, blend, texels);
}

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

// An edge with its ends taken lower y first, so that two triangles sharing it get the very same x on
// every row.
struct Edge {
    float x, y, dx, dy;
    Edge(const DeviceVertex& p0, const DeviceVertex& q0) {
        const DeviceVertex& p = p0.y <= q0.y ? p0 : q0;
        const DeviceVertex& q = p0.y <= q0.y ? q0 : p0;
        x = p.x, y = p.y, dx = q.x - p.x, dy = q.y - p.y;
    }
    // x where the edge crosses row centre `py`, which lies within its rows.
    float At(float py) const { return x + (py - y) * dx / dy; }
};

// What one triangle draws with, and how its rows are drawn.
class TriangleFill {
public:
    TriangleFill(const Image* src, const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c,
                 BlendMode mode, float invArea)
        : src_(src), a_(a), mode_(mode), tint_(a.color), tintLanes_(TintLanes(a.color)) {
        pu_ = MakePlane(a, b, c, a.u, b.u, c.u, invArea);
        pv_ = MakePlane(a, b, c, a.v, b.v, c.v, invArea);
        flat_ = a.color == b.color && a.color == c.color;
        if (!flat_) {
            const Color32* cs[3] = {&a.color, &b.color, &c.color};
            for (int k = 0; k < 4; ++k) {
                auto ch = [&](int i) -> float {
                    const Color32& col = *cs[i];
                    return static_cast<float>(k == 0 ? col.r : k == 1 ? col.g : k == 2 ? col.b : col.a);
                };
                pc_[k] = MakePlane(a, b, c, ch(0), ch(1), ch(2), invArea);
            }
        }
        white_ = flat_ && tint_ == Color32{255, 255, 255, 255};
        tw_ = src ? static_cast<float>(src->width) : 1;
        th_ = src ? static_cast<float>(src->height) : 1;
        if (src && flat_) {
            PickTextured();
            du_ = Fixed(pu_.dx * tw_), dv_ = Fixed(pv_.dx * th_);
        }
        if (!src && flat_) std::fill_n(scratch_, kChunk, tint_);  // plain colour: the tint itself
    }

    // Pixels [x0, x1) of row y, with the texture coordinates (texels) at the first one's centre.
    struct Span {
        int y, x0, x1;
        float u, v;
    };
    Span RowSpan(int y, int x0, int x1) const {
        const float px = static_cast<float>(x0) + 0.5f, py = static_cast<float>(y) + 0.5f;
        return {y, x0, x1, pu_.At(px, py, a_.x, a_.y) * tw_, pv_.At(px, py, a_.x, a_.y) * th_};
    }

    // Draws a span into `row`, its row's pixels.
    void Draw(Color32* row, const Span& s) {
        if (textured_) {
            const Walk w{Fixed(s.u), Fixed(s.v), du_, dv_};
            textured_(*this, row + s.x0, s.x1 - s.x0, w);
        } else if (!src_ && flat_) {
            Solid(row + s.x0, s.x1 - s.x0);
        } else {
            Shaded(row, s, pu_.dx * tw_, pv_.dx * th_);
        }
    }

private:
    // The walk goes by reference: copying it whole through the stack stalls the row.
    using TexturedFn = void (*)(TriangleFill&, Color32*, int, const Walk&);

    template <BlendMode M, bool Tint>
    static void Textured(TriangleFill& f, Color32* d, int n, const Walk& w) {
        TexturedRow(d, n, *f.src_, w, Blender<M, Tint>(f.tintLanes_), f.scratch_);
    }

    template <BlendMode M>
    void Pick(bool tint) {
        textured_ = tint ? Textured<M, true> : Textured<M, false>;
    }
    void PickTextured() {
        switch (mode_) {
            case BlendMode::Opaque:
                return Pick<BlendMode::Opaque>(!white_);
            case BlendMode::Additive:
                return Pick<BlendMode::Additive>(!white_);
            case BlendMode::Alpha:
                return Pick<BlendMode::Alpha>(!white_);
        }
    }

    template <BlendMode M>
    static void Blend(Color32* d, const Color32* s, int n) {
        Blender<M, false>(Lanes{}).Run(d, s, n);
    }
    static void Blend(BlendMode mode, Color32* d, const Color32* s, int n) {
        switch (mode) {
            case BlendMode::Opaque:
                return Blend<BlendMode::Opaque>(d, s, n);
            case BlendMode::Additive:
                return Blend<BlendMode::Additive>(d, s, n);
            case BlendMode::Alpha:
                return Blend<BlendMode::Alpha>(d, s, n);
        }
    }

    void Solid(Color32* d, int n) const {
        if (mode_ == BlendMode::Opaque) {
            std::fill_n(d, n, tint_);
            return;
        }
        for (int at = 0; at < n; at += kChunk) Blend(mode_, d + at, scratch_, std::min(kChunk, n - at));
    }

    // Colours that vary over the triangle: each pixel's tint from the colour planes, texels stepped in
    // floating point.
    void Shaded(Color32* row, const Span& span, float du, float dv) {
        const float py = static_cast<float>(span.y) + 0.5f;
        float u = span.u, v = span.v;
        Color32* out = scratch_;
        for (int at = span.x0; at < span.x1; at += kChunk) {
            const int m = std::min(kChunk, span.x1 - at);
            for (int i = 0; i < m; ++i, u += du, v += dv) {
                Color32 s{255, 255, 255, 255};
                if (src_) {
                    const int tx = u > 0 ? (u < tw_ ? static_cast<int>(u) : src_->width - 1) : 0;
                    const int ty = v > 0 ? (v < th_ ? static_cast<int>(v) : src_->height - 1) : 0;
                    s = src_->pixels[static_cast<size_t>(ty) * src_->width + tx];
                }
                if (!white_) {
                    Color32 t = tint_;
                    if (!flat_) {
                        const float fx = static_cast<float>(at + i) + 0.5f;
                        auto ch = [&](int k) {
                            return static_cast<uint8_t>(
                                static_cast<unsigned>(Limit(pc_[k].At(fx, py, a_.x, a_.y), 0.0f, 255.0f)));
                        };
                        t = {ch(0), ch(1), ch(2), ch(3)};
                    }
                    s = {Mul(s.r, t.r), Mul(s.g, t.g), Mul(s.b, t.b), Mul(s.a, t.a)};
                }
                out[i] = s;
            }
            Blend(mode_, row + at, out, m);
        }
    }

    const Image* src_;
    const DeviceVertex& a_;
    BlendMode mode_;
    Color32 tint_;
    Lanes tintLanes_;
    bool flat_ = true, white_ = false;
    Plane pu_{}, pv_{}, pc_[4]{};
    float tw_ = 1, th_ = 1;
    TexturedFn textured_ = nullptr;
    int64_t du_ = 0, dv_ = 0;  // texture steps per pixel along a row, 16.16
    // Texels fetched ahead of blending, or the plain colour; made once per triangle, since clearing a
    // buffer per row costs more than some rows do.
    alignas(16) Color32 scratch_[kChunk];
};

}  // namespace

void Fill(const Surface& surface, RectInt area, Color32 color) {
    const int x0 = std::max({0, surface.clip.x, area.x});
    const int x1 = std::min({surface.width, surface.clip.x + surface.clip.width, area.x + area.width});
    const int y0 = std::max({0, surface.clip.y, area.y});
    const int y1 = std::min({surface.height, surface.clip.y + surface.clip.height, area.y + area.height});
    if (x0 >= x1 || y0 >= y1) return;
    const size_t stride = static_cast<size_t>(surface.width), n = static_cast<size_t>(x1 - x0);
    Color32* first = surface.pixels + static_cast<size_t>(y0) * stride + static_cast<size_t>(x0);
    std::fill_n(first, n, color);
    // The other rows copy the first: block copies run far faster than pixel stores.
    for (int y = y0 + 1; y < y1; ++y)
        std::memcpy(static_cast<void*>(first + static_cast<size_t>(y - y0) * stride), first,
                    n * sizeof(Color32));
}

void FillTriangle(const Surface& surface, const Image* texture, const DeviceVertex& a, const DeviceVertex& b,
                  const DeviceVertex& c, BlendMode mode) {
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::fabs(area) > 1e-8f)) return;
    const RectInt& clip = surface.clip;
    const int x0 = std::max(0, clip.x), x1 = std::min(surface.width, clip.x + clip.width);
    const int y0 = std::max(0, clip.y), y1 = std::min(surface.height, clip.y + clip.height);
    if (x0 >= x1 || y0 >= y1) return;
    const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    const int rowStart = FirstPixel(minY, y0, y1), rowEnd = FirstPixel(maxY, y0, y1);
    if (rowStart >= rowEnd) return;

    // A row centre within [minY, maxY) crosses exactly two edges: the long one from the lowest vertex
    // to the highest, and the short one on the same side of the middle vertex.
    const DeviceVertex* v[3] = {&a, &b, &c};
    auto order = [&](int i, int j) {
        if (v[j]->y < v[i]->y) std::swap(v[i], v[j]);
    };
    order(0, 1), order(1, 2), order(0, 1);
    const Edge longEdge(*v[0], *v[2]), upper(*v[0], *v[1]), lower(*v[1], *v[2]);
    const float midY = v[1]->y;

    TriangleFill fill(texture, a, b, c, mode, 1.0f / area);
    // Rows are set up a batch at a time before any is drawn: each row's setup is one long chain of
    // dependent steps, and independent rows overlap in the processor where drawing would not let them.
    constexpr int kBatch = 32;
    TriangleFill::Span spans[kBatch];
    for (int y = rowStart; y < rowEnd;) {
        int count = 0;
        for (; y < rowEnd && count < kBatch; ++y) {
            const float py = static_cast<float>(y) + 0.5f;
            if (py < minY || py >= maxY) continue;  // rounding put the row centre outside
            const float xa = longEdge.At(py), xb = (py < midY ? upper : lower).At(py);
            const int ix0 = FirstPixel(std::min(xa, xb), x0, x1), ix1 = FirstPixel(std::max(xa, xb), x0, x1);
            if (ix0 >= ix1) continue;
            spans[count++] = fill.RowSpan(y, ix0, ix1);
        }
        for (int i = 0; i < count; ++i)
            fill.Draw(surface.pixels + static_cast<size_t>(spans[i].y) * static_cast<size_t>(surface.width),
                      spans[i]);
    }
}

}  // namespace engine::raster
