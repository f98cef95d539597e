#pragma once
// Shows by switching its alpha group's touch blocking on (and its object active); hides by switching the
// blocking off. Needs a CanvasGroup on its own object.
#include "core/Object.h"
#include "game/anims/AnimationObject.h"

namespace engine {
class CanvasGroup;
}

namespace Game {

class AnimationActive : public AnimationObject {
public:
    engine::Handle<engine::CanvasGroup> _canvasGroup;

    void Show() override;
    void Hide() override;

protected:
    engine::Task<> OnAwake() override;
};

}  // namespace Game
