#pragma once
// A texture (or the part of it given by uvRect) stretched over a UI rectangle, e.g. a captured picture
// or a texture painted by code. The texture is shared: the image keeps it alive. Main thread only.
#include <memory>

#include "ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    // In 0..1 texture coordinates from the bottom-left.
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect uv) { uvRect_ = uv; }

    void PopulateMesh(UiMesh& mesh) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
