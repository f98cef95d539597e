#pragma once
// The timed tool offer, scene "InterToolPanel", opened when the play-time countdown runs out. It offers
// one tool drawn at random: three uses for a rewarded video. Closing it (by its button, or after the video)
// shows the "inter_loop" interstitial and closes the scene at once; when the interstitial has reported, the
// countdown starts over and, 0.1 s later, the touch comes back. The round's end closes it without any of
// that.
//
// The reward goes to the tool offered whenever it arrives, and the steps after the interstitial run on
// the tween system, not on the panel, whose scene is gone by then. Main thread only.
#include "core/Object.h"
#include "core/Task.h"
#include "game/panels/ToolCardPanel.h"

namespace engine {
class Button;
}

namespace Game {

class InterToolPanelController : public ToolCardPanel {
public:
    static constexpr const char* RewardPlacementPrefix = "reward_loop";
    static constexpr const char* InterPlacement = "inter_loop";
    static constexpr int kRewardUses = 3;
    static constexpr float kTouchBackDelay = 0.1f;

    // Set in the scene.
    engine::Handle<engine::Button> claimBtn, closeBtn;

    // The offered tool, 1 to 3.
    int ranTool() const { return _ranTool; }
    bool isClick() const { return _isClick; }

    void SetupCurrentTool();
    void BuyTool();
    void OnChangeBuyToolSuccess();
    engine::Task<> Close();
    engine::Task<> CheckFinishGame();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClose() { Close(); }
    void OnCheckFinishGame() { CheckFinishGame(); }

    bool _isClick = false;
    int _ranTool = 1;
};

}  // namespace Game
