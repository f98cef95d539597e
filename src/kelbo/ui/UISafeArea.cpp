/*
 * Fits the object's UI rectangle to the usable part of the screen by setting its anchors. Refresh
 * compares the safe area, screen size, orientation, banner and world-space limits with those last
 * recorded, and calls ApplySafeArea only when something differs. The banner and align methods
 * merely store a current value, so a Refresh must follow for it to show.
 */
#include "kelbo/ui/UISafeArea.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/StaticServices.h"
#include "core/Transform.h"
#include "render/Camera.h"
#include "ui/RectTransform.h"

namespace Kelbo {

using engine::Rect;

// In each table, entry 0 is for portrait and entry 1 for landscape, as x, y, width and height in
// fractions of the screen. On a 2436 by 1125 screen the second rectangle here becomes 132, 63,
// 2172, 1062 pixels.
const UISafeArea::SimAreas UISafeArea::NSA_iPhoneX = {
    Rect(0, 102.0f / 2436.0f, 1, 2202.0f / 2436.0f),
    Rect(132.0f / 2436.0f, 63.0f / 1125.0f, 2172.0f / 2436.0f, 1062.0f / 1125.0f)};
const UISafeArea::SimAreas UISafeArea::NSA_iPhoneXsMax = {
    Rect(0, 102.0f / 2688.0f, 1, 2454.0f / 2688.0f),
    Rect(132.0f / 2688.0f, 63.0f / 1242.0f, 2424.0f / 2688.0f, 1179.0f / 1242.0f)};
const UISafeArea::SimAreas UISafeArea::NSA_Pixel3XL_LSL = {Rect(0, 0, 1, 2789.0f / 2960.0f),
                                                           Rect(0, 0, 2789.0f / 2960.0f, 1)};
// Only landscape differs from the LSL table: the area starts 171 / 2960 in and reaches the right
// edge, as 171 + 2789 = 2960.
const UISafeArea::SimAreas UISafeArea::NSA_Pixel3XL_LSR = {Rect(0, 0, 1, 2789.0f / 2960.0f),
                                                           Rect(171.0f / 2960.0f, 0, 2789.0f / 2960.0f, 1)};

namespace {
// The constant exists for its initialiser, which registers a function that turns the simulation
// off again.
const bool kResetRegistered =
    engine::StaticServices::Register("Kelbo::UISafeArea", [] { UISafeArea::Sim = SimDevice::None; });

const UISafeArea::SimAreas* SimTable(SimDevice device) {
    switch (device) {
        case SimDevice::iPhoneX:
            return &UISafeArea::NSA_iPhoneX;
        case SimDevice::iPhoneXsMax:
            return &UISafeArea::NSA_iPhoneXsMax;
        case SimDevice::Pixel3XL_LSL:
            return &UISafeArea::NSA_Pixel3XL_LSL;
        case SimDevice::Pixel3XL_LSR:
            return &UISafeArea::NSA_Pixel3XL_LSR;
        case SimDevice::None:
            break;
    }
    return nullptr;
}

float ViewportY(const engine::Transform& t) {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->WorldToViewportPoint(t.position()).y : 0.0f;
}
}  // namespace

void UISafeArea::Awake() {
    _panel = dynamic_cast<engine::RectTransform*>(&transform());
    if (!_panel) {
        engine::Log::Error("Cannot apply safe area: " + gameObject().name() + " has no RectTransform");
        engine::Object::Destroy(&gameObject());
        return;
    }
    Refresh();
}

void UISafeArea::Start() {
    if (bannerTop || bannerBottom) _currentBannerSize = bannerSize.Value();
}

void UISafeArea::OnBannerSizeChanged() { Start(); }

void UISafeArea::AlignToWorldSpaceTopTrans(const engine::Transform& topTrans) {
    _currentWorldSpaceTopSize = ViewportY(topTrans);
}

void UISafeArea::AlignToWorldSpaceBottomTrans(const engine::Transform& bottomTrans) {
    _currentWorldSpaceBottomSize = ViewportY(bottomTrans);
}

Rect UISafeArea::GetSafeArea() const {
    const SimAreas* sim = SimTable(Sim);
    if (!sim) return engine::Screen::safeArea();
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    // A square screen counts as landscape.
    const Rect& n = (*sim)[h > w ? 0 : 1];
    return Rect(w * n.x, h * n.y, w * n.width, h * n.height);
}

void UISafeArea::Refresh() {
    if (!_panel) return;
    const Rect r = GetSafeArea();
    bool apply = false;
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    const engine::ScreenOrientation orientation = engine::Screen::orientation();
    if (r != _lastSafeArea || width != _lastScreenWidth || height != _lastScreenHeight ||
        orientation != _lastOrientation) {
        _lastScreenWidth = width;
        _lastScreenHeight = height;
        _lastOrientation = orientation;
        apply = true;
    }
    if ((bannerTop || bannerBottom) && (std::abs(_currentBannerSize.x - _lastBannerSize.x) > 0.01f ||
                                        std::abs(_currentBannerSize.y - _lastBannerSize.y) > 0.01f)) {
        _lastBannerSize = _currentBannerSize;
        apply = true;
    }
    // The comparison is with the last recorded value, so slow drift adds up: from 0.900, a move to
    // 0.905 is ignored and one to 0.911 applied.
    if (std::abs(_lastWorldSpaceTopSize - _currentWorldSpaceTopSize) > 0.01f) {
        _lastWorldSpaceTopSize = _currentWorldSpaceTopSize;
        apply = true;
    }
    if (std::abs(_lastWorldSpaceBottomSize - _currentWorldSpaceBottomSize) > 0.01f) {
        _lastWorldSpaceBottomSize = _currentWorldSpaceBottomSize;
        apply = true;
    }
    if (apply) ApplySafeArea(r);
}

void UISafeArea::ApplySafeArea(Rect r) {
    // Stored before the conform flags edit r; otherwise Refresh would compare the raw area with an
    // edited one and could apply again at each call.
    _lastSafeArea = r;
    const auto W = static_cast<float>(engine::Screen::width());
    const auto H = static_cast<float>(engine::Screen::height());
    if (!conformX) {
        r.x = 0;
        r.width = W;
    }
    if (!conformY) {
        r.y = 0;
        r.height = H;
    }
    if (W >= 1 && H >= 1 && _panel) {
        // The larger of the bottom inset and the banner wins; they are not added.
        const float bottom = bannerBottom ? std::max(r.y, _lastBannerSize.y) : r.y;
        float top = r.y + r.height;
        // The banner counts from the screen's top edge and replaces a smaller inset: with H = 2000
        // and top = 1900, a banner height of 150 gives 1850, while 80 leaves 1900.
        if (bannerTop && _lastBannerSize.y > H - top) top = H - _lastBannerSize.y;
        const float minX = r.x / W;
        const float maxX = (r.x + r.width) / W;
        // World-space limits are already fractions of the height, so pixels are divided by H
        // first; the tighter limit wins at either end.
        const float minY = std::max(bottom / H, _lastWorldSpaceBottomSize);
        const float maxY = std::min(top / H, _lastWorldSpaceTopSize);
        // Written as "not below 0" so that a NaN fails too.
        if (minX >= 0 && maxX >= 0 && minY >= 0 && maxY >= 0) {
            _panel->SetAnchorMin({minX, minY});
            _panel->SetAnchorMax({maxX, maxY});
        }
    }
    // The log shows r in pixels after the conform flags, without the banner or world-space limits.
    if (logging) {
        using kinds::Number;
        engine::Log::Info("New safe area applied to " + gameObject().name() + ": x=" + Number(r.x) +
                          ", y=" + Number(r.y) + ", w=" + Number(r.width) + ", h=" + Number(r.height) +
                          " on full extents w=" + Number(W) + ", h=" + Number(H));
    }
}

}  // namespace Kelbo
