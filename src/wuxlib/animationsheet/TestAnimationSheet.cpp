/*
 * Plays one sheet on two targets and keeps a routine handle for each. Start passes `this` as the
 * owner of both animations, and Update passes the same owner with the stored handles to stop them.
 */
#include "wuxlib/animationsheet/TestAnimationSheet.h"

#include <string>

#include "core/Log.h"
#include "input/Input.h"
#include "render/SpriteRenderer.h"
#include "ui/Image.h"
#include "wuxlib/animationsheet/AnimationSheetManager.h"
#include "wuxlib/animationsheet/SpriteSheetSO.h"

namespace WUXLib {

void TestAnimationSheet::Start() {
    // Without a sheet nothing starts, and both handles keep their default value.
    if (!textureSheet) return;
    imageCorou = AnimationSheetManager::PlayAnimationFPS(
        image.Get(), textureSheet->listSprites, kFps, true, this,
        [](int frame) { engine::Log::Info("frame: " + std::to_string(frame)); },
        [] { engine::Log::Info("On done"); });
    spriteRendCorou = AnimationSheetManager::PlayAnimationFPS(spriteRend.Get(), textureSheet->listSprites,
                                                              kFps, true, this);
}

void TestAnimationSheet::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    AnimationSheetManager::StopAnimation(this, imageCorou);
    AnimationSheetManager::StopAnimation(this, spriteRendCorou);
}

}  // namespace WUXLib
