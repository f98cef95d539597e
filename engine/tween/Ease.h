#pragma once
// Easing functions: the shape of a tween's progress from 0 to 1.
#include <functional>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease a tween has until one is set; sequences default to Linear.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// A custom ease, for instance an authored curve: maps progress 0..1 to an eased fraction (which may
// leave 0..1 to overshoot).
using EaseCurve = std::function<float(float)>;

// The eased fraction at progress `t` (clamped to 0..1). Every ease gives exactly 0 at 0 and 1 at 1.
float EaseValue(Ease ease, float t);

// The value between `from` and `to` at progress `t` of the ease, without making a tween.
float EasedValue(float from, float to, float t, Ease ease);
float EasedValue(float from, float to, float t, const EaseCurve& curve);

}  // namespace engine
