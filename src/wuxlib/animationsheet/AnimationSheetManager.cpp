/*
 * Plays a list of sprites as a coroutine that swaps them on one target at a fixed interval. The
 * public overloads only convert units: a pass time becomes a rate, a rate becomes seconds per
 * frame, and the renderer or image is wrapped in a Target. DoPlayAnimationFPS then checks the
 * request and starts RepeatCall on the host. There is no state shared between animations: the
 * list, target and callbacks travel by value into the routine, so several can run side by side.
 */
#include "wuxlib/animationsheet/AnimationSheetManager.h"

#include "core/Component.h"
#include "core/Log.h"
#include "core/Wait.h"
#include "render/Sprite.h"
#include "render/SpriteRenderer.h"
#include "ui/Image.h"

namespace WUXLib {

// Where the frames go: one of the two kinds, held weakly.
struct AnimationSheetManager::Target {
    engine::Handle<engine::SpriteRenderer> renderer;
    engine::Handle<engine::Image> image;
    // Set from the pointer at the play call. An empty handle alone can't tell a target that was
    // never passed from one destroyed later; the first is refused with a warning, the second ends
    // the routine quietly.
    bool given = false;

    // False once the target is gone.
    bool Show(const std::shared_ptr<engine::Sprite>& sprite) const {
        if (auto* r = renderer.Get()) {
            r->SetSprite(sprite);
            return true;
        }
        if (auto* i = image.Get()) {
            i->SetSprite(sprite);
            return true;
        }
        return false;
    }
};

engine::RoutineHandle AnimationSheetManager::PlayAnimationFPS(engine::SpriteRenderer* target,
                                                              const Sprites& listSpriteInput, float fps,
                                                              bool isLoop, engine::Component* host,
                                                              Callback<int> onRun, Callback<> onComplete,
                                                              bool isUsingUnscaleTime) {
    Target t{target, nullptr, target != nullptr};
    // At 25 fps a frame lasts 0.04 s. A rate of zero, below zero or NaN becomes 0, which
    // DoPlayAnimationFPS refuses, so there is no division by zero here.
    return DoPlayAnimationFPS(t, listSpriteInput, fps > 0 ? 1.0f / fps : 0.0f, isLoop, host, std::move(onRun),
                              std::move(onComplete), isUsingUnscaleTime);
}

engine::RoutineHandle AnimationSheetManager::PlayAnimationFPS(engine::Image* target,
                                                              const Sprites& listSpriteInput, float fps,
                                                              bool isLoop, engine::Component* host,
                                                              Callback<int> onRun, Callback<> onComplete,
                                                              bool isUsingUnscaleTime) {
    Target t{nullptr, target, target != nullptr};
    return DoPlayAnimationFPS(t, listSpriteInput, fps > 0 ? 1.0f / fps : 0.0f, isLoop, host, std::move(onRun),
                              std::move(onComplete), isUsingUnscaleTime);
}

engine::RoutineHandle AnimationSheetManager::PlayAnimationTime(engine::SpriteRenderer* target,
                                                               const Sprites& listSpriteInput, float time,
                                                               bool isLoop, engine::Component* host,
                                                               Callback<int> onRun, Callback<> onComplete,
                                                               bool isUsingUnscaleTime) {
    // 13 sprites over 0.52 s give 25 fps, so 0.04 s each. A time that is not positive, or an empty
    // list, gives 0 and is refused further down.
    const float fps = time > 0 ? static_cast<float>(listSpriteInput.size()) / time : 0.0f;
    return PlayAnimationFPS(target, listSpriteInput, fps, isLoop, host, std::move(onRun),
                            std::move(onComplete), isUsingUnscaleTime);
}

engine::RoutineHandle AnimationSheetManager::PlayAnimationTime(engine::Image* target,
                                                               const Sprites& listSpriteInput, float time,
                                                               bool isLoop, engine::Component* host,
                                                               Callback<int> onRun, Callback<> onComplete,
                                                               bool isUsingUnscaleTime) {
    const float fps = time > 0 ? static_cast<float>(listSpriteInput.size()) / time : 0.0f;
    return PlayAnimationFPS(target, listSpriteInput, fps, isLoop, host, std::move(onRun),
                            std::move(onComplete), isUsingUnscaleTime);
}

void AnimationSheetManager::StopAnimation(engine::Component* host, engine::RoutineHandle corou) {
    if (host && corou) host->StopCoroutine(corou);
}

// Single entry point to RepeatCall, which relies on the checks made here: a non-empty list and a
// positive interval. `sprites` is already this call's own copy, so the caller may change its list
// afterwards.
engine::RoutineHandle AnimationSheetManager::DoPlayAnimationFPS(Target target, Sprites sprites,
                                                                float deltaTime, bool isLoop,
                                                                engine::Component* host, Callback<int> onRun,
                                                                Callback<> onComplete,
                                                                bool isUsingUnscaleTime) {
    // A looped empty sequence or a zero frame time would spin without ever waiting.
    if (!host || !target.given || sprites.empty() || !(deltaTime > 0)) {
        // The negated comparison above also catches a NaN interval, which `deltaTime <= 0` would
        // let through.
        engine::Log::Warning(
            "AnimationSheetManager: nothing to play (no host, target, sprites or frame rate)");
        return {};
    }
    // RepeatCall takes its parameters by value because the coroutine outlives this call;
    // references to these locals would dangle after the first wait.
    return host->StartCoroutine(RepeatCall(std::move(target), std::move(sprites), deltaTime, isLoop,
                                           std::move(onRun), std::move(onComplete), isUsingUnscaleTime));
}

// With three sprites and no loop, `onRun` gets 1, 2, 3 with a wait after each, then the fourth
// turn finds count at 3 and completes. Looped, that turn resets count to 0 and shows the first
// sprite at once, with no extra gap between passes.
engine::Routine AnimationSheetManager::RepeatCall(Target target, Sprites sprites, float timeRate, bool isLoop,
                                                  Callback<int> onRun, Callback<> onComplete,
                                                  bool isUsingUnscaleTime) {
    size_t count = 0;
    for (;;) {
        if (count == sprites.size()) {
            if (!isLoop) {
                onComplete();
                co_return;
            }
            count = 0;
        }
        // A lost target ends the routine without `onComplete`, even in the middle of a pass.
        if (!target.Show(sprites[count])) co_return;
        ++count;
        // Runs after the increment, so sprite index 0 is reported as 1, and the sprite is already
        // set when the callback hears of it.
        onRun(static_cast<int>(count));
        // Each turn shows exactly one sprite per wait and none is skipped to catch up, so late
        // wake-ups lengthen the pass.
        co_await (isUsingUnscaleTime ? engine::WaitForSecondsRealtime(timeRate)
                                     : engine::WaitForSeconds(timeRate));
    }
}

}  // namespace WUXLib
