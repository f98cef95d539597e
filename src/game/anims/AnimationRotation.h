#pragma once
// Turns in on Show (local rotation, with loops) and back on Hide (world rotation, once).
#include "core/Math.h"
#include "game/anims/AnimationObject.h"
#include "tween/TweenCore.h"

namespace Game {

class AnimationRotation : public AnimationObject {
public:
    engine::Vector3 _startValue{0, 0, 0};  // Euler degrees
    engine::Vector3 _endValue{0, 0, 0};
    engine::RotateMode _rotateMode = engine::RotateMode::Fast;
    int _loopTime = 0;  // -1: endless
    engine::LoopType _loopType = engine::LoopType::Restart;

    void Show() override;
    void Hide() override;
};

}  // namespace Game
