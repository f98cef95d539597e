#pragma once
// Frame-by-frame driving of the engine at a fixed step, shared by the tests and the benchmarks.
#include <cmath>

#include "core/Engine.h"

namespace testing_support {

inline constexpr float kFrameStep = 1.0f / 60.0f;

// Runs `frames` frames of `dt` each.
inline void StepFrames(int frames, float dt = kFrameStep) {
    for (int i = 0; i < frames; ++i) engine::Engine::Step(dt);
}

// Runs frames until `seconds` of game time have passed (a hair under a whole frame is a whole frame).
inline void StepSeconds(float seconds, float dt = kFrameStep) {
    StepFrames(static_cast<int>(std::ceil(seconds / dt - 1e-4f)), dt);
}

}  // namespace testing_support
