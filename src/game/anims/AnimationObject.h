#pragma once
// Base of the show/hide animations of the game's screens. When created it can hide its own object and
// show it again, at once or after a delay of scaled time; the kinds say how Show and Hide animate.
//
// The delayed show is a task bound to this component: it outlives a deactivated object (Show activates it
// again) but ends with the component, so it never touches a destroyed one. Main thread only.
#include "core/Component.h"
#include "core/Task.h"
#include "game/anims/IAnimation.h"
#include "tween/Ease.h"

namespace Game {

class AnimationObject : public engine::Component, public IAnimation {
public:
    // Set in the scene before the component is created.
    engine::Ease _animationEase = engine::Ease::InOutSine;
    bool _hideOnAwake = true;
    bool _showOnAwake = true;
    float _delayShowOnAwake = 0;
    float _duration = 0.385f;

    void Show() override {}
    void Hide() override {}

protected:
    void Awake() override;
    // The creation step: hide, then show at once or after the delay.
    virtual engine::Task<> OnAwake();
    // The first step of Show and Hide: an object hidden on creation is activated so that the animation plays.
    void ActivateIfHidden();
};

}  // namespace Game
