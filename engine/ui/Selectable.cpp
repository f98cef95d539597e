/*
 * Pointer handlers and setters change a flag or a setting and then call RefreshState, which works
 * out the state and starts a fade from what is shown now to that state's tint and scale. Update
 * moves the fade on and also catches state changes that no call announced. The tint is set
 * outright on the target graphic, while the scale is multiplied into the transform, with
 * appliedScale_ remembering the factor so it can be divided out again.
 */
#include "ui/Selectable.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Time.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // Drops a press in progress, so the object does not come back as Pressed when it is made
    // interactable again. The hover flag is kept.
    if (!interactable) pointerDown_ = false;
    RefreshState(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::GroupsAllowInteraction(transform());
}

void Selectable::SetTransition(Transition transition) {
    // Take back what the old transition showed before the new one takes over.
    if (Graphic* g = targetGraphic()) g->SetTint(Color::white());
    transform().SetLocalScale(transform().localScale() / appliedScale_);
    // Must go with the division above: the transform no longer carries a factor, so the next fade
    // has to start from 1.
    appliedScale_ = fromScale_ = toScale_ = 1.0f;
    transition_ = transition;
    RefreshState(true);
}

Graphic* Selectable::targetGraphic() const { return targetGraphic_.Get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Once replaced, the old graphic gets no more tints from here and would keep its last one.
    if (Graphic* old = targetGraphic(); old && old != graphic) old->SetTint(Color::white());
    targetGraphic_ = graphic;
    RefreshState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    RefreshState(true);
}

void Selectable::SetScales(const ScaleBlock& scales) {
    // A factor of 0 could never be divided out again.
    auto positive = [](float f) { return std::max(f, 1e-3f); };
    scales_ = {positive(scales.normalScale), positive(scales.highlightedScale), positive(scales.pressedScale),
               positive(scales.disabledScale), scales.duration};
    RefreshState(true);
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: Disabled beats Pressed, which beats Highlighted, so an object
    // both held and hovered shows Pressed.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::TargetColor(SelectionState state) const {
    Color c = colors_.normalColor;
    switch (state) {
        case SelectionState::Normal:
            c = colors_.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors_.pressedColor;
            break;
        case SelectionState::Disabled:
            c = colors_.disabledColor;
            break;
    }
    // The multiplier applies to alpha as well, so 0.5 also halves the opacity.
    const float m = colors_.colorMultiplier;
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

float Selectable::TargetScale(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted:
            return scales_.highlightedScale;
        case SelectionState::Pressed:
            return scales_.pressedScale;
        case SelectionState::Disabled:
            return scales_.disabledScale;
        case SelectionState::Normal:
            break;
    }
    return scales_.normalScale;
}

void Selectable::RefreshState(bool instant) {
    // A component that is switched off shows Normal, not Disabled.
    const SelectionState state = isActiveAndEnabled() ? currentSelectionState() : SelectionState::Normal;
    shown_ = state;
    Graphic* g = targetGraphic();
    // Starting from the current tint and scale lets a fade cut off midway turn to its new target
    // without a jump.
    fromTint_ = g ? g->tint() : Color::white();
    // The property the transition does not use gets a neutral target, white or 1, so
    // ApplyTransition can handle both without knowing which is in use.
    toTint_ = transition_ == Transition::ColorTint ? TargetColor(state) : Color::white();
    fromScale_ = appliedScale_;
    toScale_ = transition_ == Transition::Scale ? TargetScale(state) : 1.0f;
    const float duration = transition_ == Transition::Scale ? scales_.duration : colors_.fadeDuration;
    // A duration of 0 or less also jumps to the end, which keeps Update from dividing by it.
    progress_ = instant || duration <= 0 ? 1.0f : 0.0f;
    ApplyTransition(progress_);
}

void Selectable::ApplyTransition(float t) {
    if (Graphic* g = targetGraphic()) g->SetTint(Color::Lerp(fromTint_, toTint_, t));
    const float scale = Mathf::Lerp(fromScale_, toScale_, t);
    // With a transform scale of 2 and a pressed factor of 0.9, the scale becomes 2 * 0.9 / 1 =
    // 1.8, and going back to 1 gives 1.8 * 1 / 0.9 = 2.
    if (scale != appliedScale_) {
        // Divide out what this transition applied before, so other changes to the scale are kept.
        transform().SetLocalScale(transform().localScale() * (scale / appliedScale_));
        appliedScale_ = scale;
    }
}

void Selectable::Update() {
    if (currentSelectionState() != shown_) RefreshState(false);  // a canvas group changed, for instance
    if (progress_ >= 1.0f) return;
    const float duration = transition_ == Transition::Scale ? scales_.duration : colors_.fadeDuration;
    // With a duration of 0.1 and frames of 0.025, each frame adds 0.25, and the cap stops progress
    // at exactly 1.
    progress_ = duration > 0 ? std::min(1.0f, progress_ + Time::unscaledDeltaTime() / duration) : 1.0f;
    ApplyTransition(progress_);
}

void Selectable::OnPointerDown(PointerEventData&) {
    // Only the press is refused here. Release, enter and exit are recorded even while not
    // interactable, so the flags are right when interaction returns.
    if (!IsInteractable()) return;
    pointerDown_ = true;
    RefreshState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    RefreshState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    RefreshState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    RefreshState(false);
}

void Selectable::Awake() {
    // A graphic chosen before Awake is kept; otherwise the one on this object is used, if there is
    // one.
    if (!targetGraphic_.Get()) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshState(true); }

void Selectable::OnDisable() {
    // Cleared before the refresh, so a press or hover from before the switch-off does not show
    // when the component is enabled again.
    pointerDown_ = pointerInside_ = false;
    RefreshState(true);
}

}  // namespace engine
