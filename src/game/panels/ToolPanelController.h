#pragma once
// The tool panel, scene "ToolPanel", opened by the tool controller when the player chooses a tool. It shows
// the chosen tool and either uses one from the stock (the tool is armed and the panel closes) or, with the
// stock empty, earns three uses for a rewarded video. Closing without using cancels the choice and ends
// with the collapsible banner. The round's end closes it at once.
//
// A panel that finds no tool chosen (the choice was cancelled while the scene loaded) closes at once
// without an ad and gives the touch back. A reward that arrives after the panel closed still goes to the
// tool chosen when the video began. Main thread only.
#include "core/Object.h"
#include "core/Task.h"
#include "game/panels/ToolCardPanel.h"

namespace engine {
class Button;
}

namespace Game {

class ToolPanelController : public ToolCardPanel {
public:
    static constexpr const char* BuyPlacementPrefix = "buy_tool_";
    static constexpr const char* ClosePlacement = "close_tool_panel";
    static constexpr int kRewardUses = 3;
    static constexpr float kCloseDelay = 0.1f;

    // Set in the scene.
    engine::Handle<engine::Button> claimBtn, useBtn, closeBtn;

    bool isClick() const { return _isClick; }
    bool isUseTool() const { return _isUseTool; }

    void SetupCurrentTool();
    engine::Task<> UseTool();
    engine::Task<> Close();
    void BuyTool();
    void OnChangeBuyToolSuccess();
    engine::Task<> CheckFinishGame();
    void ShowCollapsible();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Use and close when no tool is chosen: nothing to arm, only the touch to give back.
    engine::Task<> CloseWithoutTool();
    // Button and bus handlers: the operations are started and not waited for.
    void OnUse() { UseTool(); }
    void OnClose() { Close(); }
    void OnCheckFinishGame() { CheckFinishGame(); }

    bool _isClick = false;
    bool _isUseTool = false;
};

}  // namespace Game
