#pragma once
// The phone screen the desktop stand-ins lay their views out on: the game's logical portrait screen, taken
// as a phone 360 density-independent units wide.
namespace sdk {

struct DesktopScreen {
    static constexpr float kWidthPixels = 720.0f;
    static constexpr float kHeightPixels = 1280.0f;
    static constexpr float kDensity = 2.0f;  // pixels per density-independent unit
    static constexpr float kDotsPerInch = 160.0f * kDensity;

    // Height, in density-independent units, of an adaptive banner `widthUnits` wide: about a sixth and a
    // half of its width, between the 50 and 90 units that banner slots allow.
    static float AdaptiveBannerHeight(float widthUnits) {
        float h = widthUnits * 0.15f;
        return h < 50.0f ? 50.0f : (h > 90.0f ? 90.0f : static_cast<float>(static_cast<int>(h + 0.5f)));
    }
    static float widthUnits() { return kWidthPixels / kDensity; }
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
