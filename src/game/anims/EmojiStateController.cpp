/*
 * Switches a sprite between faces by state. ChangeState records the new state first, then either
 * starts FaceLoop, for Landing and Warning, or draws the face once through OnChangeEmo. The loop
 * and the setters share currentState: at the top of a pass the loop compares it with the state it
 * was started for and ends when they differ.
 */
#include "game/anims/EmojiStateController.h"

#include "core/GameObject.h"
#include "core/Random.h"
#include "core/Transform.h"
#include "core/Wait.h"
#include "render/SpriteRenderer.h"
#include "tween/Tweens.h"

namespace Game {

namespace {
constexpr float kPickWaitMin = 1, kPickWaitMax = 3;
}

void EmojiStateController::ChangeState(EmojiState newState) {
    if (newState == currentState) return;
    currentState = newState;
    if (newState == EmojiState::Landing || newState == EmojiState::Warning) {
        // Stops a loop still asleep from an earlier state: after Landing, Idle and Landing again
        // within one wait, it would find its state restored and run beside the new one.
        StopCoroutine(faceLoop);
        faceLoop = newState == EmojiState::Landing
                       ? StartCoroutine(FaceLoop(newState, 7, 10,
                                                 {EmojiState::Idle, EmojiState::Landing, EmojiState::Next}))
                       : StartCoroutine(FaceLoop(
                             newState, 5, 7, {EmojiState::Warning, EmojiState::Falling, EmojiState::Idle}));
        return;
    }
    // A running loop ends at its next check of the state.
    OnChangeEmo(newState);
}

void EmojiStateController::SetupDefaut() {
    if (currentState == EmojiState::Idle) return;
    currentState = EmojiState::Idle;
    OnChangeEmo(EmojiState::Idle);
}

void EmojiStateController::OnChangeEmo(EmojiState state) {
    const auto i = static_cast<size_t>(state);
    // Both lists are checked before anything is touched, so position and sprite change together.
    // With six sprites, Idle (6) would leave the old face where it is.
    if (!spriteRenderer || i >= pos.size() || i >= sprites.size()) return;
    spriteRenderer->transform().SetLocalPosition(pos[i]);
    spriteRenderer->SetSprite(sprites[i]);
}

engine::Routine EmojiStateController::FaceLoop(EmojiState state, float waitMin, float waitMax,
                                               std::array<EmojiState, 3> picks) {
    while (currentState == state) {
        co_await engine::WaitForSeconds(engine::Random::Range(waitMin, waitMax));
        OnChangeEmo(currentState);
        co_await engine::WaitForSeconds(engine::Random::Range(kPickWaitMin, kPickWaitMax));
        _ranEmo = engine::Random::Range(0, 3);
        OnChangeEmo(picks[static_cast<size_t>(_ranEmo)]);
    }
}

void EmojiStateController::OnDestroy() {
    StopCoroutine(faceLoop);
    if (spriteRenderer) engine::Tweens::Kill(spriteRenderer->gameObject());
}

}  // namespace Game
