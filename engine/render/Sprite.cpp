/*
 * Turns a texture region, pivot and scale into a quad in world units and its texture coordinates.
 * The short Create delegates to the long one, which fills in defaults and takes the first physics
 * shape from bounds(). Rect, pivot and scale must therefore be set before that call.
 */
#include "render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto s = std::shared_ptr<Sprite>(new Sprite());
    s->texture_ = texture ? std::move(texture) : Texture2D::Placeholder();
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    s->name = s->texture_->name;
    const Bounds b = s->bounds();
    const Vector3 lo = b.min(), hi = b.max();
    s->shapes_ = {{{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}}};
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    // Read here because the texture is moved away in the call below; without one, the size is 32
    // by 32.
    const float w = texture ? static_cast<float>(texture->width()) : 32.0f;
    const float h = texture ? static_cast<float>(texture->height()) : 32.0f;
    return Create(std::move(texture), Rect(0, 0, w, h), {0.5f, 0.5f}, pixelsPerUnit);
}

Bounds Sprite::bounds() const {
    const float w = rect_.width / pixelsPerUnit_, h = rect_.height / pixelsPerUnit_;
    // A 64 by 32 rect at 100 pixels per unit with pivot (0, 0) gets centre (0.32, 0.16) and size
    // (0.64, 0.32).
    return Bounds(Vector3((0.5f - pivot_.x) * w, (0.5f - pivot_.y) * h, 0), Vector3(w, h, 0));
}

Rect Sprite::uvRect() const {
    const float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
    return {rect_.x / tw, rect_.y / th, rect_.width / tw, rect_.height / th};
}

int Sprite::GetPhysicsShape(int index, std::vector<Vector2>& points) const {
    points.clear();
    if (index < 0 || index >= GetPhysicsShapeCount()) return 0;
    points = shapes_[static_cast<size_t>(index)];
    return static_cast<int>(points.size());
}

}  // namespace engine
