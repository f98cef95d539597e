/*
 * Animates a button with a looping scale, a periodic shake, or both, as chosen by two flags read
 * on enable. Each effect runs in its own coroutine, and disabling or destroying the component
 * stops both and restores the starting scale.
 */
#include "game/anims/AnimScaleLoopBtn.h"

#include "core/Transform.h"
#include "tween/Tweens.h"

namespace Game {

using engine::Ease;
using engine::Tweens;

void AnimScaleLoopBtn::OnEnable() {
    if (scale) scaleRoutine_ = StartCoroutine(ScaleRoutine());
    if (shake) shakeRoutine_ = StartCoroutine(ShakeRoutine());
}

void AnimScaleLoopBtn::OnDisable() { StopAll(); }

void AnimScaleLoopBtn::OnDestroy() { StopAll(); }

void AnimScaleLoopBtn::StopAll() {
    SetDefautScale();
    StopCoroutine(scaleRoutine_);
    StopCoroutine(shakeRoutine_);
}

// Tweens are killed before the scale is written, since a live one would overwrite it at its next
// update.
void AnimScaleLoopBtn::SetDefautScale() {
    Tweens::Kill(transform());
    shakeChain_.Kill();
    transform().SetLocalScale(startScale);
}

engine::Routine AnimScaleLoopBtn::ScaleRoutine() {
    SetDefautScale();
    co_await engine::WaitForSeconds(delayTime);
    Tweens::Scale(transform(), value, duration).SetLoops(loop, loopType).SetEase(ease);
}

engine::Routine AnimScaleLoopBtn::ShakeRoutine() {
    // The flag is read again after each wait, so clearing it lets the current shake finish and
    // starts no other.
    while (shake) {
        BeginShakeChain();
        co_await engine::WaitForSeconds(kShakePeriod);
    }
    co_await engine::NextFrame();
}

// Grows, tilts to -5 degrees, swings to 5 and back, straightens and shrinks. That takes 2 x
// delayTimeShake + 4 x kWiggleStep, and kShakePeriod counts from the chain's start, not its end.
void AnimScaleLoopBtn::BeginShakeChain() {
    engine::Transform& t = transform();
    shakeChain_ = Tweens::NewSequence();
    shakeChain_.Append(Tweens::Scale(t, value, delayTimeShake).SetEase(Ease::OutQuad))
        .Append(Tweens::Rotate(t, {0, 0, -5}, kWiggleStep, engine::RotateMode::Fast).SetEase(Ease::OutQuad))
        .Append(Tweens::Rotate(t, {0, 0, 5}, kWiggleStep)
                    .SetEase(Ease::OutQuad)
                    .SetLoops(2, engine::LoopType::Yoyo))
        .Append(Tweens::Rotate(t, {0, 0, 0}, kWiggleStep).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(t, 1.0f, delayTimeShake).SetEase(Ease::OutQuad));
}

}  // namespace Game
