/*
 * Start binds the buttons and the round's end, then SetupCurrentTool reads the chosen tool from
 * the shared stock and offers either use or claim. UseTool, Close and CloseWithoutTool share the
 * _isClick latch, so the first of them to set it shuts out the others. BuyTool refills the stock
 * after a video and swaps the buttons, leaving the panel open for the use itself.
 */
#include "game/panels/ToolPanelController.h"

#include <string>

#include "core/GameObject.h"
#include "game/const/SceneConst.h"
#include "game/datas/GameDataManager.h"
#include "game/eventmaster/EventManager.h"
#include "game/panels/CollapsibleBannerStep.h"
#include "kelbo/ads/KelboAdManager.h"
#include "tween/Tweens.h"
#include "ui/Button.h"

namespace Game {

namespace {
Currency& Stock() { return GameDataManager::Instance()->LocalData().Currency(); }
}  // namespace

void ToolPanelController::Start() {
    if (useBtn) useBtn->onClick.AddListener(this, &ToolPanelController::OnUse);
    if (closeBtn) closeBtn->onClick.AddListener(this, &ToolPanelController::OnClose);
    if (claimBtn) claimBtn->onClick.AddListener(this, &ToolPanelController::BuyTool);
    EventManager::RegisterEvent(EventName::CheckFinishGame, {this, &ToolPanelController::OnCheckFinishGame});
    SetupCurrentTool();
}

void ToolPanelController::OnDestroy() {
    for (const auto& button : {claimBtn, useBtn, closeBtn}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        // Ends tweens still running on the button, which would otherwise go on working on an
        // object that is being destroyed.
        engine::Tweens::Kill(button->gameObject());
    }
    EventManager::UnRegisterEvent(EventName::CheckFinishGame,
                                  {this, &ToolPanelController::OnCheckFinishGame});
}

void ToolPanelController::SetupCurrentTool() {
    Currency& stock = Stock();
    if (stock.currencyType == CurrencyType::NONE) {
        CloseWithoutTool();
        return;
    }
    ShowTool(stock.currencyType);
    // One of the two buttons shows, not both: an amount of 2 gives use, an amount of 0 gives
    // claim.
    const bool inStock = stock.GetCurrentTool().Amount != 0;
    if (useBtn) useBtn->gameObject().SetActive(inStock);
    if (claimBtn) claimBtn->gameObject().SetActive(!inStock);
}

engine::Task<> ToolPanelController::CloseWithoutTool() {
    if (_isClick) co_return;
    _isClick = true;
    isActivePopUpRef.Value(false);
    co_await CloseScene(SceneConst::ToolPanel);
}

engine::Task<> ToolPanelController::UseTool() {
    if (_isClick) co_return;
    Currency& stock = Stock();
    // Tested before the latch is set, since CloseWithoutTool checks the same latch and would
    // return without closing if it were already true.
    if (stock.currencyType == CurrencyType::NONE) {
        co_await CloseWithoutTool();
        co_return;
    }
    _isClick = true;
    _isUseTool = true;
    // Taken off before the events go out, so a listener that reads the stock on UpdateToolAmount
    // finds the new number.
    stock.GetCurrentTool().Amount -= 1;
    EventManager::TriggerEvent(EventName::UseTool);
    EventManager::TriggerEvent(EventName::UpdateToolAmount);
    co_await engine::Delay(kCloseDelay);
    isActivePopUpRef.Value(false);
    co_await CloseScene(SceneConst::ToolPanel);
}

engine::Task<> ToolPanelController::Close() {
    if (_isClick) co_return;
    _isClick = true;
    // The choice is cancelled before the wait, while the pop-up flag stays up for another 0.1 s.
    EventManager::TriggerEvent(EventName::EndUseTool);
    ShowCollapsible();
    co_await engine::Delay(kCloseDelay);
    isActivePopUpRef.Value(false);
    if (!_isUseTool) EventManager::TriggerEvent(EventName::ResumeInterLoop);
    co_await CloseScene(SceneConst::ToolPanel);
}

void ToolPanelController::ShowCollapsible() {
    StartCoroutine(ShowCollapsibleBannerCoroutine(ClosePlacement));
}

void ToolPanelController::BuyTool() {
    Kelbo::KelboAdManager* ads = Kelbo::KelboAdManager::TryGetInstance();
    Kelbo::TAdRewardedVideo* video = ads ? ads->rewardedVideo.Get() : nullptr;
    if (!video) return;
    // The text form of the tool record is its type's name, the same for every tool.
    const std::string placement = std::string(BuyPlacementPrefix) + "Tool";
    // Both the tool and a handle to the panel are captured before the video starts, because the
    // choice may change and the panel may be gone by the time the reward arrives.
    const CurrencyType chosen = Stock().currencyType;
    engine::Handle<ToolPanelController> self(this);
    video->Show(placement, nullptr, [self, chosen](const Kelbo::AdResult&) {
        // Static, so it needs no living panel. With HAMMER chosen and 0 left, the stock becomes 3,
        // and only then are the buttons and other listeners told.
        AddToolAmount(chosen, kRewardUses);
        if (ToolPanelController* panel = self.Get()) panel->OnChangeBuyToolSuccess();
        EventManager::TriggerEvent(EventName::UpdateToolAmount);
    });
}

// Leaves _isClick alone, so the use button it reveals still works.
void ToolPanelController::OnChangeBuyToolSuccess() {
    if (claimBtn) claimBtn->gameObject().SetActive(false);
    if (useBtn) useBtn->gameObject().SetActive(true);
    ShowTool(Stock().currencyType);
}

// Neither tests nor sets the latch: the round's end closes the panel even when a button has
// already been pressed.
engine::Task<> ToolPanelController::CheckFinishGame() {
    EventManager::TriggerEvent(EventName::EndUseTool);
    co_await CloseScene(SceneConst::ToolPanel);
}

}  // namespace Game
