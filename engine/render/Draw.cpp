/*
 * Rasterises shapes on the CPU, pixel by pixel. A shape gives one shared fill its bounding box and
 * a function for the signed distance to its edge; the fill turns distance into coverage, so
 * anti-aliasing lives in one place. The gradient and the highlight run their own loops. Faces and
 * balls are layered from these pieces, back to front, because each layer blends over the last.
 * Functions that return a new texture call Apply themselves; the others leave it to the caller.
 */
#include "render/Draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Blends `color` wherever the signed distance (pixels, negative inside) says the shape covers a pixel.
template <class Sdf>
void FillSdf(Texture2D& t, float x0, float y0, float x1, float y1, Color color, Sdf sdf) {
    // The box grows by a pixel on each side to hold the soft fringe, then is clipped to the
    // texture. A shape wholly outside leaves an empty range.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int ix1 = std::min(t.width() - 1, static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(t.height() - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            const float d = sdf(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The distance is taken at the pixel's centre, and the edge ramp is one pixel wide: d
            // = -0.5 gives 1, d = 0 gives 0.5, d = 0.5 gives 0.
            const float coverage = Mathf::Clamp01(0.5f - d);
            if (coverage > 0) t.BlendPixel(x, y, color, coverage);
        }
}

// The rect is shrunk by the radius to a core; the distance to the core minus the radius rounds the
// corners. In a 100 x 40 rect a radius of 30 is cut to 20, and a point 50 right of the centre
// gives qx = 50 - 30 = 20, qy = 0, so 20 + 0 - 20 = 0: on the edge.
float RoundedRectSdf(float px, float py, Rect r, float radius) {
    radius = std::min(radius, std::min(r.width, r.height) * 0.5f);
    const Vector2 c = r.center();
    const float qx = std::fabs(px - c.x) - (r.width * 0.5f - radius);
    const float qy = std::fabs(py - c.y) - (r.height * 0.5f - radius);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a, ap = p - a;
    const float len2 = ab.sqrMagnitude();
    // Clamping the projection to the segment makes its ends round. A zero-length segment measures
    // from `a`, which gives a dot and avoids dividing by zero.
    const float h = len2 > 0 ? Mathf::Clamp01(Vector2::Dot(ap, ab) / len2) : 0.0f;
    return (ap - ab * h).magnitude();
}

// Counts the edges crossed by a ray from the point towards +x; an odd count means inside.
bool InsidePolygon(std::span<const Vector2> pts, float x, float y) {
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        // The same strict test on both ends counts a corner shared by two edges once where the
        // outline passes through, and skips level edges, which would divide by zero below.
        if ((pts[i].y > y) != (pts[j].y > y) &&
            x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            inside = !inside;
    }
    return inside;
}

}  // namespace

void Draw::FillCircle(Texture2D& t, Vector2 c, float r, Color color) {
    FillSdf(t, c.x - r, c.y - r, c.x + r, c.y + r, color,
            [&](float x, float y) { return std::hypot(x - c.x, y - c.y) - r; });
}

// The absolute distance to the circle turns the disc into a band: radius 10 and thickness 4 cover
// 8 to 12.
void Draw::StrokeCircle(Texture2D& t, Vector2 c, float r, float thickness, Color color) {
    const float h = thickness * 0.5f;
    FillSdf(t, c.x - r - h, c.y - r - h, c.x + r + h, c.y + r + h, color,
            [&](float x, float y) { return std::fabs(std::hypot(x - c.x, y - c.y) - r) - h; });
}

void Draw::FillEllipse(Texture2D& t, Vector2 c, Vector2 radii, Color color) {
    // The floor keeps the divisions by the radii finite.
    const float rx = std::max(radii.x, 0.01f), ry = std::max(radii.y, 0.01f), m = std::min(rx, ry);
    // Distance in the scaled space, brought back to pixels by the smaller radius: exact enough for faces.
    FillSdf(t, c.x - rx, c.y - ry, c.x + rx, c.y + ry, color,
            [&](float x, float y) { return (std::hypot((x - c.x) / rx, (y - c.y) / ry) - 1.0f) * m; });
}

void Draw::FillRoundedRect(Texture2D& t, Rect r, float radius, Color color) {
    FillSdf(t, r.xMin(), r.yMin(), r.xMax(), r.yMax(), color,
            [&](float x, float y) { return RoundedRectSdf(x, y, r, radius); });
}

// The band straddles the rect's edge, so half the thickness falls outside and the box grows by
// that much.
void Draw::StrokeRoundedRect(Texture2D& t, Rect r, float radius, float thickness, Color color) {
    const float h = thickness * 0.5f;
    FillSdf(t, r.xMin() - h, r.yMin() - h, r.xMax() + h, r.yMax() + h, color,
            [&](float x, float y) { return std::fabs(RoundedRectSdf(x, y, r, radius)) - h; });
}

