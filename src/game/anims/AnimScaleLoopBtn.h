#pragma once
// Draws attention to a button: after a delay it pulses its scale, and every 6 seconds it swells and
// wiggles. Disabling or destroying it puts the scale back to `startScale` and stops both at once.
#include "core/Component.h"
#include "core/Math.h"
#include "tween/Ease.h"
#include "tween/Tween.h"
#include "tween/TweenCore.h"

namespace Game {

class AnimScaleLoopBtn : public engine::Component {
public:
    static constexpr float kShakePeriod = 6.0f;
    static constexpr float kWiggleStep = 0.2f;

    // Set in the scene; `startScale` is normally (1, 1, 1).
    float value = 0;  // the scale reached
    float duration = 0;
    float delayTime = 0;
    float delayTimeShake = 0;
    int loop = 0;  // -1: endless
    engine::LoopType loopType = engine::LoopType::Restart;
    engine::Ease ease = engine::Ease::Linear;
    engine::Vector3 startScale{0, 0, 0};
    bool shake = false;
    bool scale = true;

    // Kills the transform's tweens where they are and restores `startScale`.
    void SetDefautScale();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine ScaleRoutine();
    engine::Routine ShakeRoutine();
    void BeginShakeChain();
    void StopAll();

    engine::RoutineHandle scaleRoutine_;
    engine::RoutineHandle shakeRoutine_;
    engine::Sequence shakeChain_;
};

}  // namespace Game
