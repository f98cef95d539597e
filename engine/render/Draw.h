#pragma once
// Procedural drawing into a texture's pixels, anti-aliased, so that the game's art is made from code at
// start (no image files). Coordinates are pixels from the bottom-left, fractions allowed; shapes blend
// over what is there. Call Texture2D::Apply() after drawing. Main thread only (or any thread for a
// texture no one else touches).
#include <memory>
#include <span>

#include "core/Math.h"
#include "render/Sprite.h"
#include "render/Texture.h"

namespace engine {

enum class FaceStyle { Happy, Smile, Surprised, Sleepy, Wink, Worried };

class Draw {
public:
    static void FillCircle(Texture2D& t, Vector2 center, float radius, Color color);
    static void StrokeCircle(Texture2D& t, Vector2 center, float radius, float thickness, Color color);
    static void FillEllipse(Texture2D& t, Vector2 center, Vector2 radii, Color color);
    static void FillRoundedRect(Texture2D& t, Rect rect, float cornerRadius, Color color);
    static void StrokeRoundedRect(Texture2D& t, Rect rect, float cornerRadius, float thickness, Color color);
    // A line with round ends.
    static void Line(Texture2D& t, Vector2 a, Vector2 b, float thickness, Color color);
    // An arc of a circle, angles in degrees counter-clockwise from +x, round ends.
    static void Arc(Texture2D& t, Vector2 center, float radius, float fromDegrees, float toDegrees,
                    float thickness, Color color);
    // A convex or concave polygon (even-odd rule), corners in order.
    static void FillPolygon(Texture2D& t, std::span<const Vector2> points, Color color);
    static void Star(Texture2D& t, Vector2 center, float outerRadius, float innerRadius, int points,
                     Color color);
    // Colour from `bottom` to `top` over the rect, blended over the pixels.
    static void VerticalGradient(Texture2D& t, Rect rect, Color bottom, Color top);
    // A soft spot: `color` at the centre fading smoothly to nothing at `radius`.
    static void RadialHighlight(Texture2D& t, Vector2 center, float radius, Color color);
    // Two eyes and a mouth fitted into a circle of `radius` around `center`.
    static void Face(Texture2D& t, Vector2 center, float radius, FaceStyle style, Color ink);

    // A ready item-like disc: fill, darker rim, soft highlight (and a face when `face` is set).
    static std::shared_ptr<Texture2D> Ball(int size, Color fill, bool face,
                                           FaceStyle style = FaceStyle::Happy);
    // A plain texture of one colour, e.g. for panels and lines.
    static std::shared_ptr<Texture2D> Solid(int width, int height, Color color);
    // A rounded panel with an optional rim.
    static std::shared_ptr<Texture2D> Panel(int width, int height, float cornerRadius, Color fill, Color rim,
                                            float rimThickness);
};

}  // namespace engine
