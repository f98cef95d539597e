/*
 * Places a sprite's quad in the world and hands it to the painter as two triangles. Corners
 * supplies the transformed quad to both bounds() and Draw, so the box always encloses what is
 * drawn. Flips act on the local corners first, before the object's transform.
 */
#include "render/SpriteRenderer.h"

#include "core/GameObject.h"
#include "core/Transform.h"
#include "render/Painter.h"

namespace engine {

void SpriteRenderer::Corners(Vector3 out[4]) const {
    const Bounds b = sprite_->bounds();
    float x0 = b.min().x, x1 = b.max().x, y0 = b.min().y, y1 = b.max().y;
    // Mirrors about the pivot, not the quad's middle: x from -0.2 to 0.8 becomes -0.8 to 0.2. The
    // swap keeps x0 the smaller, so the corner order holds.
    if (flipX_) std::swap(x0, x1), x0 = -x0, x1 = -x1;
    if (flipY_) std::swap(y0, y1), y0 = -y0, y1 = -y1;
    const Transform& t = transform();
    out[0] = t.TransformPoint({x0, y0, 0});
    out[1] = t.TransformPoint({x1, y0, 0});
    out[2] = t.TransformPoint({x1, y1, 0});
    out[3] = t.TransformPoint({x0, y1, 0});
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite_) return Bounds(transform().position(), Vector3::zero());
    Vector3 c[4];
    Corners(c);
    // Starts at a corner, since a default box could wrongly take in the origin.
    Bounds b(c[0], Vector3::zero());
    for (int i = 1; i < 4; ++i) b.Encapsulate(c[i]);
    return b;
}

void SpriteRenderer::Draw(Painter& painter, const WorldView& view) {
    if (!sprite_ || color_.a <= 0) return;
    Vector3 c[4];
    Corners(c);
    const Rect uv = sprite_->uvRect();
    // Flipping mirrors the corners, so the texture coordinates swap with them.
    float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    const PaintVertex v[4] = {{view.ToPixels(c[0]), color_, {u0, v0}},
                              {view.ToPixels(c[1]), color_, {u1, v0}},
                              {view.ToPixels(c[2]), color_, {u1, v1}},
                              {view.ToPixels(c[3]), color_, {u0, v1}}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    painter.DrawTriangles(sharedMaterial().get(), &sprite_->texture(), v, kQuad);
}

}  // namespace engine
