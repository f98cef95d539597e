#pragma once
// The mascot's celebration: one of two figures slides in from the side (type 0 to x = -3.1 from the left,
// type 1 to x = 3 from the right), dances through its frames for 3 s and slides out again. The heads-up
// display plays it for new items of id 9 and 10. Main thread only.
#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/Object.h"
#include "core/Routine.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game {

class PiboAnim : public engine::Component {
public:
    static constexpr float kShownSeconds = 3.0f;

    // Set in the scene.
    engine::Handle<engine::SpriteRenderer> piboAnim1;
    engine::Handle<engine::SpriteRenderer> piboAnim2;
    std::vector<std::shared_ptr<engine::Sprite>> piboSp1;
    std::vector<std::shared_ptr<engine::Sprite>> piboSp2;

    engine::RoutineHandle anim1;
    engine::RoutineHandle anim2;

    // Slides figure `piboType` (0 or 1) in and, 3 s later (real time), out again.
    void HandlerAnim(int piboType);
    // Slides figure `piboType` out and then stops its frames; nothing for other types.
    void StopAnim(int piboType);
};

}  // namespace Game
