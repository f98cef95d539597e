#pragma once
// Draws the stand-ins on the desktop, above the game and its UI: every banner and MREC strip that is shown
// and filled, and the full-screen "Test ad" overlay while it is up. A draw hook of engine::Graphics that the
// pump adds when it is installed. Main thread.
namespace engine {
class Painter;
}

namespace sdk {

class DesktopDraw {
public:
    static constexpr int kOrder = 1 << 21;  // above engine::Graphics::kOverlayOrder

    static void Install();
    static void Remove();
    static void Paint(engine::Painter& painter);
};

}  // namespace sdk
