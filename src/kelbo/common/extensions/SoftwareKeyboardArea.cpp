/*
 * Subtracts the installed callback's answer from the screen height on each call, so 1920 with 1200
 * visible gives 720; without a callback the result is 0.
 */
#include "kelbo/common/extensions/SoftwareKeyboardArea.h"

#include "ui/Screen.h"

namespace Kelbo {

int SoftwareKeyboardArea::Height() {
    const int screen = engine::Screen::height();
    return screen - (visibleFrameHeight_ ? visibleFrameHeight_() : screen);
}

void SoftwareKeyboardArea::SetVisibleFrameHeight(std::function<int()> visibleFrameHeight) {
    visibleFrameHeight_ = std::move(visibleFrameHeight);
}

}  // namespace Kelbo
