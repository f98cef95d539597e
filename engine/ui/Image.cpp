/*
 * Draws a sprite, or a plain colour without one, whole or filled in part, and can let pointers
 * through its transparent pixels. PopulateMesh adds one quad for a simple image and otherwise goes
 * through AddFilled, which trims a quad for straight fills and hands pies to AddRadial. Positions
 * and texture coordinates are cut by the same share, so a fill uncovers the picture rather than
 * squeezing it.
 */
#include "ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/Sprite.h"
#include "render/Texture.h"
#include "ui/RectTransform.h"
#include "ui/RectTransformUtility.h"

namespace engine {

namespace {

Vector2 UvAt(Vector2 p, Rect rect, Rect uv) {
    // A rectangle without width maps to the left edge of the texture area instead of dividing by
    // zero.
    const float nx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
    const float ny = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
    return {uv.x + nx * uv.width, uv.y + ny * uv.height};
}

// Where a ray from `c` (inside the rectangle or on its edge) at `degrees` leaves the rectangle.
Vector2 EdgePoint(Rect rect, Vector2 c, float degrees) {
    const float rad = degrees * Mathf::Deg2Rad;
    const Vector2 d{std::cos(rad), std::sin(rad)};
    constexpr float kEps = 1e-6f;
    // The nearest side ahead of the ray wins. From the centre of a 100 x 50 rectangle at 45
    // degrees the right side is 70.7 away and the top 35.4, so the ray ends on the top side.
    float t = INFINITY;
    // Sides parallel to the ray are skipped through kEps. At 90 degrees the cosine can come out as
    // a tiny negative number; from a centre on the left edge that would give t = 0 and pull the
    // point back onto the centre.
    if (d.x > kEps) t = std::min(t, (rect.xMax() - c.x) / d.x);
    if (d.x < -kEps) t = std::min(t, (rect.xMin() - c.x) / d.x);
    if (d.y > kEps) t = std::min(t, (rect.yMax() - c.y) / d.y);
    if (d.y < -kEps) t = std::min(t, (rect.yMin() - c.y) / d.y);
    if (!std::isfinite(t) || t < 0) t = 0;
    return c + d * t;
}

}  // namespace

// AddFilled and AddRadial rely on the 0 to 1 range.
void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    // A sprite with twice the reference pixels per unit gets half its pixel size; a value of zero
    // or less counts as the reference.
    const float ppu = sprite_->pixelsPerUnit() > 0 ? sprite_->pixelsPerUnit() : kReferencePixelsPerUnit;
    const Vector2 size = sprite_->rect().size() * (kReferencePixelsPerUnit / ppu);
    // Bringing the anchors together takes the parent's size out of the result, so the size delta
    // is the full size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(size);
}

bool Image::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    // The fill amount plays no part in the hit test: the unfilled part of an image still takes the
    // pointer.
    if (alphaThreshold_ <= 0 || !sprite_) return true;
    const auto* texture = dynamic_cast<const Texture2D*>(&sprite_->texture());
    RectTransform* rt = rectTransform();
    if (!texture || !rt) return true;  // no pixels to read: the rectangle counts
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera, local))
        return false;
    const Rect r = rt->rect();
    const Rect s = sprite_->rect();
    const float nx = r.width != 0 ? Mathf::Clamp01((local.x - r.x) / r.width) : 0;
    const float ny = r.height != 0 ? Mathf::Clamp01((local.y - r.y) / r.height) : 0;
    // At the far edge nx is 1, which would read the pixel just past the sprite. For a sprite at x
    // = 32 and 16 wide that is 48, clamped to 47.
    const int px = std::clamp(static_cast<int>(std::floor(s.x + nx * s.width)), static_cast<int>(s.x),
                              static_cast<int>(std::ceil(s.xMax())) - 1);
    const int py = std::clamp(static_cast<int>(std::floor(s.y + ny * s.height)), static_cast<int>(s.y),
                              static_cast<int>(std::ceil(s.yMax())) - 1);
    return texture->GetPixel(px, py).a >= alphaThreshold_;
}

void Image::PopulateMesh(UiMesh& mesh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect uv = sprite_ ? sprite_->uvRect() : Rect{0, 0, 1, 1};
    mesh.texture = sprite_ ? &sprite_->texture() : nullptr;
    if (type_ == Type::Simple)
        mesh.AddRect(rt->rect(), uv, drawColor());
    else
        AddFilled(mesh, rt->rect(), uv, drawColor());
}

