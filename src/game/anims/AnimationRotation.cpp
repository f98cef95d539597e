/*
 * Each call first jumps to its starting angles, so the turn covers the whole way from _startValue
 * to _endValue, or back, whatever angle the object had before.
 */
#include "game/anims/AnimationRotation.h"

#include "core/Transform.h"
#include "tween/Tweens.h"

namespace Game {

void AnimationRotation::Show() {
    ActivateIfHidden();
    transform().SetLocalEulerAngles(_startValue);
    engine::Tweens::LocalRotate(transform(), _endValue, _duration, _rotateMode)
        .SetEase(_animationEase)
        .SetLoops(_loopTime, _loopType);
}

void AnimationRotation::Hide() {
    ActivateIfHidden();
    transform().SetEulerAngles(_endValue);
    engine::Tweens::Rotate(transform(), _startValue, _duration).SetEase(_animationEase);
}

}  // namespace Game
