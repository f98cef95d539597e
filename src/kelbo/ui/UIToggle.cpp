/*
 * Flips the value before choosing the animation, so a click plays the new state, while Start uses
 * StateImmediately instead of a coroutine.
 */
#include "kelbo/ui/UIToggle.h"

namespace Kelbo {

using State = UIAnimationStateType;

void UIToggle::Start() {
    if (autoShowAtStart) StateImmediately(isOn.Value() ? State::On : State::Off);
}

void UIToggle::OnPointerClick(engine::PointerEventData&) {
    isOn.Value(!isOn.Value());
    ShowAnimation();
}

void UIToggle::ShowAnimation() { StartCoroutine(StateCoroutine(isOn.Value() ? State::On : State::Off)); }

}  // namespace Kelbo
