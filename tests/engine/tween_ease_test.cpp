/*
 * Checks the easing curves by calling them directly, with no engine or frames involved. EaseValue
 * maps a progress to a curve's value, and EasedValue uses such a curve, or a function given by the
 * caller, to go from one number to another. One list of curves goes through the end-point test; a
 * shorter one goes through the test for range and direction, since Back and Elastic leave 0 to 1
 * and Bounce falls back on its way.
 */
#include <gtest/gtest.h>

#include "tween/Ease.h"

using namespace engine;

namespace {

// The list is kept by hand: a curve added to Ease is not tested here until it is added too.
const Ease kAll[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        // Exact equality, not nearness: a plain formula such as 2^(10t - 10) for InExpo gives
        // about 0.001 at t = 0, so the ends have to be pinned.
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);  // outside the range: clamped
        EXPECT_EQ(EaseValue(e, 2.0f), 1.0f);
    }
}

TEST(EaseTest, KnownPointsOfTheCurves) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f}, {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InExpo, 0.5f, 0.03125f}, {Ease::OutBounce, 0.5f, 0.765625f},
    };
    // Worked by hand, for example InOutQuad at 0.25 is 2 * 0.0625 = 0.125, and InExpo at 0.5 is
    // 2^-5 = 0.03125.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, PlainFamiliesStayInRangeAndNeverGoBack) {
    const Ease plain[] = {
        Ease::Linear,     Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,  Ease::OutQuad,
        Ease::InOutQuad,  Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart, Ease::OutQuart,
        Ease::InOutQuart, Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,  Ease::OutExpo,
        Ease::InOutExpo,  Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc};
    for (Ease e : plain) {
        SCOPED_TRACE(static_cast<int>(e));
        // Starting from 0 makes the first sample check the lower bound as well; the 1e-6 slack
        // below is for float rounding.
        float last = 0;
        for (int i = 0; i <= 100; ++i) {
            const float v = EaseValue(e, static_cast<float>(i) / 100.0f);
            EXPECT_GE(v, last - 1e-6f);
            EXPECT_LE(v, 1.0f + 1e-6f);
            last = v;
        }
    }
}

TEST(EaseTest, BackAndElasticOvershoot) {
    EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);
    // Elastic swings around its end: it crosses 1 more than once before settling.
    int crossings = 0;
    float last = 0;
    for (int i = 1; i < 997; ++i) {  // a step that does not land on its zeros
        const float v = EaseValue(Ease::OutElastic, static_cast<float>(i) / 997.0f);
        // The product is negative when two neighbouring samples lie on opposite sides of 1. A
        // sample of exactly 1 would make it 0 and hide that crossing.
        if ((last - 1.0f) * (v - 1.0f) < 0) ++crossings;
        last = v;
    }
    EXPECT_GE(crossings, 2);
}

TEST(EaseTest, EasedValueLooksUpBetweenTwoValues) {
    // InQuad at 0.5 is 0.25, so the result is 10 + 10 * 0.25. The next check runs downwards, from
    // 20 to 10.
    EXPECT_FLOAT_EQ(EasedValue(10, 20, 0.5f, Ease::InQuad), 12.5f);
    EXPECT_FLOAT_EQ(EasedValue(20, 10, 1.0f, Ease::OutBack), 10.0f);
    const EaseCurve square = [](float t) { return t * t; };
    EXPECT_FLOAT_EQ(EasedValue(2, 4, 0.5f, square), 2.5f);
    // Without the clamp the square of 3 would give 2 + 2 * 9 = 20.
    EXPECT_FLOAT_EQ(EasedValue(2, 4, 3.0f, square), 4.0f);        // progress clamped before the curve
    // Linear gives 2 + 2 * 0.25 = 2.5, where the square above would give 2.125.
    EXPECT_FLOAT_EQ(EasedValue(2, 4, 0.25f, EaseCurve{}), 2.5f);  // no curve: linear
}

}  // namespace
