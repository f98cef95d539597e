#pragma once
// Sprite-sheet animation: shows a sequence of sprites one after another on a sprite renderer or a UI image,
// at a frame rate or over a time per pass, once or looped. Each animation is a timed routine run by the
// caller's `host` component; keep the returned handle to stop it. The first sprite is set during the play
// call; a non-looped animation completes one frame time after its last sprite (which stays shown).
//
//   anim = AnimationSheetManager::PlayAnimationTime(renderer, frames, 0.52f, true, this);
//   AnimationSheetManager::StopAnimation(this, anim);
//
// The sequence is copied at the start. The animation ends by itself only when it completes; it also ends
// when stopped, when its host can no longer run routines (deactivated or destroyed) and when its target
// is destroyed. An empty sequence, a rate or time that is not positive, or a missing host or target start
// nothing (logged) and give an empty handle. Main thread only; the callbacks run inside the routine.
#include <memory>
#include <vector>

#include "core/Routine.h"
#include "wuxlib/common/Callback.h"

namespace engine {
class Component;
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace WUXLib {

class AnimationSheetManager {
public:
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

    // `onRun` hears each frame's number from 1; `onComplete` runs once when a non-looped pass has ended.
    static engine::RoutineHandle PlayAnimationFPS(engine::SpriteRenderer* target,
                                                  const Sprites& listSpriteInput, float fps, bool isLoop,
                                                  engine::Component* host, Callback<int> onRun = nullptr,
                                                  Callback<> onComplete = nullptr,
                                                  bool isUsingUnscaleTime = false);
    static engine::RoutineHandle PlayAnimationFPS(engine::Image* target, const Sprites& listSpriteInput,
                                                  float fps, bool isLoop, engine::Component* host,
                                                  Callback<int> onRun = nullptr,
                                                  Callback<> onComplete = nullptr,
                                                  bool isUsingUnscaleTime = false);
    // One pass over all the sprites lasts `time` seconds.
    static engine::RoutineHandle PlayAnimationTime(engine::SpriteRenderer* target,
                                                   const Sprites& listSpriteInput, float time, bool isLoop,
                                                   engine::Component* host, Callback<int> onRun = nullptr,
                                                   Callback<> onComplete = nullptr,
                                                   bool isUsingUnscaleTime = false);
    static engine::RoutineHandle PlayAnimationTime(engine::Image* target, const Sprites& listSpriteInput,
                                                   float time, bool isLoop, engine::Component* host,
                                                   Callback<int> onRun = nullptr,
                                                   Callback<> onComplete = nullptr,
                                                   bool isUsingUnscaleTime = false);
    // Stops the animation on its host, leaving the sprite shown; calls nothing. No handle: nothing.
    static void StopAnimation(engine::Component* host, engine::RoutineHandle corou);

private:
    struct Target;
    static engine::RoutineHandle DoPlayAnimationFPS(Target target, Sprites sprites, float deltaTime,
                                                    bool isLoop, engine::Component* host, Callback<int> onRun,
                                                    Callback<> onComplete, bool isUsingUnscaleTime);
    static engine::Routine RepeatCall(Target target, Sprites sprites, float timeRate, bool isLoop,
                                      Callback<int> onRun, Callback<> onComplete, bool isUsingUnscaleTime);
};

}  // namespace WUXLib
