#pragma once
// Frame clocks. Scaled time follows the time scale; unscaled (real) time does not. Inside FixedUpdate
// and physics messages deltaTime() is the fixed step. The engine's clock is injected through
// Engine::Step(dt), so tests never sleep.
namespace engine {

class Time {
public:
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    // Real seconds this frame stands for, counted also while the engine is frozen (unscaledDeltaTime() is
    // 0 then): what keeps running during a freeze, such as a full-screen ad overlay, measures itself by it.
    static float realDeltaTime() { return realDeltaTime_; }
    static float realtimeSinceStartup() { return static_cast<float>(unscaledTime_); }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static long long frameCount() { return frameCount_; }
    static bool inFixedTimeStep() { return inFixedStep_; }
    // Upper bound of catch-up fixed steps in one frame.
    static constexpr int kMaxFixedStepsPerFrame = 5;

private:
    friend class Engine;
    static void Reset() {
        time_ = unscaledTime_ = fixedTime_ = 0;
        deltaTime_ = unscaledDeltaTime_ = realDeltaTime_ = 0;
        timeScale_ = 1;
        frameCount_ = 0;
        inFixedStep_ = false;
    }
    static inline double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
    static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0, realDeltaTime_ = 0;
    static inline float fixedDeltaTime_ = 1.0f / 60.0f;
    static inline float timeScale_ = 1.0f;
    static inline long long frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

}  // namespace engine
