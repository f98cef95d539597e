/*
 * Holds the defaults shared by drawn UI elements and the mesh helpers they build with. A plain
 * graphic draws one quad over its rectangle in drawColor and accepts any hit there; subclasses
 * override both.
 */
#include "ui/Graphic.h"

#include "core/GameObject.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/RectTransform.h"

namespace engine {

void UiMesh::Clear() {
    texture = nullptr;
    vertices.clear();
    indices.clear();
}

void UiMesh::AddQuad(const Vector2 corners[4], const Vector2 uvs[4], Color color) {
    // Indices count from the vertices already present, so quads can share a mesh: a second quad
    // adds 4, 5, 6, 4, 6, 7.
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], color, uvs[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void UiMesh::AddRect(Rect rect, Rect uv, Color color) {
    const Vector2 c[4] = {{rect.xMin(), rect.yMin()},
                          {rect.xMax(), rect.yMin()},
                          {rect.xMax(), rect.yMax()},
                          {rect.xMin(), rect.yMax()}};
    const Vector2 t[4] = {
        {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}};
    AddQuad(c, t, color);
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const {
    // A disabled canvas is passed over and the search goes on upwards.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

Color Graphic::drawColor() const {
    Color c = color_ * tint_;
    // Groups scale alpha alone; red, green and blue stay as tinted.
    c.a *= CanvasGroup::GroupAlpha(transform());
    return c;
}

bool Graphic::Raycast(Vector2, const Camera*) const { return true; }

void Graphic::PopulateMesh(UiMesh& mesh) {
    if (auto* rt = rectTransform()) mesh.AddRect(rt->rect(), {0, 0, 1, 1}, drawColor());
}

}  // namespace engine
