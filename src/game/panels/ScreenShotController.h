#pragma once
// Takes the game-over panel's picture of the board: a capture camera framing the container renders the
// world once into an off-screen target of 1024 x 1024, whose pixels become the sprite its image shows.
//
// The component owns the target and the one captured texture and sprite: a new capture replaces them,
// and they go with the component. Main thread only.
#include <memory>

#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class Camera;
class Image;
class RenderTexture;
class Sprite;
class Texture2D;
}  // namespace engine

namespace Game {

class ScreenShotController : public engine::Component {
public:
    static constexpr int kSize = 1024;

    // Set in the scene. The camera's object is inactive but while capturing.
    engine::Handle<engine::Camera> captureCamera;
    engine::Handle<engine::Image> image;

    void Init();
    void Capture();
    void ConvertRenderTextureToSpriteRenderer();

    const std::shared_ptr<engine::RenderTexture>& renderTexture() const { return renderTexture_; }
    // The picture of the latest capture; null before the first.
    const std::shared_ptr<engine::Texture2D>& texture() const { return texture_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::RenderTexture> renderTexture_;
    std::shared_ptr<engine::Texture2D> texture_;
    std::shared_ptr<engine::Sprite> sprite_;
};

}  // namespace Game
