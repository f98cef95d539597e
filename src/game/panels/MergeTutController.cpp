/*
 * Close is a timed sequence guarded by _isClick: banner, wait, shrink, wait, then the event, the
 * flags and the scene.
 */
#include "game/panels/MergeTutController.h"

#include "core/Transform.h"
#include "game/anims/AnimationScale.h"
#include "game/const/SceneConst.h"
#include "game/eventmaster/EventManager.h"
#include "game/panels/CollapsibleBannerStep.h"
#include "tween/Tweens.h"
#include "ui/Button.h"

namespace Game {

void MergeTutController::Awake() {
    if (close) close->onClick.AddListener(this, &MergeTutController::OnClose);
}

void MergeTutController::OnDestroy() {
    if (close) close->onClick.RemoveAllListeners();
}

engine::Task<> MergeTutController::Close() {
    if (_isClick) co_return;
    _isClick = true;
    // Started first because the routine runs on this component and needs it alive.
    ShowCollapsible();
    co_await engine::Delay(kWait);
    if (AnimationScale* window = popUp.Get())
        engine::Tweens::Scale(window->transform(), 0.0f, kShrinkSeconds).SetEase(engine::Ease::InSine);
    // Matches the 0.2 s shrink, so the window is gone before the scene closes, about 0.4 s after
    // the press.
    co_await engine::Delay(kWait);
    EventManager::TriggerEvent(EventName::ResumeInterLoop);
    // Both flags are cleared before the scene closes, as this task ends with the panel.
    isDragItemRef.Value(false);
    isActivePopUpRef.Value(false);
    co_await CloseScene(SceneConst::MergeTut);
}

void MergeTutController::ShowCollapsible() { StartCoroutine(ShowCollapsibleBannerCoroutine(ClosePlacement)); }

}  // namespace Game
