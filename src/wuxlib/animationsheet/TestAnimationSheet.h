#pragma once
// A demonstration of the sprite-sheet animator: at start it plays the sheet on a UI image (25 frames per
// second, looped, logging each frame and the end) and on a sprite renderer (the same, silently); the space
// bar stops both. Main thread only.
#include "core/Component.h"
#include "core/Object.h"
#include "core/Routine.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace WUXLib {

class SpriteSheetSO;

class TestAnimationSheet : public engine::Component {
public:
    static constexpr float kFps = 25;

    engine::Handle<engine::Image> image;
    engine::Handle<engine::SpriteRenderer> spriteRend;
    const SpriteSheetSO* textureSheet = nullptr;  // owned by Resources

    engine::RoutineHandle imageCorou;
    engine::RoutineHandle spriteRendCorou;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace WUXLib
