#pragma once
// One tween of a UI element's state (see UIAnimationController.h). The component registers with its
// `controller` while it is enabled and active; a state request of that controller builds its tween with
// GetTween. Three kinds: fade (a canvas group's alpha), move (local position) and scale (local scale).
//
// Each kind's target (canvas group or UI rectangle) may be set; when unset it is looked up on the
// animation's own object the first time it is needed, and kept. Without a target the animation logs an
// error and plays nothing. Main thread only.
#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"
#include "kelbo/ui/UIAnimationController.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Kelbo {

enum class UIAnimationValueType {
    CurrentValue = 0,  // start from the target's value when the tween starts
    CustomValue = 1,   // start from beginValue, applied as soon as the tween is built
};

class IUIAnimation {
public:
    virtual ~IUIAnimation() = default;
    virtual engine::Tween GetTween() = 0;
    virtual void PlayImmediately() = 0;
};

class UIAnimation : public engine::Component, public IUIAnimation {
public:
    engine::Handle<UIAnimationController> controller;
    UIAnimationStateType stateType = UIAnimationStateType::Show;
    float delay = 0;
    engine::Ease ease = engine::Ease::Linear;

    // The kind's tween, then the delay, then (CustomValue) the start value, then the ease.
    engine::Tween GetTween() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The kind's tween of its target to its end value.
    virtual engine::Tween BuildTween() = 0;
    // Applies the kind's begin value as the tween's start (CustomValue only).
    virtual void ApplyBeginValue(engine::Tween& tween) = 0;
    virtual UIAnimationValueType beginType() const = 0;
};

class UIAnimationFade : public UIAnimation {
public:
    UIAnimationValueType beginValueType = UIAnimationValueType::CurrentValue;
    float beginValue = 0;
    float endValue = 1;
    float duration = 0.3f;
    engine::Handle<engine::CanvasGroup> canvasGroup;

    void PlayImmediately() override;

protected:
    engine::Tween BuildTween() override;
    void ApplyBeginValue(engine::Tween& tween) override { tween.From(beginValue); }
    UIAnimationValueType beginType() const override { return beginValueType; }

private:
    engine::CanvasGroup* Group();
};

// Move and scale share their fields: a UI rectangle and 3-vectors.
class UIAnimationVector : public UIAnimation {
public:
    UIAnimationValueType beginValueType = UIAnimationValueType::CurrentValue;
    engine::Vector3 beginValue;
    engine::Vector3 endValue;
    float duration = 0.3f;
    engine::Handle<engine::RectTransform> rectTransform;

protected:
    UIAnimationVector(engine::Vector3 begin, engine::Vector3 end) : beginValue(begin), endValue(end) {}
    void ApplyBeginValue(engine::Tween& tween) override { tween.From(beginValue); }
    UIAnimationValueType beginType() const override { return beginValueType; }
    engine::RectTransform* Rect();
};

class UIAnimationMove : public UIAnimationVector {
public:
    UIAnimationMove() : UIAnimationVector({0, 0, 0}, {0, 0, 0}) {}
    void PlayImmediately() override;

protected:
    engine::Tween BuildTween() override;
};

class UIAnimationScale : public UIAnimationVector {
public:
    UIAnimationScale() : UIAnimationVector({1, 1, 1}, {1, 1, 1}) {}
    void PlayImmediately() override;

protected:
    engine::Tween BuildTween() override;
};

}  // namespace Kelbo
