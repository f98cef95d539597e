#pragma once
// Fades its alpha group in on Show and out on Hide. Touches pass through while it fades in and after a
// hide. Needs a CanvasGroup on its own object.
#include "core/Object.h"
#include "game/anims/AnimationObject.h"

namespace engine {
class CanvasGroup;
}

namespace Game {

class AnimationFade : public AnimationObject {
public:
    float _startValue = 0;
    float _endValue = 1;
    engine::Handle<engine::CanvasGroup> _canvasGroup;

    void Show() override;
    void Hide() override;

protected:
    engine::Task<> OnAwake() override;
};

}  // namespace Game
