#pragma once
// The UI framework's animated states. An element (container, view, button, toggle) derives from
// UIAnimationController; animation components (UIAnimation kinds) name the controller they serve and the
// state they belong to, and register with it while they are enabled. A state request plays every
// registered animation of that state together, as one sequence, or snaps them to their end values.
//
// Ownership: the controller does not own its animations (they are components of their own objects) and
// holds them only while they are enabled; it holds its running sequence by weak handle and kills it when
// it goes. Main thread only; sequences run on scaled frame time.
#include <vector>

#include "core/Component.h"
#include "core/Routine.h"
#include "tween/Tween.h"

namespace Kelbo {

enum class UIAnimationStateType {
    Show = 0,
    Hide = 1,
    On = 2,
    Off = 3,
    Normal = 4,
    Pressed = 5,
    Disabled = 6
};

class UIAnimation;

class UIAnimationController : public engine::Component {
public:
    // Appends unless already registered.
    void RegisterAnimation(UIAnimation* anim);
    void UnregisterAnimation(UIAnimation* anim);

    // Kills the running sequence where it stands, then plays every registered animation of `stateType`
    // from time 0 (their own delays stagger them); ends when that sequence completes or is killed by a
    // later request. A state without animations completes at the next update.
    engine::Routine StateCoroutine(UIAnimationStateType stateType);
    // Every registered animation of `stateType` jumps to its end value; the running sequence is left alone.
    void StateImmediately(UIAnimationStateType stateType);

    const std::vector<UIAnimation*>& animations() const { return _animations; }
    const engine::Sequence& seq() const { return _seq; }

protected:
    // The state's sequence, started now and held as the running one.
    engine::Sequence PlayState(UIAnimationStateType stateType);
    void OnDestroy() override { _seq.Kill(); }

private:
    std::vector<UIAnimation*> _animations;  // enabled ones only: each unregisters itself when disabled
    engine::Sequence _seq;
};

}  // namespace Kelbo
