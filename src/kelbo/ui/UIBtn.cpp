/*
 * Turns pointer events into state animations and clicks into events. Presses, releases and clicks
 * all depend on one flag, m_Interactable, which both Interactable and the click guard write. A
 * click goes through the virtual OnClick, so a variant runs the base handling first and adds its
 * own action only if that returned true.
 */
#include "kelbo/ui/UIBtn.h"

#include "core/Application.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Wait.h"

namespace Kelbo {

using State = UIAnimationStateType;

void UIBtn::RunState(State state) { StartCoroutine(StateCoroutine(state)); }

void UIBtn::Start() {
    if (autoShowAtStart) RunState(m_Interactable ? State::Normal : State::Disabled);
}

void UIBtn::Interactable(bool value) {
    if (value == m_Interactable) return;
    m_Interactable = value;
    if (gameObject().activeInHierarchy()) RunState(value ? State::Normal : State::Disabled);
}

void UIBtn::OnPointerDown(engine::PointerEventData&) {
    if (m_Interactable) RunState(State::Pressed);
}

void UIBtn::OnPointerUp(engine::PointerEventData&) {
    if (m_Interactable) RunState(State::Normal);
}

void UIBtn::OnPointerClick(engine::PointerEventData&) { OnClick(); }

bool UIBtn::OnClick() {
    if (!m_Interactable) return false;
    onClick.Invoke();
    // Tested after onClick, since a listener may have deactivated the object by then.
    if (preventSpam && gameObject().activeInHierarchy()) StartCoroutine(ClickGuard());
    if (eventClick) eventClick->Raise();
    return true;
}

// The flag is written directly, not through Interactable: the guard plays no state.
engine::Routine UIBtn::ClickGuard() {
    m_Interactable = false;
    co_await engine::WaitForSeconds(preventSpamInterval);
    m_Interactable = true;
}

bool UIBtnStringEvent::OnClick() {
    if (!UIBtn::OnClick()) return false;
    if (!_event) {
        engine::Log::Error("UIBtnStringEvent on " + name() + " has no event to raise");
        // Still true: the base has already accepted and reported the click.
        return true;
    }
    _event->Raise(_value);
    return true;
}

bool UIBtnURL::OnClick() {
    if (!UIBtn::OnClick()) return false;
    if (!url.empty()) engine::Application::OpenURL(url);
    return true;
}

}  // namespace Kelbo
