/*
 * Builds the tweens that a controller collects for a state, or applies their end values at once.
 * GetTween adds the shared settings to whatever BuildTween returns for the kind. BuildTween and
 * PlayImmediately both resolve their target first and skip the work when there is none.
 */
#include "kelbo/ui/UIAnimation.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "tween/Tweens.h"
#include "ui/CanvasGroup.h"
#include "ui/RectTransform.h"

namespace Kelbo {

void UIAnimation::OnEnable() {
    if (auto* c = controller.Get()) c->RegisterAnimation(this);
}

// Unregisters from the controller set at this moment, so the field must not change while the
// component is enabled.
void UIAnimation::OnDisable() {
    if (auto* c = controller.Get()) c->UnregisterAnimation(this);
}

engine::Tween UIAnimation::GetTween() {
    engine::Tween tween = BuildTween();
    if (delay > 0) tween.SetDelay(delay);
    if (beginType() == UIAnimationValueType::CustomValue) ApplyBeginValue(tween);
    tween.SetEase(ease);
    return tween;
}

namespace {
// The caller's own lookup is an argument, so it runs at each call, but its result is used only
// while the field is empty.
template <class T>
T* Target(engine::Handle<T>& field, T* ownLookup, const UIAnimation& anim, const char* what) {
    if (!field) field = ownLookup;
    if (!field) engine::Log::Error("UI animation on " + anim.name() + " has no " + what);
    return field.Get();
}
}  // namespace

engine::CanvasGroup* UIAnimationFade::Group() {
    return Target(canvasGroup, GetComponent<engine::CanvasGroup>(), *this, "canvas group");
}

engine::Tween UIAnimationFade::BuildTween() {
    auto* group = Group();
    return group ? engine::Tweens::Fade(*group, endValue, duration) : engine::Tween();
}

// Delay, duration, begin value and ease play no part in a snap.
void UIAnimationFade::PlayImmediately() {
    if (auto* group = Group()) group->SetAlpha(endValue);
}

engine::RectTransform* UIAnimationVector::Rect() {
    return Target(rectTransform, dynamic_cast<engine::RectTransform*>(&transform()), *this, "UI rectangle");
}

engine::Tween UIAnimationMove::BuildTween() {
    auto* rect = Rect();
    return rect ? engine::Tweens::LocalMove(*rect, endValue, duration) : engine::Tween();
}

void UIAnimationMove::PlayImmediately() {
    if (auto* rect = Rect()) rect->SetLocalPosition(endValue);
}

engine::Tween UIAnimationScale::BuildTween() {
    auto* rect = Rect();
    return rect ? engine::Tweens::Scale(*rect, endValue, duration) : engine::Tween();
}

void UIAnimationScale::PlayImmediately() {
    if (auto* rect = Rect()) rect->SetLocalScale(endValue);
}

}  // namespace Kelbo
