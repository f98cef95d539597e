/*
 * Adds one textured rectangle to the mesh, or nothing when the object has no RectTransform.
 */
#include "ui/RawImage.h"

#include "render/Texture.h"
#include "ui/RectTransform.h"

namespace engine {

void RawImage::PopulateMesh(UiMesh& mesh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    mesh.texture = texture_.get();
    mesh.AddRect(rt->rect(), uvRect_, drawColor());
}

}  // namespace engine
