/*
 * Turns pointer positions into chains of stamps on a canvas texture. A stroke opens with one stamp
 * and remembers where it was; each later call measures from that point, ignores small moves and
 * fills long ones. A stamp gives the material its corner, draws the canvas through the material
 * into the buffer texture and copies the result back, so each stamp builds on those before it.
 * Colour and size stay in the material between stamps.
 */
#include "wuxlib/draw/DrawTex.h"

#include <cmath>

#include "core/Random.h"
#include "input/Input.h"
#include "render/Graphics.h"
#include "ui/Canvas.h"
#include "ui/RawImage.h"
#include "ui/RectTransform.h"
#include "ui/RectTransformUtility.h"

namespace WUXLib {

namespace {
// Rounds each axis toward positive infinity: (10.2, 3.0) becomes (11, 3) and -0.5 becomes 0.
PixelPos RoundedUp(engine::Vector2 v) {
    return {static_cast<int>(std::ceil(v.x)), static_cast<int>(std::ceil(v.y))};
}
}  // namespace

PixelPos DrawTex::TextureDimensions() const {
    return renderTexture ? PixelPos{renderTexture->width(), renderTexture->height()} : PixelPos{};
}

void DrawTex::Setup(engine::Vector2 imageSize, BrushStats brush) {
    engine::RawImage* image = drawImage.Get();
    if (auto* rect = image->rectTransform()) rect->SetSizeDelta(imageSize);
    // The fraction is cut off: 1000 UI units at the default dimensity of 3 give 333 pixels, and
    // 800 give 266.
    const int width = static_cast<int>(imageSize.x / dimensity);
    const int height = static_cast<int>(imageSize.y / dimensity);
    if (renderTexture) renderTexture->Release();  // the device copies of an earlier canvas go now
    if (bufferTexture) bufferTexture->Release();
    renderTexture = engine::RenderTexture::Create(width, height, 1);
    image->SetTexture(renderTexture);
    // Kept after Setup, because ResetImage copies it back over the canvas.
    initialTexture = engine::Texture2D::Create(width, height);
    initialTexture->Fill(engine::Color::white());
    initialTexture->Apply();
    engine::Graphics::Copy(*initialTexture, *renderTexture);
    bufferTexture = engine::RenderTexture::Create(width, height);
    brushStats = std::move(brush);
    // Both calls read brushStats for its alpha and diameter, so they must follow the assignment
    // above.
    SetColor({0, 0, 0, 1});
    SetBrushSize(1);
}

void DrawTex::SetColor(engine::Color color) {
    // The brush's alpha replaces the caller's; a brush without a stamp texture has diameter 0 and
    // leaves it alone.
    if (brushStats.Diameter() > 0) color.a = brushStats.Alpha();
    currentColor = color;
    blitMaterial->SetColor("_color", currentColor);
}

void DrawTex::SetBrushSize(float size) {
    diameterRatio = size;
    const float side = size * static_cast<float>(brushStats.Diameter());
    blitMaterial->SetVector("_size", {side, side, 0, 0});
}

engine::Vector2 DrawTex::PointerOnCanvas() const {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    engine::Vector2 q;
    GetPixelByMousePosition({pointer.x, pointer.y}, q);
    return q;
}

void DrawTex::StartDrawSession() {
    const engine::Vector2 q = PointerOnCanvas();
    Stamp(RoundedUp(q));
    lastMPos = q;
}

void DrawTex::UpdateDraw() {
    const engine::Vector2 q = PointerOnCanvas();
    const float d = engine::Vector2::Distance(lastMPos, q);
    if (d < brushStats.MinDis()) return;  // small moves add up until they reach minDis
    Stamp(RoundedUp(q));
    if (d >= brushStats.MaxDis()) {
        // The end point is already stamped, so the k extras go strictly between the two samples. A
        // move of 10 with a spawn distance of 3 gives k = 3, at 1/4, 2/4 and 3/4 of the way.
        const int k = static_cast<int>(d / brushStats.SpawnDistance());
        for (int i = 1; i <= k; ++i)
            Stamp(RoundedUp(lastMPos + (q - lastMPos) * (static_cast<float>(i) / static_cast<float>(k + 1))));
    }
    lastMPos = q;
}

void DrawTex::Stamp(PixelPos p) {
    const auto& textures = brushStats.BrushTex();
    if (textures.size() > 1)
        blitMaterial->SetTexture(
            "_BrushTex",
            textures[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(textures.size())))]);
    // The material takes the stamp's corner, not its centre. A 64 pixel stamp at ratio 0.5 has
    // half = 16, so a centre at x = 100 puts the corner at 84.
    const float half = diameterRatio * static_cast<float>(brushStats.Diameter()) * 0.5f;
    blitMaterial->SetVector("_sPos", {static_cast<float>(p.x) - half, static_cast<float>(p.y) - half, 0, 0});
    UpdateTexture();
}

void DrawTex::UpdateTexture() {
    // The canvas cannot be sampled and drawn to in the same pass, hence the detour through the
    // buffer.
    engine::Graphics::Blit(*renderTexture, *bufferTexture, blitMaterial.get());
    engine::Graphics::Copy(*bufferTexture, *renderTexture);
}

void DrawTex::ResetImage() { engine::Graphics::Copy(*initialTexture, *renderTexture); }

void DrawTex::GetPixelByMousePosition(engine::Vector2 mPos, engine::Vector2& texturePos) const {
    // Set first, so that each early return below leaves (0, 0).
    texturePos = {0, 0};
    const engine::RawImage* image = drawImage.Get();
    const engine::RectTransform* rect = image ? image->rectTransform() : nullptr;
    if (!rect || !renderTexture) return;
    // The camera the image's canvas is seen through (none for an overlay canvas).
    const engine::Canvas* canvas = image->canvas();
    const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, mPos, camera, local)) return;
    const engine::Rect r = rect->rect();
    texturePos = {local.x / r.width * static_cast<float>(renderTexture->width()),
                  local.y / r.height * static_cast<float>(renderTexture->height())};
}

}  // namespace WUXLib
