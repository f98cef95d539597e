/*
 * Keeps the enabled animations in registration order and turns a state request into either one
 * sequence or a set of jumps.
 */
#include "kelbo/ui/UIAnimationController.h"

#include <algorithm>

#include "kelbo/ui/UIAnimation.h"
#include "tween/Tweens.h"

namespace Kelbo {

void UIAnimationController::RegisterAnimation(UIAnimation* anim) {
    if (std::find(_animations.begin(), _animations.end(), anim) == _animations.end())
        _animations.push_back(anim);
}

void UIAnimationController::UnregisterAnimation(UIAnimation* anim) { std::erase(_animations, anim); }

engine::Sequence UIAnimationController::PlayState(UIAnimationStateType stateType) {
    // The old sequence must go before its handle is overwritten, or two states could drive the
    // same targets at once.
    _seq.Kill();
    _seq = engine::Tweens::NewSequence();
    // An animation without a target gives an inactive tween, which is left out.
    for (UIAnimation* anim : _animations)
        if (anim->stateType == stateType)
            if (engine::Tween tween = anim->GetTween(); tween.IsActive()) _seq.Insert(0, tween);
    return _seq;
}

engine::Routine UIAnimationController::StateCoroutine(UIAnimationStateType stateType) {
    co_await PlayState(stateType).WaitForCompletion();
}

void UIAnimationController::StateImmediately(UIAnimationStateType stateType) {
    for (UIAnimation* anim : _animations)
        if (anim->stateType == stateType) anim->PlayImmediately();
}

}  // namespace Kelbo
