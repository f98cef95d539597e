#include "game/anims/AnimationFade.h"

#include "tween/Tweens.h"
#include "ui/CanvasGroup.h"

namespace Game {

engine::Task<> AnimationFade::OnAwake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    return AnimationObject::OnAwake();
}

void AnimationFade::Show() {
    ActivateIfHidden();
    auto* group = _canvasGroup.Get();
    if (!group) return;
    group->SetBlocksRaycasts(false);
    group->SetAlpha(_startValue);
    // The group is the tween's target, so the callback never runs on a destroyed group.
    engine::Tweens::Fade(*group, _endValue, _duration).SetEase(_animationEase).OnComplete([group] {
        group->SetBlocksRaycasts(true);
    });
}

void AnimationFade::Hide() {
    ActivateIfHidden();
    auto* group = _canvasGroup.Get();
    if (!group) return;
    group->SetBlocksRaycasts(false);
    group->SetAlpha(_endValue);
    engine::Tweens::Fade(*group, _startValue, _duration).SetEase(_animationEase);
}

}  // namespace Game