void Draw::Line(Texture2D& t, Vector2 a, Vector2 b, float thickness, Color color) {
    const float h = thickness * 0.5f;
    FillSdf(t, std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h,
            color, [&](float x, float y) {
                return SegmentDistance({x, y}, a, b) - h;
            });
}

void Draw::Arc(Texture2D& t, Vector2 c, float r, float from, float to, float thickness, Color color) {
    if (to < from) std::swap(from, to);
    const float h = thickness * 0.5f;
    const float a0 = from * Mathf::Deg2Rad, a1 = to * Mathf::Deg2Rad;
    const Vector2 e0 = c + Vector2(std::cos(a0), std::sin(a0)) * r,
                  e1 = c + Vector2(std::cos(a1), std::sin(a1)) * r;
    FillSdf(t, c.x - r - h, c.y - r - h, c.x + r + h, c.y + r + h, color, [&](float x, float y) {
        // atan2 gives -180 to 180 degrees, so the angle is raised by whole turns until it reaches
        // the start. For an arc from 200 to 340, straight down is -90, becomes 270 and lies on the
        // arc.
        float a = std::atan2(y - c.y, x - c.x);
        while (a < a0) a += 2 * Mathf::PI;
        if (a <= a1) return std::fabs(std::hypot(x - c.x, y - c.y) - r) - h;
        // Beyond the span the nearer end point takes over, which rounds the ends.
        return std::min(std::hypot(x - e0.x, y - e0.y), std::hypot(x - e1.x, y - e1.y)) - h;
    });
}

void Draw::FillPolygon(Texture2D& t, std::span<const Vector2> pts, Color color) {
    if (pts.size() < 3) return;
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (auto p : pts)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    // The distance to the nearest edge gets its sign from the even-odd test. Both walk all edges
    // for each pixel in the box, so the cost grows with area times corners.
    FillSdf(t, x0, y0, x1, y1, color, [&](float x, float y) {
        float d = 1e9f;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
            d = std::min(d, SegmentDistance({x, y}, pts[j], pts[i]));
        return InsidePolygon(pts, x, y) ? -d : d;
    });
}

// Outer and inner corners alternate, starting straight up; 5 points make 10 corners 36 degrees
// apart. Counts below 3 become 3.
void Draw::Star(Texture2D& t, Vector2 c, float outer, float inner, int points, Color color) {
    points = std::max(points, 3);
    std::vector<Vector2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float a = Mathf::PI / 2 + static_cast<float>(i) * Mathf::PI / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back(c + Vector2(std::cos(a), std::sin(a)) * r);
    }
    FillPolygon(t, pts, color);
}

// Pixels get full coverage, so the rect's edges are not softened. The blend factor is taken at the
// row's centre: a rect 4 high at y = 0 gets 0.125, 0.375, 0.625 and 0.875.
void Draw::VerticalGradient(Texture2D& t, Rect r, Color bottom, Color top) {
    const int y0 = std::max(0, static_cast<int>(r.yMin())),
              y1 = std::min(t.height(), static_cast<int>(std::ceil(r.yMax())));
    const int x0 = std::max(0, static_cast<int>(r.xMin())),
              x1 = std::min(t.width(), static_cast<int>(std::ceil(r.xMax())));
    for (int y = y0; y < y1; ++y) {
        const Color c =
            Color::Lerp(bottom, top, r.height > 0 ? (static_cast<float>(y) + 0.5f - r.yMin()) / r.height : 0);
        for (int x = x0; x < x1; ++x) t.BlendPixel(x, y, c, 1.0f);
    }
}

void Draw::RadialHighlight(Texture2D& t, Vector2 c, float r, Color color) {
    if (r <= 0) return;
    const int x0 = std::max(0, static_cast<int>(c.x - r)),
              x1 = std::min(t.width() - 1, static_cast<int>(c.x + r));
    const int y0 = std::max(0, static_cast<int>(c.y - r)),
              y1 = std::min(t.height() - 1, static_cast<int>(c.y + r));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - c.x, static_cast<float>(y) + 0.5f - c.y) / r;
            if (d >= 1) continue;
            // k falls from 1 at the centre to 0 at the rim; k = 0.75 gives 0.5625 * 1.5, about
            // 0.84.
            const float k = 1 - d;
            t.BlendPixel(x, y, color, k * k * (3 - 2 * k));  // smoothstep falloff
        }
}

