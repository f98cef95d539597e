/*
 * Slides one of two sprites in, plays its frames and slides it out again. HandlerAnim starts the
 * frames and the slide, then books a delayed call to StopAnim, which ends the frames only when the
 * slide out has finished, so the figure keeps dancing on its way off. Type 0 uses the first
 * figure, frame list and handle, type 1 the second.
 */
#include "game/anims/PiboAnim.h"

#include "core/Transform.h"
#include "render/SpriteRenderer.h"
#include "tween/Tweens.h"
#include "wuxlib/animationsheet/AnimationSheetManager.h"

namespace Game {

namespace {

using WUXLib::AnimationSheetManager;

struct Figure {
    float pass;     // seconds per pass over the frames
    float shownX;   // world x while shown
    float hiddenX;  // world x off screen
};
// Indexed by piboType: row 0 moves between x = -13 and -3.1, row 1 between 13 and 3.
constexpr Figure kFigures[2] = {{0.52f, -3.1f, -13.0f}, {1.58f, 3.0f, 13.0f}};
constexpr float kSlideIn = 0.1f;
constexpr float kSlideOut = 0.3f;

}  // namespace

void PiboAnim::HandlerAnim(int piboType) {
    if (piboType == 0 || piboType == 1) {
        const Figure& f = kFigures[piboType];
        engine::SpriteRenderer* figure = piboType == 0 ? piboAnim1.Get() : piboAnim2.Get();
        engine::RoutineHandle& anim = piboType == 0 ? anim1 : anim2;
        // A figure called again while shown restarts its frames rather than running two schedules.
        AnimationSheetManager::StopAnimation(this, anim);
        anim = AnimationSheetManager::PlayAnimationTime(figure, piboType == 0 ? piboSp1 : piboSp2, f.pass,
                                                        true, this);
        if (figure)
            engine::Tweens::MoveX(figure->transform(), f.shownX, kSlideIn).SetEase(engine::Ease::OutBack);
    }
    // Booked for any type, since StopAnim ignores all but 0 and 1. The component may be gone after
    // the wait, so the callback holds a handle and checks it.
    engine::Tweens::DelayedCall(
        kShownSeconds,
        [self = engine::Handle<PiboAnim>(this), piboType] {
            if (self) self->StopAnim(piboType);
        },
        true);
}

void PiboAnim::StopAnim(int piboType) {
    if (piboType != 0 && piboType != 1) return;
    engine::SpriteRenderer* figure = piboType == 0 ? piboAnim1.Get() : piboAnim2.Get();
    auto stop = [self = engine::Handle<PiboAnim>(this), piboType] {
        if (self) AnimationSheetManager::StopAnimation(self.Get(), piboType == 0 ? self->anim1 : self->anim2);
    };
    // With no figure there is no slide whose end could stop the frames, so they are stopped here.
    if (!figure) {
        stop();
        return;
    }
    engine::Tweens::MoveX(figure->transform(), kFigures[piboType].hiddenX, kSlideOut)
        .SetEase(engine::Ease::InBack)
        .OnComplete(stop);
}

}  // namespace Game
