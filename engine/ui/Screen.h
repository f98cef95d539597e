#pragma once
// The screen the game draws on: size in pixels, pixel density, the safe area (the part not covered by
// notches, rounded corners and system bars) and the orientation. Pixel coordinates have their origin at
// the bottom-left corner, y up.
//
// The size is the logical screen that the frame is drawn in (Graphics' screen size, set by the platform);
// a desktop run can simulate a phone's density and safe-area insets from configuration. Main thread only.
#include <string_view>

#include "core/Math.h"

namespace engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

// Pixels cut off each edge of the screen.
struct SafeAreaInsets {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr bool operator==(const SafeAreaInsets&) const = default;
};

class Screen {
public:
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;
    static constexpr float kDefaultDpi = 96;

    static int width();
    static int height();
    // The density set by SetDpi, else the display's, else kDefaultDpi.
    static float dpi();
    // The whole screen less the insets, clamped to the screen.
    static Rect safeArea();
    // Portrait while the screen is taller than wide, else LandscapeLeft.
    static ScreenOrientation orientation();

    // Platform side. Sizes below 1 become 1.
    static void SetResolution(int width, int height);
    // 0 or less: use the display's density.
    static void SetDpi(float dpi);
    static void SetSafeAreaInsets(SafeAreaInsets insets);
    static SafeAreaInsets safeAreaInsets() { return insets_; }
    // Reads insets written as "top,bottom" or "top,bottom,left,right" (pixels, not negative).
    // Returns false, leaving `out` untouched, for any other text.
    static bool ParseSafeAreaInsets(std::string_view text, SafeAreaInsets& out);
    // Default size, density and no insets.
    static void Reset();

private:
    static inline float dpi_ = 0;
    static inline SafeAreaInsets insets_{};
};

}  // namespace engine
