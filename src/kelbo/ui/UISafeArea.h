#pragma once
// Fits a full-screen UI rectangle to the usable part of the screen: inside the safe area (clear of
// notches, rounded corners and system bars), clear of a banner at the top or bottom, and optionally
// between two world-space bounds. Every frame it compares what it last applied with the screen's safe
// area, size and orientation, the banner size and the bounds, and writes the anchors only on a change.
//
// Pixel rectangles have their origin at the bottom-left of the screen; bounds are viewport heights (0 at
// the bottom, 1 at the top). The banner size arrives through `bannerSize` (what the banner adapters write)
// at Start and on OnBannerSizeChanged. Main thread only.
#include <array>

#include "core/Component.h"
#include "core/Math.h"
#include "kelbo/tessary/Tessary.h"
#include "ui/Screen.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Kelbo {

enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };

class UISafeArea : public engine::Component {
public:
    using SimAreas = std::array<engine::Rect, 2>;  // normalised; entry 0 portrait, entry 1 landscape

    // A device whose safe area replaces the screen's, for trying layouts on the desktop (nothing in the
    // game sets it; tests do). Shared by every instance.
    static inline SimDevice Sim = SimDevice::None;
    static const SimAreas NSA_iPhoneX;
    static const SimAreas NSA_iPhoneXsMax;
    static const SimAreas NSA_Pixel3XL_LSL;
    static const SimAreas NSA_Pixel3XL_LSR;

    bool conformX = true;
    bool conformY = true;
    bool logging = false;
    bool bannerTop = false;
    bool bannerBottom = true;
    Vector2Reference bannerSize;

    // Reads the banner size again (bind to the banner-size variable's notification).
    void OnBannerSizeChanged();
    // Bound the rectangle by where a world-space object appears through the main camera.
    void AlignToWorldSpaceTopTrans(const engine::Transform& topTrans);
    void AlignToWorldSpaceBottomTrans(const engine::Transform& bottomTrans);

    // The screen's safe area in pixels (or the simulated device's).
    engine::Rect GetSafeArea() const;
    // Sets the anchors for the pixel rectangle `r`.
    void ApplySafeArea(engine::Rect r);
    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void Update() override { Refresh(); }

private:
    engine::RectTransform* _panel = nullptr;  // this object's own rectangle
    engine::Rect _lastSafeArea;
    int _lastScreenWidth = 0;
    int _lastScreenHeight = 0;
    engine::ScreenOrientation _lastOrientation = engine::ScreenOrientation::AutoRotation;
    engine::Vector2 _lastBannerSize;
    engine::Vector2 _currentBannerSize;
    float _lastWorldSpaceTopSize = 1;
    float _currentWorldSpaceTopSize = 1;
    float _lastWorldSpaceBottomSize = 0;
    float _currentWorldSpaceBottomSize = 0;
};

}  // namespace Kelbo
