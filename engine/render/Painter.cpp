/*
 * Turns rects, sprites and meshes into triangles for the render device. Rects and sprites become
 * quads, and quads end in the DrawTriangles overload that flips y, since callers count from the
 * bottom and the device from the top. The overload that takes a material goes through the shader,
 * whose function can call back into the first one.
 */
#include "render/Painter.h"

#include <cmath>

#include "render/Graphics.h"
#include "render/Material.h"
#include "render/Sprite.h"

namespace engine {

Painter::Painter(RenderTexture& target) : target_(target), width_(target.width()), height_(target.height()) {
    Graphics::device().SetTarget(target_);
}

// The device is shared, so another Painter may have switched its target, for example when a draw
// hook calls Graphics::Blit. Each operation therefore selects its own target again. The argument
// is unused.
void Painter::Prepare(Texture*) { Graphics::device().SetTarget(target_); }

void Painter::Clear(Color color) {
    Prepare(nullptr);
    Graphics::device().Clear(color);
}

void Painter::FillRect(Rect rect, Color color, BlendMode mode) {
    const Vector2 c[4] = {{rect.xMin(), rect.yMin()},
                          {rect.xMax(), rect.yMin()},
                          {rect.xMax(), rect.yMax()},
                          {rect.xMin(), rect.yMax()}};
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    DrawQuad(nullptr, c, uv, color, mode);
}

void Painter::DrawTexture(Texture& texture, Rect rect, Color tint, Rect uv, BlendMode mode) {
    const Vector2 c[4] = {{rect.xMin(), rect.yMin()},
                          {rect.xMax(), rect.yMin()},
                          {rect.xMax(), rect.yMax()},
                          {rect.xMin(), rect.yMax()}};
    const Vector2 t[4] = {
        {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}};
    DrawQuad(&texture, c, t, tint, mode);
}

void Painter::DrawSprite(const Sprite& sprite, Rect rect, Color tint, BlendMode mode) {
    DrawTexture(sprite.texture(), rect, tint, sprite.uvRect(), mode);
}

void Painter::DrawQuad(Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], Color tint,
                       BlendMode mode) {
    const PaintVertex v[4] = {{corners[0], tint, uvs[0]},
                              {corners[1], tint, uvs[1]},
                              {corners[2], tint, uvs[2]},
                              {corners[3], tint, uvs[3]}};
    // The corners go round the quad, and the two triangles share the diagonal from 0 to 2.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(texture, v, kQuad, mode);
}

void Painter::DrawTriangles(Texture* texture, std::span<const PaintVertex> vertices,
                            std::span<const int> indices, BlendMode mode) {
    if (vertices.empty() || indices.size() < 3) return;
    Prepare(texture);
    // The buffer is a member, so later calls can reuse its memory.
    scratch_.resize(vertices.size());
    const float h = static_cast<float>(height_);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const PaintVertex& p = vertices[i];
        // With a height of 1280, y = 0 becomes 1280 and y = 1280 becomes 0. The texture's v is
        // flipped too, 0.25 to 0.75.
        scratch_[i] = {p.position.x, h - p.position.y, Color32::From(p.color), p.uv.x, 1.0f - p.uv.y};
    }
    Graphics::device().DrawGeometry(texture, scratch_.data(), static_cast<int>(scratch_.size()),
                                    indices.data(), static_cast<int>(indices.size()), mode);
}

// Null means the default sprite material. A shader without `draw` draws nothing.
void Painter::DrawTriangles(const Material* material, Texture* texture, std::span<const PaintVertex> vertices,
                            std::span<const int> indices) {
    const Material& m = material ? *material : *Material::DefaultSprite();
    if (m.shader().draw) m.shader().draw(*this, m, texture, vertices, indices);
}

// Rounds outwards so that partly covered pixels stay visible. After the flip the top edge is the
// start: with a height of 100, y from 10.5 to 30.2 becomes 10 to 31, so the clip starts at 69 and
// is 21 high. An inverted rect gets size zero.
void Painter::SetClip(Rect rect) {
    const int x0 = static_cast<int>(std::floor(rect.xMin())), x1 = static_cast<int>(std::ceil(rect.xMax()));
    const int y0 = static_cast<int>(std::floor(rect.yMin())), y1 = static_cast<int>(std::ceil(rect.yMax()));
    RectInt clip{x0, height_ - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    Prepare(nullptr);
    Graphics::device().SetClip(&clip);
}

void Painter::ClearClip() {
    Prepare(nullptr);
    Graphics::device().SetClip(nullptr);
}

}  // namespace engine
