#pragma once
// Scales in on Show and out on Hide. Show and Hide do nothing once the component is being destroyed,
// since routines that outlive it may still call them.
#include "core/Math.h"
#include "game/anims/AnimationObject.h"

namespace Game {

class AnimationScale : public AnimationObject {
public:
    engine::Vector3 _startValue{0, 0, 0};
    engine::Vector3 _endValue{1, 1, 1};

    void Show() override;
    void Hide() override;

private:
    void Play(engine::Vector3 from, engine::Vector3 to);
};

}  // namespace Game
