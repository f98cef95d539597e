#pragma once
// An orthographic camera looking along +z. Its view is centred on its position and spans
// 2 * orthographicSize world units vertically; rotation is not applied.
//
// Screen points are pixels of the camera's target (the logical screen, or its target texture) with
// (0, 0) at the bottom-left; viewport points are 0..1. The z of a screen point is the distance from the
// camera (ScreenToWorldPoint puts the point at camera z + z).
//
// An enabled camera draws every frame (into its target texture when it has one, else into the frame).
// Render() draws once at once, whether the camera is enabled or not: a disabled capture camera renders
// only when asked. Main thread only.
#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "render/Texture.h"

namespace engine {

class Painter;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera final : public Component {
public:
    ~Camera() override;

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    bool orthographic() const { return true; }
    // The view a perspective lens of this camera would have. Drawing is always orthographic; these are
    // kept for code that measures such a view (vertical field of view in degrees, near plane distance).
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    // Cameras draw by ascending depth.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Bit n set: objects of layer n are drawn.
    unsigned cullingMask() const { return cullingMask_; }
    void SetCullingMask(unsigned mask) { cullingMask_ = mask; }

    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // Draws the world into the target texture now (into the frame without one).
    void Render();
    // Draws the world into `painter`'s target (clearing first as the clear flags say).
    void RenderInto(Painter& painter);

    // The first enabled camera tagged "MainCamera"; null when there is none.
    static Camera* main();
    // Enabled cameras, in enabling order.
    static const std::vector<Camera*>& allCameras();

    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    Color backgroundColor_ = Color::FromRGBA8(49, 77, 121);
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    float depth_ = -1.0f;
    unsigned cullingMask_ = ~0u;
    std::shared_ptr<RenderTexture> target_;
};

}  // namespace engine
