#pragma once
// A face that shows one of seven expressions. In the Landing and Warning states it also cycles: after a
// random wait it shows the state's face, then a random one of three faces a moment later, for as long as
// the state holds. The faces, their positions and the initial state are scene data; editor-bound triggers
// call ChangeState and SetupDefaut. Main thread only.
#include <array>
#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"
#include "core/Routine.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game {

enum class EmojiState { Wait = 0, Landing = 1, Falling = 2, Warning = 3, Die = 4, Next = 5, Idle = 6 };

class EmojiStateController : public engine::Component {
public:
    static constexpr int kStateCount = 7;

    // Set in the scene; index = state.
    EmojiState currentState = EmojiState::Idle;
    std::vector<engine::Vector3> pos;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;

    int ranEmo() const { return _ranEmo; }

    // A new state: Landing and Warning start their loop (the face changes with it); the others show their
    // face at once. The state it already has changes nothing.
    void ChangeState(EmojiState newState);
    // Back to Idle, showing its face, unless already Idle.
    void SetupDefaut();
    // Shows the face of `state` at its position; nothing for a state without both.
    void OnChangeEmo(EmojiState state);

protected:
    void OnDestroy() override;

private:
    // While `state` holds: its face after waitMin to waitMax seconds, then one of `picks` 1 to 3 s later.
    engine::Routine FaceLoop(EmojiState state, float waitMin, float waitMax, std::array<EmojiState, 3> picks);
    engine::RoutineHandle faceLoop;
    int _ranEmo = 0;
};

}  // namespace Game
