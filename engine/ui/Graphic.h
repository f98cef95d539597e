#pragma once
// Base of the UI elements that draw (Image, RawImage, Text). A graphic fills its RectTransform's
// rectangle; it is a raycast target unless told otherwise, so it takes the pointer events there (even
// when fully transparent: a clear full-screen backdrop blocks what lies below it).
//
// Colour as drawn = colour x tint (driven by a selectable's colour transition) x the alpha of the canvas
// groups above. Main thread only.
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "render/Painter.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class Texture;

// Triangles in the graphic's local space, with one texture (null: plain colour).
struct UiMesh {
    Texture* texture = nullptr;
    std::vector<PaintVertex> vertices;
    std::vector<int> indices;

    void Clear();
    // Corners bottom-left, bottom-right, top-right, top-left.
    void AddQuad(const Vector2 corners[4], const Vector2 uvs[4], Color color);
    void AddRect(Rect rect, Rect uv, Color color);
    bool empty() const { return indices.empty(); }
};

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    // Null when the object was not made with a RectTransform.
    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above this object.
    Canvas* canvas() const;
    Color drawColor() const;

    // Whether a screen point already inside the rectangle hits this graphic (an image with an alpha
    // threshold lets touches through its transparent pixels).
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
    // Appends what it draws to `mesh`, in local space. Called while the canvas draws.
    virtual void PopulateMesh(UiMesh& mesh);

protected:
    Graphic() = default;

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