void Image::AddFilled(UiMesh& mesh, Rect r, Rect uv, Color color) const {
    const float a = fillAmount_;
    if (a <= 0) return;
    switch (fillMethod_) {
        case FillMethod::Horizontal: {
            const bool fromRight = fillOrigin_ == static_cast<int>(OriginHorizontal::Right);
            // With a = 0.25 from the right, a rectangle at 0 and 200 wide keeps 150 to 200, and
            // the last quarter of the texture area.
            const Rect part{fromRight ? r.x + r.width * (1 - a) : r.x, r.y, r.width * a, r.height};
            const Rect partUv{fromRight ? uv.x + uv.width * (1 - a) : uv.x, uv.y, uv.width * a, uv.height};
            mesh.AddRect(part, partUv, color);
            return;
        }
        case FillMethod::Vertical: {
            const bool fromTop = fillOrigin_ == static_cast<int>(OriginVertical::Top);
            // With y up, a top fill of 0.3 on a height of 100 starts at 70 and is 30 high.
            const Rect part{r.x, fromTop ? r.y + r.height * (1 - a) : r.y, r.width, r.height * a};
            const Rect partUv{uv.x, fromTop ? uv.y + uv.height * (1 - a) : uv.y, uv.width, uv.height * a};
            mesh.AddRect(part, partUv, color);
            return;
        }
        default:
            AddRadial(mesh, r, uv, color);
    }
}

void Image::AddRadial(UiMesh& mesh, Rect r, Rect uv, Color color) const {
    // The pie's centre, the direction a clockwise fill starts from (degrees, counter-clockwise from +x)
    // and the angle a full fill covers.
    Vector2 c = r.center();
    float cwStart = -90, range = 360;
    // Keeps the index within the four-entry tables: an origin of 5 acts as 1.
    const int o = fillOrigin_ & 3;
    if (fillMethod_ == FillMethod::Radial360) {
        static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
        cwStart = kStart[o];
    } else if (fillMethod_ == FillMethod::Radial180) {
        range = 180;
        const Vector2 centers[4] = {{c.x, r.yMin()}, {r.xMin(), c.y}, {c.x, r.yMax()}, {r.xMax(), c.y}};
        static constexpr float kStart[4] = {180, 90, 0, -90};  // bottom, left, top, right
        c = centers[o];
        cwStart = kStart[o];
    } else {
        range = 90;
        const Vector2 centers[4] = {
            {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        static constexpr float kStart[4] = {90, 0, -90,
                                            180};  // bottom-left, top-left, top-right, bottom-right
        c = centers[o];
        cwStart = kStart[o];
    }
    const float sweep = range * fillAmount_;
    // A counter-clockwise fill starts at the other end of the same range. For the bottom-left
    // quarter, clockwise runs from 90 down to 0 and counter-clockwise from 0 up to 90.
    const float start = fillClockwise_ ? cwStart : cwStart - range;
    const float sign = fillClockwise_ ? -1.0f : 1.0f;

    // The outline: where the start ray leaves the rectangle, the corners passed on the way, the end ray.
    struct Along {
        // Degrees travelled from the start in the fill's direction, not an absolute angle.
        float angle;
        Vector2 p;
    };
    std::vector<Along> outline{{0, EdgePoint(r, c, start)}};
    const Vector2 corners[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (const Vector2& k : corners) {
        const Vector2 d = k - c;
        // A quarter pie is centred on a corner, which has no direction from itself.
        if (d.sqrMagnitude() < 1e-12f) continue;  // the centre itself
        // For a clockwise full circle from the bottom, start is -90. The top-left corner of a
        // square lies at 135, giving -225, which wraps to 135 degrees travelled.
        const float rel = Mathf::Repeat(sign * (std::atan2(d.y, d.x) * Mathf::Rad2Deg - start), 360.0f);
        // Corners on the start or end ray are left out, as the ray's own point already stands
        // there.
        if (rel > 1e-4f && rel < sweep - 1e-4f) outline.push_back({rel, k});
    }
    // The corners come in a fixed order, whatever the start; sorting by travel keeps the outline
    // from crossing itself. The start point stays first.
    std::sort(outline.begin() + 1, outline.end(),
              [](const Along& a, const Along& b) { return a.angle < b.angle; });
    outline.push_back({sweep, EdgePoint(r, c, start + sign * sweep)});

    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({c, color, UvAt(c, r, uv)});
    for (const Along& a : outline) mesh.vertices.push_back({a.p, color, UvAt(a.p, r, uv)});
    // A fan around the centre at `base`, with outline point i at base + 1 + i. Four outline points
    // give three triangles: 0 1 2, 0 2 3 and 0 3 4, counted from base.
    for (int i = 1; i < static_cast<int>(outline.size()); ++i) {
        mesh.indices.push_back(base);
        mesh.indices.push_back(base + i);
        mesh.indices.push_back(base + i + 1);
    }
}

}  // namespace engine
