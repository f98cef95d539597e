#pragma once
// The heads-up display of the "GamePlay" scene, as an editor would have laid it out: the canvas with the
// score and the next-item preview in a strip above the mascot's path and the menu button, the folding menu
// of three entries, the tool bar with three tool buttons and their amounts, and the world objects of the
// celebration (picture, three particle systems, the dancing mascot figures), wired to a UiController.
// The tool bar and the menu have canvases of their own: the bar draws over the tool panel, whose cancel is
// a second press on the chosen tool, and the unfolded menu over the bar.
#include <array>

#include "core/Math.h"
#include "game/scenes/PanelLayout.h"
#include "kelbo/tessary/Tessary.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Game {

class ToolController;
class UiController;

// Canvas units of the 720 x 1280 reference screen, measured from the top edge.
namespace HudLayout {
inline constexpr float kScoreWidth = 300;  // room for seven digits
inline constexpr int kScoreFontSize = 48;
inline constexpr int kTextOutline = 3;
inline constexpr float kPreviewScale = 0.7f;  // previews grow to 112 units at id 4
inline constexpr engine::Vector3 kCelebrationAt{0, 1.8f, 0};
inline constexpr engine::Vector3 kFiguresAt{0, -2.4f, 0};
// The tool bar's canvas: over the tool panel, under every other panel; the unfolded menu's over it.
inline constexpr int kToolBarOrder = PanelLayout::kToolPanelOrder + 1;
inline constexpr int kMenuOrder = kToolBarOrder + 1;
static_assert(kMenuOrder < PanelLayout::kCanvasOrder);
}  // namespace HudLayout

struct HudObjects {
    engine::Text* score = nullptr;
    engine::Image* next = nullptr;
    UiController* ui = nullptr;
    // HAMMER, SWITCH and BOOM: the tool buttons (child 0 of each is its selection marker) and amounts.
    std::array<engine::Button*, 3> toolButtons{};
    std::array<engine::Text*, 3> textAmount{};
};

class HudBuilder {
public:
    // Builds into the scene being built. `isActivePopUp` is the shared pop-up flag.
    static HudObjects Build(Kelbo::BoolVariable* isActivePopUp);
    // Gives the tool controller its buttons and amount texts; the buttons choose tools 1, 2 and 3.
    static void WireTools(const HudObjects& hud, ToolController& tools);
};

}  // namespace Game
