#pragma once
// Painting with a finger on a UI raw image: every stroke is a chain of brush stamps drawn into a render
// target that the image shows, with gaps filled when the finger moves fast. Each stamp renders the canvas
// through the stamping material into a scratch target and copies it back; the engine's "Hidden/Stamp"
// material tints and blends the stamp texture on either drawing device. Unusable until Setup. Main thread
// only.
#include <memory>

#include "core/Math.h"
#include "core/Object.h"
#include "render/Material.h"
#include "render/Texture.h"
#include "ui/RawImage.h"
#include "wuxlib/draw/BrushStats.h"

namespace WUXLib {

// A canvas pixel.
struct PixelPos {
    int x = 0, y = 0;
    bool operator==(const PixelPos&) const = default;
};

class DrawTex {
public:
    const std::shared_ptr<engine::Material>& BlitMaterial() const { return blitMaterial; }
    void SetBlitMaterial(std::shared_ptr<engine::Material> material) { blitMaterial = std::move(material); }
    engine::RawImage* DrawImage() const { return drawImage.Get(); }
    void SetDrawImage(engine::RawImage* image) { drawImage = image; }
    // UI units per canvas pixel.
    float Dimensity() const { return dimensity; }
    void SetDimensity(float value) { dimensity = value; }
    const std::shared_ptr<engine::RenderTexture>& CurrentTex() const { return renderTexture; }
    PixelPos TextureDimensions() const;
    const BrushStats& Brush() const { return brushStats; }
    engine::Color CurrentColor() const { return currentColor; }

    // Sizes the image, makes a blank white canvas of imageSize / dimensity pixels (releasing the targets of
    // an earlier Setup) and takes `brush` with opaque black at size 1.
    void Setup(engine::Vector2 imageSize, BrushStats brush);
    // The paint colour, with the brush's alpha.
    void SetColor(engine::Color color);
    void SetBrushSize(float size);
    // Leaves the material's size and colour as they are.
    void SetBrush(BrushStats stats) { brushStats = std::move(stats); }
    // Begins a stroke at the pointer / continues it to the pointer.
    void StartDrawSession();
    void UpdateDraw();
    // One stamp centred on canvas pixel `p`.
    void Stamp(PixelPos p);
    void UpdateTexture();
    // Opaque white everywhere again.
    void ResetImage();
    // The screen point in canvas pixels, measured from the image's pivot; (0, 0) when it misses the
    // image's plane.
    void GetPixelByMousePosition(engine::Vector2 mPos, engine::Vector2& texturePos) const;

private:
    engine::Vector2 PointerOnCanvas() const;

    std::shared_ptr<engine::Material> blitMaterial;
    engine::Handle<engine::RawImage> drawImage;
    float dimensity = 3;
    std::shared_ptr<engine::Texture2D> initialTexture;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    std::shared_ptr<engine::RenderTexture> bufferTexture;
    BrushStats brushStats;
    engine::Vector2 lastMPos{};
    engine::Color currentColor{0, 0, 0, 1};
    float diameterRatio = 1;
};

}  // namespace WUXLib
