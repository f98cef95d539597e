/*
 * Draws a tool on Start and then waits for one of three endings: the close button, the rewarded
 * video's callbacks or the CheckFinishGame event. The first two go through Close, where _isClick
 * lets one call through to the interstitial; the event goes straight to CloseScene. Ad callbacks
 * can outlive the panel, so they carry a handle or copied values instead of relying on the panel
 * itself.
 */
#include "game/panels/InterToolPanelController.h"

#include <string>

#include "core/GameObject.h"
#include "core/Random.h"
#include "game/const/SceneConst.h"
#include "game/eventmaster/EventManager.h"
#include "kelbo/ads/KelboAdManager.h"
#include "tween/Tweens.h"
#include "ui/Button.h"

namespace Game {

namespace {
Kelbo::KelboAdManager* Ads() { return Kelbo::KelboAdManager::TryGetInstance(); }
}  // namespace

void InterToolPanelController::Start() {
    isActivePopUpRef.Value(true);
    if (closeBtn) closeBtn->onClick.AddListener(this, &InterToolPanelController::OnClose);
    if (claimBtn) claimBtn->onClick.AddListener(this, &InterToolPanelController::BuyTool);
    EventManager::RegisterEvent(EventName::CheckFinishGame,
                                {this, &InterToolPanelController::OnCheckFinishGame});
    SetupCurrentTool();
}

void InterToolPanelController::OnDestroy() {
    for (const auto& button : {claimBtn, closeBtn}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        engine::Tweens::Kill(button->gameObject());
    }
    // Names the same object and method pair as the registration in Start, so the event no longer
    // reaches a destroyed panel.
    EventManager::UnRegisterEvent(EventName::CheckFinishGame,
                                  {this, &InterToolPanelController::OnCheckFinishGame});
}

void InterToolPanelController::SetupCurrentTool() {
    // The upper bound is exclusive: the draw gives 1, 2 or 3.
    _ranTool = engine::Random::Range(1, 4);
    ShowTool(static_cast<CurrencyType>(_ranTool));
}

void InterToolPanelController::BuyTool() {
    Kelbo::TAdRewardedVideo* video = Ads() ? Ads()->rewardedVideo.Get() : nullptr;
    // With no rewarded video to show, the panel closes as if dismissed and grants nothing.
    if (!video) {
        Close();
        return;
    }
    // The text form of the tool record is its type's name, whatever tool is offered.
    const std::string placement = std::string(RewardPlacementPrefix) + "Tool";
    // Copied now, so the reward callback still knows the tool once the panel and its _ranTool are
    // gone.
    const CurrencyType offered = static_cast<CurrencyType>(_ranTool);
    engine::Handle<InterToolPanelController> self(this);
    video->Show(
        placement,
        [self](const Kelbo::AdResult&) {
            if (InterToolPanelController* panel = self.Get()) panel->Close();
        },
        [self, offered](const Kelbo::AdResult&) {
            // A living panel adds the uses and closes itself; otherwise they are added directly.
            // One branch runs, so a callback grants the uses once, and the amount has changed
            // before UpdateToolAmount is raised.
            if (InterToolPanelController* panel = self.Get())
                panel->OnChangeBuyToolSuccess();
            else
                AddToolAmount(offered, kRewardUses);
            EventManager::TriggerEvent(EventName::UpdateToolAmount);
        });
}

void InterToolPanelController::OnChangeBuyToolSuccess() {
    AddToolAmount(static_cast<CurrencyType>(_ranTool), kRewardUses);
    Close();
}

engine::Task<> InterToolPanelController::Close() {
    if (_isClick) co_return;
    // Set before anything is shown, so a second ad callback or another press cannot bring up a
    // second interstitial.
    _isClick = true;
    // Runs after the panel is gone: it holds only the shared flag.
    Kelbo::BoolReference popUp = isActivePopUpRef;
    Kelbo::AdCallback afterInter = [popUp](const Kelbo::AdResult&) mutable {
        EventManager::TriggerEvent(EventName::ResetInterLoop);
        engine::Tweens::DelayedCall(
            kTouchBackDelay, [popUp]() mutable { popUp.Value(false); }, /*ignoreTimeScale=*/true);
    };
    // Without an interstitial the callback is run by hand; otherwise the countdown would not
    // restart and the pop-up flag would stay true.
    if (Kelbo::TAdInter* inter = Ads() ? Ads()->interstitial.Get() : nullptr)
        inter->Show(InterPlacement, afterInter);
    else
        afterInter(Kelbo::AdResult{});
    co_await CloseScene(SceneConst::InterToolPanel);
}

engine::Task<> InterToolPanelController::CheckFinishGame() {
    co_await CloseScene(SceneConst::InterToolPanel);
}

}  // namespace Game
