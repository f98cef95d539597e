/*
 * Answers questions about the screen from the size Graphics holds and from two static overrides
 * kept here, the density and the insets. The setters filter bad numbers on the way in, so the
 * readers only have to fit the insets to the current size. Reset puts all of it back to defaults
 * and is registered with StaticServices.
 */
#include "ui/Screen.h"

#include <SDL.h>

#include <charconv>
#include <cmath>
#include <vector>

#include "core/StaticServices.h"
#include "render/Graphics.h"

namespace engine {

int Screen::width() { return Graphics::screenWidth(); }
int Screen::height() { return Graphics::screenHeight(); }

Rect Screen::safeArea() {
    const float w = static_cast<float>(width()), h = static_cast<float>(height());
    // Left and bottom are cut first, and right and top get at most what remains, so the area
    // cannot turn negative: on a width of 720, insets of 500 and 400 become 500 and 220, leaving
    // 0.
    const float left = std::min(insets_.left, w), bottom = std::min(insets_.bottom, h);
    const float right = std::min(insets_.right, w - left), top = std::min(insets_.top, h - bottom);
    return {left, bottom, w - left - right, h - bottom - top};
}

ScreenOrientation Screen::orientation() {
    return height() > width() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Screen::SetResolution(int width, int height) { Graphics::SetScreenSize(width, height); }

float Screen::dpi() {
    if (dpi_ > 0) return dpi_;
    float display = 0;
    // SDL is asked about display 0 only once its video subsystem is up; a failed call or a zero
    // density falls through to the default.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &display, nullptr, nullptr) == 0 && display > 0)
        return display;
    return kDefaultDpi;
}

// 0 stands for no override, and NaN, infinity and negative values end up there too.
void Screen::SetDpi(float dpi) { dpi_ = std::isfinite(dpi) && dpi > 0 ? dpi : 0; }

void Screen::SetSafeAreaInsets(SafeAreaInsets insets) {
    auto clean = [](float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; };
    insets_ = {clean(insets.left), clean(insets.right), clean(insets.top), clean(insets.bottom)};
}

bool Screen::ParseSafeAreaInsets(std::string_view text, SafeAreaInsets& out) {
    std::vector<float> values;
    while (true) {
        size_t comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        float v = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // The whole part must be a number: "12px" fails on the end check, "10,,5" on its empty
        // part, and "10, 20" because from_chars does not skip spaces.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || !std::isfinite(v) ||
            v < 0)
            return false;
        values.push_back(v);
        if (comma == std::string_view::npos) break;
        text = text.substr(comma + 1);
    }
    if (values.size() != 2 && values.size() != 4) return false;
    // Written only after every check has passed; clearing it first gives the two-value form zero
    // left and right insets.
    out = {};
    out.top = values[0];
    out.bottom = values[1];
    if (values.size() == 4) {
        out.left = values[2];
        out.right = values[3];
    }
    return true;
}

namespace {
// Initialising this constant is what registers Reset.
const bool kResetRegistered = StaticServices::Register("engine::Screen", &Screen::Reset);
}

void Screen::Reset() {
    Graphics::SetScreenSize(kDefaultWidth, kDefaultHeight);
    dpi_ = 0;
    insets_ = {};
}

}  // namespace engine
