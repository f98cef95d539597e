#pragma once
// The phone screen the desktop stand-ins lay their views out on: the engine's logical screen, with its
// density (pixels per density-independent unit, dots per inch / 160). Main thread.
#include "core/Math.h"
#include "ui/Screen.h"

namespace sdk {

struct DesktopScreen {
    static float widthPixels() { return static_cast<float>(engine::Screen::width()); }
    static float heightPixels() { return static_cast<float>(engine::Screen::height()); }
    static float density() { return engine::Screen::dpi() / 160.0f; }
    static float widthUnits() { return widthPixels() / density(); }

    // Height, in density-independent units, of an adaptive banner `widthUnits` wide: about a sixth and a
    // half of its width, between the 50 and 90 units that banner slots allow.
    static float AdaptiveBannerHeight(float widthUnits) {
        const float h = static_cast<float>(static_cast<int>(widthUnits * 0.15f + 0.5f));
        return engine::Mathf::Clamp(h, 50.0f, 90.0f);
    }
};

// The nine screen anchors of ad views, in both networks' order.
enum class Anchor {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

}  // namespace sdk
