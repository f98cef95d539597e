#pragma once
// A region of a texture with a pivot and a scale from pixels to world units. Shared through
// std::shared_ptr; a sprite keeps its texture alive.
//
// Threads: a worker may Create a sprite over a texture it is making (see Texture.h), read it and set its
// name and physics shapes, while no other thread holds either; once they are handed to the main thread,
// every call is the main thread's.
#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"
#include "render/Bounds.h"
#include "render/Texture.h"

namespace engine {

class Sprite {
public:
    // `rect` in pixels of the texture (from its bottom-left); `pivot` normalised in the rect
    // ((0.5, 0.5) is the centre); `pixelsPerUnit` pixels make one world unit.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f);
    // The whole texture, pivot at its centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);

    Texture& texture() const { return *texture_; }
    const std::shared_ptr<Texture>& sharedTexture() const { return texture_; }
    Rect rect() const { return rect_; }
    Rect textureRect() const { return rect_; }
    // The pivot in pixels from the rect's bottom-left, as the game's engine reports it.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    Vector2 normalizedPivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Local bounds in world units around the pivot.
    Bounds bounds() const;
    // Texture coordinates (0..1, v up) of the rect's corners.
    Rect uvRect() const;
    std::string name;

    // Outlines for polygon colliders, in world units around the pivot. By default one shape: the rect.
    int GetPhysicsShapeCount() const { return static_cast<int>(shapes_.size()); }
    int GetPhysicsShape(int index, std::vector<Vector2>& points) const;  // point count; 0 when out of range
    void OverridePhysicsShape(std::vector<std::vector<Vector2>> shapes) { shapes_ = std::move(shapes); }

private:
    Sprite() = default;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100;
    std::vector<std::vector<Vector2>> shapes_;
};

}  // namespace engine
