/*
 * Runs both directions through Play, which sets the starting scale at once and tweens to the
 * other, so Hide is Show with its ends swapped.
 */
#include "game/anims/AnimationScale.h"

#include "core/Transform.h"
#include "tween/Tweens.h"

namespace Game {

void AnimationScale::Show() { Play(_startValue, _endValue); }

void AnimationScale::Hide() { Play(_endValue, _startValue); }

void AnimationScale::Play(engine::Vector3 from, engine::Vector3 to) {
    if (destroyRequested()) return;
    ActivateIfHidden();
    transform().SetLocalScale(from);
    engine::Tweens::Scale(transform(), to, _duration).SetEase(_animationEase);
}

}  // namespace Game
