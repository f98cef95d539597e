#pragma once
// Draws a sprite at its object's transform (position, z rotation, scale; parents included), tinted by
// `color` (alpha included) and the material's "_Color". Main thread only.
#include <memory>

#include "render/Renderer.h"
#include "render/Sprite.h"

namespace engine {

class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    // World bounds of the sprite's quad; an empty box at the object's position without a sprite.
    Bounds bounds() const override;
    void Draw(Painter& painter, const WorldView& view) override;

private:
    // The quad's corners in world units: bottom-left, bottom-right, top-right, top-left.
    void Corners(Vector3 out[4]) const;
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
