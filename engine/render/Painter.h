#pragma once
// Immediate drawing into one render target, in its pixels with y upwards (the screen convention that
// Input reports). The UI canvas, SDK overlays, sprites and particles all draw through it.
// A Painter is handed to draw hooks and renderers for the duration of one call; do not keep it.
#include <span>
#include <vector>

#include "core/Math.h"
#include "render/RenderDevice.h"

namespace engine {

class Sprite;
class Material;

// A corner of a drawn mesh: pixels (y up), colour, texture coordinate (v up).
struct PaintVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

class Painter {
public:
    explicit Painter(RenderTexture& target);
    int width() const { return width_; }
    int height() const { return height_; }
    RenderTexture& target() const { return target_; }

    void Clear(Color color);
    void FillRect(Rect rect, Color color, BlendMode mode = BlendMode::Alpha);
    // `uv` is the part of the texture drawn, in 0..1 from its bottom-left.
    void DrawTexture(Texture& texture, Rect rect, Color tint = Color::white(), Rect uv = {0, 0, 1, 1},
                     BlendMode mode = BlendMode::Alpha);
    // The whole sprite (its region of its texture) stretched over `rect`.
    void DrawSprite(const Sprite& sprite, Rect rect, Color tint = Color::white(),
                    BlendMode mode = BlendMode::Alpha);
    // A quad given by its four corners (bottom-left, bottom-right, top-right, top-left).
    void DrawQuad(Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], Color tint,
                  BlendMode mode = BlendMode::Alpha);
    // Triangles (three indices each). `texture` null: plain colour.
    void DrawTriangles(Texture* texture, std::span<const PaintVertex> vertices, std::span<const int> indices,
                       BlendMode mode = BlendMode::Alpha);
    // Draws through a material's shader (sprites and particles wear materials); null: the default look.
    void DrawTriangles(const Material* material, Texture* texture, std::span<const PaintVertex> vertices,
                       std::span<const int> indices);

    // Restricts drawing to `rect` (pixels, y up) until ClearClip; nested clips are the caller's business.
    void SetClip(Rect rect);
    void ClearClip();

private:
    void Prepare(Texture* texture);
    RenderTexture& target_;
    int width_;
    int height_;
    std::vector<DeviceVertex> scratch_;
};

}  // namespace engine