// Sizes are fractions of r, so the face scales with its circle. With y pointing up, an arc from
// 200 to 340 degrees is the bottom of a circle (a smiling mouth), and one from 20 to 160 is the
// top (a closed, arched eye).
void Draw::Face(Texture2D& t, Vector2 c, float r, FaceStyle style, Color ink) {
    // The stroke stops shrinking at 1.5 pixels, reached when r is about 21, so small faces keep a
    // visible mouth.
    const float eyeDx = r * 0.36f, eyeY = c.y + r * 0.12f, eyeR = r * 0.11f, line = std::max(1.5f, r * 0.07f);
    const Vector2 le{c.x - eyeDx, eyeY}, re{c.x + eyeDx, eyeY};
    const Color blush = Color(1.0f, 0.45f, 0.55f, 0.35f);
    auto dotEyes = [&] {
        FillEllipse(t, le, {eyeR * 0.85f, eyeR * 1.1f}, ink);
        FillEllipse(t, re, {eyeR * 0.85f, eyeR * 1.1f}, ink);
        // Catch lights make the eyes read as friendly.
        FillCircle(t, le + Vector2(eyeR * 0.3f, eyeR * 0.4f), eyeR * 0.3f, Color(1, 1, 1, 0.9f));
        FillCircle(t, re + Vector2(eyeR * 0.3f, eyeR * 0.4f), eyeR * 0.3f, Color(1, 1, 1, 0.9f));
    };
    const Vector2 mouth{c.x, c.y - r * 0.12f};
    switch (style) {
        case FaceStyle::Happy:
            dotEyes();
            Arc(t, mouth + Vector2(0, r * 0.08f), r * 0.22f, 200, 340, line, ink);
            break;
        case FaceStyle::Smile:
            Arc(t, le - Vector2(0, eyeR * 0.5f), eyeR * 1.1f, 20, 160, line, ink);
            Arc(t, re - Vector2(0, eyeR * 0.5f), eyeR * 1.1f, 20, 160, line, ink);
            Arc(t, mouth + Vector2(0, r * 0.08f), r * 0.2f, 200, 340, line, ink);
            break;
        case FaceStyle::Surprised:
            dotEyes();
            FillEllipse(t, mouth - Vector2(0, r * 0.04f), {r * 0.09f, r * 0.12f}, ink);
            break;
        case FaceStyle::Sleepy:
            Line(t, le - Vector2(eyeR, 0), le + Vector2(eyeR, 0), line, ink);
            Line(t, re - Vector2(eyeR, 0), re + Vector2(eyeR, 0), line, ink);
            Arc(t, mouth, r * 0.12f, 200, 340, line, ink);
            break;
        case FaceStyle::Wink:
            FillEllipse(t, le, {eyeR * 0.85f, eyeR * 1.1f}, ink);
            Arc(t, re - Vector2(0, eyeR * 0.5f), eyeR * 1.1f, 20, 160, line, ink);
            Arc(t, mouth + Vector2(0, r * 0.08f), r * 0.2f, 200, 340, line, ink);
            break;
        case FaceStyle::Worried:
            dotEyes();
            Arc(t, mouth - Vector2(0, r * 0.16f), r * 0.16f, 30, 150, line, ink);
            break;
    }
    // Drawn after the switch, so every style gets the cheeks, in a colour that ignores `ink`.
    FillEllipse(t, {c.x - r * 0.58f, c.y - r * 0.08f}, {r * 0.14f, r * 0.09f}, blush);
    FillEllipse(t, {c.x + r * 0.58f, c.y - r * 0.08f}, {r * 0.14f, r * 0.09f}, blush);
}

std::shared_ptr<Texture2D> Draw::Ball(int size, Color fill, bool face, FaceStyle style) {
    auto t = Texture2D::Create(size, size);
    const float s = static_cast<float>(t->width());
    const Vector2 c{s * 0.5f, s * 0.5f};
    // One pixel is left free so that the texture's border does not cut off the soft edge.
    const float r = s * 0.5f - 1.0f;
    const Color rim(fill.r * 0.72f, fill.g * 0.72f, fill.b * 0.72f, fill.a);
    FillCircle(*t, c, r, rim);
    // The rim is what this smaller disc leaves uncovered: at size 64, r is 31 and the rim 2.88
    // wide; small balls keep 2.
    FillCircle(*t, c, r - std::max(2.0f, s * 0.045f), fill);
    RadialHighlight(*t, c + Vector2(-r * 0.32f, r * 0.36f), r * 0.55f, Color(1, 1, 1, 0.55f));
    if (face) Draw::Face(*t, c - Vector2(0, r * 0.05f), r * 0.8f, style, Color::FromRGBA8(70, 45, 55));
    t->Apply();
    return t;
}

std::shared_ptr<Texture2D> Draw::Solid(int width, int height, Color color) {
    auto t = Texture2D::Create(width, height);
    t->Fill(color);
    t->Apply();
    return t;
}

std::shared_ptr<Texture2D> Draw::Panel(int width, int height, float radius, Color fill, Color rim,
                                       float rimThickness) {
    auto t = Texture2D::Create(width, height);
    // The rim is centred on the rect's edge, so the inset is half of it plus a spare pixel: a rim
    // of 4 gives 3, and its outer side lies 1 pixel inside the texture.
    const float h = rimThickness * 0.5f + 1.0f;
    const Rect r(h, h, static_cast<float>(t->width()) - 2 * h, static_cast<float>(t->height()) - 2 * h);
    FillRoundedRect(*t, r, radius, fill);
    if (rimThickness > 0) StrokeRoundedRect(*t, r, radius, rimThickness, rim);
    t->Apply();
    return t;
}

}  // namespace engine
