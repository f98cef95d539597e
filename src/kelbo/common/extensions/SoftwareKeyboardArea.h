#pragma once
// How many pixels at the bottom of the screen the on-screen keyboard (or any other bottom overlay)
// covers: the screen height less the height of the frame the window still shows. On the desktop the
// window shows the whole screen, so the height is 0; a test or a platform layer can tell it the visible
// frame's height instead (Engine::Shutdown forgets it). Main thread only.
#include <functional>

#include "core/StaticServices.h"

namespace Kelbo {

class SoftwareKeyboardArea {
public:
    static int Height();
    // Where the visible frame's height comes from; empty: the whole screen is visible.
    static void SetVisibleFrameHeight(std::function<int()> visibleFrameHeight);

private:
    static inline std::function<int()> visibleFrameHeight_;
    static inline const bool resetRegistered_ = engine::StaticServices::Register(
        "Kelbo::SoftwareKeyboardArea", [] { visibleFrameHeight_ = nullptr; });
};

}  // namespace Kelbo
