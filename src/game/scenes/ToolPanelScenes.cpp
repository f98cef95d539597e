/*
 * Lays out the two tool panels and registers a builder for each under its scene name. Both
 * builders follow the same path: they read the shared variables, build the panel's frame, add the
 * controller to its root, let BuildCard fill the common part and then add their own buttons. The
 * controllers are left with pointers to the widgets and with the tips and icons of all three
 * tools; the texts and the picture start empty.
 */
#include "game/scenes/ToolPanelScenes.h"

#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "game/const/SceneConst.h"
#include "game/panels/InterToolPanelController.h"
#include "game/panels/ToolPanelController.h"
#include "game/scenes/GameVariables.h"
#include "game/scenes/PanelLayout.h"
#include "game/scenes/ToolArt.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace Game {

namespace {

using engine::RectTransform;
using engine::Vector2;
namespace Layout = PanelLayout;

constexpr Vector2 kCardSize{600, 720};
constexpr Vector2 kActionSize{340, 100};
// 720 / 2 - 250 leaves 110 units from the button's centre to the card's lower edge, 60 of them
// below the 100 unit high button.
constexpr float kActionY = -250;

// Same order as ToolArt::icons (hammer, switch, boom), since BuildCard hands both lists to the
// panel; a tool added to one needs its entry at the same index in the other.
const std::vector<std::string> kTips = {
    "Tap an item to smash it with the hammer.",
    "Tap two items of the same size: the first flies onto the second and they merge.",
    "Tap an item: every item of its size goes up in smoke.",
};

// The card both panels show: the tool's name as the title, its picture and its tip.
void BuildCard(ToolCardPanel& panel, const Layout::Panel& layout, const GameVariables& vars) {
    panel.toolName = layout.title;
    RectTransform* picture = Layout::UiObject("Picture", layout.card, {0, 90}, {160, 160});
    panel.sp = Layout::AddImage(*picture, nullptr);
    RectTransform* tip = Layout::UiObject("Tip", layout.card, {0, -90}, {500, 130});
    panel.tutText =
        Layout::AddText(*tip, Layout::kBodyFontSize, engine::TextAnchor::MiddleCenter, "", Layout::kInk);
    panel.st = kTips;
    const ToolArt& art = ToolArt::Get();
    // Copies the fixed array into the panel's own list; the sprites themselves stay shared.
    panel.toolSp = {art.icons.begin(), art.icons.end()};
    panel.isActivePopUpRef = Kelbo::BoolReference(vars.isActivePopUp);
}

void BuildToolPanel() {
    const GameVariables vars = GameVariables::Get();
    const Layout::Panel layout = Layout::Build("ToolPanel", kCardSize, "", Layout::kToolPanelOrder);
    auto* panel = layout.root->gameObject().AddComponent<ToolPanelController>();
    BuildCard(*panel, layout, vars);
    panel->useBtn =
        Layout::AddButton(layout.card, "UseBtn", {0, kActionY}, kActionSize, "USE", Layout::kGreen);
    // Takes exactly the same place and size as the use button, so the two would cover each other
    // if both were showing.
    panel->claimBtn = Layout::AddButton(layout.card, "ClaimBtn", {0, kActionY}, kActionSize, "+3 FOR A VIDEO",
                                        Layout::kOrange);
    panel->closeBtn = Layout::AddCloseButton(*layout.card);
}

void BuildInterToolPanel() {
    const GameVariables vars = GameVariables::Get();
    const Layout::Panel layout = Layout::Build("InterToolPanel", kCardSize, "");
    auto* panel = layout.root->gameObject().AddComponent<InterToolPanelController>();
    BuildCard(*panel, layout, vars);
    // 720 / 2 + 40 = 400 puts the centre 40 units beyond the card's upper edge; at 70 high, the
    // line clears the card by 5 units.
    RectTransform* gift = Layout::UiObject("Gift", layout.card, {0, kCardSize.y / 2 + 40}, {560, 70});
    Layout::AddText(*gift, Layout::kTitleFontSize, engine::TextAnchor::MiddleCenter, "FREE TOOLS!");
    panel->claimBtn = Layout::AddButton(layout.card, "ClaimBtn", {0, kActionY}, kActionSize, "+3 FOR A VIDEO",
                                        Layout::kOrange);
    panel->closeBtn = Layout::AddCloseButton(*layout.card);
}

}  // namespace

void RegisterToolPanelScenes() {
    // Only the callback is stored here; the panel's objects are made when the scene manager runs
    // it.
    engine::SceneManager::Register(SceneConst::ToolPanel, [](engine::Scene&) { BuildToolPanel(); });
    engine::SceneManager::Register(SceneConst::InterToolPanel, [](engine::Scene&) { BuildInterToolPanel(); });
}

}  // namespace Game
