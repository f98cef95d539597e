#pragma once
// The root of a UI tree. A canvas lays its RectTransform over the whole screen (scaled by the
// CanvasScaler on the same object) and draws the Graphics below it after the world cameras.
//
// Screen-space overlay: canvas world units are screen pixels. Screen-space camera: the canvas stands in
// front of `worldCamera` at `planeDistance` and fills its view; without a camera it acts as an overlay.
// Root canvases draw by sorting layer (in the layers' order, see SortingLayer), then by ascending sorting
// order; among equal layers and orders, the one enabled later draws above,
// so a panel opened later covers what was there. A canvas under another canvas draws as part of it.
// Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Component.h"
#include "core/Object.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

class Canvas final : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    // Not owned; a destroyed camera reads as none.
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);

    // Canvas units to screen pixels: the scaler's factor, 1 without a scaler.
    float scaleFactor() const;
    bool isRootCanvas() const;
    // The outermost enabled canvas at or above this one.
    Canvas* rootCanvas();
    // The camera that screen points are seen through (null: the screen itself).
    Camera* eventCamera() const;
    RectTransform* rectTransform() const;

    // Places the root rectangle over the screen now. The frame loop does it before events and drawing.
    void UpdateLayout();
    // Lays out every enabled root canvas.
    static void ForceUpdateCanvases();

    // Among root canvases: true when this one draws below `other`.
    bool DrawsBelow(const Canvas& other) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    int sortingLayerID_ = 0;
    uint64_t enableSerial_ = 0;
};

}  // namespace engine
