/*
 * Runs the creation step: the hide comes before the wait, so the object stays out of sight during
 * the delay until the kind's own Show activates it.
 */
#include "game/anims/AnimationObject.h"

#include "core/GameObject.h"

namespace Game {

void AnimationObject::Awake() { OnAwake(); }

engine::Task<> AnimationObject::OnAwake() {
    if (_hideOnAwake) gameObject().SetActive(false);
    if (!_showOnAwake) co_return;
    if (_delayShowOnAwake > 0) co_await engine::DelayScaled(_delayShowOnAwake);
    Show();
}

void AnimationObject::ActivateIfHidden() {
    if (_hideOnAwake) gameObject().SetActive(true);
}

}  // namespace Game
