/*
 * Renders the capture camera into an off-screen texture, copies the pixels into an ordinary
 * texture and shows that as a sprite on the image. Init must have run before Capture, since the
 * conversion uses renderTexture_ without a check.
 */
#include "game/panels/ScreenShotController.h"

#include "core/GameObject.h"
#include "render/Camera.h"
#include "render/Sprite.h"
#include "render/Texture.h"
#include "ui/Image.h"

namespace Game {

void ScreenShotController::Awake() { Init(); }

void ScreenShotController::Init() {
    renderTexture_ = engine::RenderTexture::Create(kSize, kSize, 24);
    renderTexture_->CreateOnDevice();  // a device that cannot still reads the capture back as clear
    if (auto* camera = captureCamera.Get()) camera->SetTargetTexture(renderTexture_);
}

void ScreenShotController::Capture() {
    if (auto* camera = captureCamera.Get()) {
        // The camera's object is active just for this one render, so it does not draw in ordinary
        // frames.
        camera->gameObject().SetActive(true);
        camera->Render();
        camera->gameObject().SetActive(false);
    }
    ConvertRenderTextureToSpriteRenderer();
}

void ScreenShotController::ConvertRenderTextureToSpriteRenderer() {
    const int w = renderTexture_->width(), h = renderTexture_->height();
    // The previous picture goes as the new one replaces it: one captured texture at a time.
    auto texture = engine::Texture2D::Create(w, h);
    // ReadPixels takes its pixels from the active render texture, so ours is made active first and
    // cleared afterwards, leaving later reads unaffected.
    engine::RenderTexture::SetActive(renderTexture_.get());
    texture->ReadPixels({0, 0, w, h}, 0, 0);
    texture->Apply();
    engine::RenderTexture::SetActive(nullptr);
    texture->name = "board capture";
    sprite_ = engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0.5f, 0.5f});
    // Moved last, because the sprite above still needs the local pointer.
    texture_ = std::move(texture);
    if (auto* target = image.Get()) target->SetSprite(sprite_);
}

void ScreenShotController::OnDestroy() {
    // The image and the camera let go of their sprite and target before these are released, so
    // neither is left using a freed resource.
    if (auto* target = image.Get()) target->SetSprite(nullptr);
    sprite_.reset();
    texture_.reset();
    if (auto* camera = captureCamera.Get()) camera->SetTargetTexture(nullptr);
    if (renderTexture_ && renderTexture_->IsCreated()) renderTexture_->Release();
    renderTexture_.reset();
}

}  // namespace Game
