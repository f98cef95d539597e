/*
 * Wraps the drawn mascot art in two prefabs whose builder functions add the renderers and child
 * objects to a given root. Each builder captures its own lists of shared sprite pointers, which
 * keep the pictures alive. The controller components are then handed the renderers and frames they
 * work on.
 */
#include "game/scenes/MascotTemplates.h"

#include "core/GameObject.h"
#include "core/Transform.h"
#include "game/anims/EmojiStateController.h"
#include "game/anims/PiboAnim.h"
#include "render/SpriteRenderer.h"

namespace Game {

namespace {

constexpr engine::Vector3 kHandAt{0, -1.1f, 0};
constexpr float kOffScreenX = 13;

engine::SpriteRenderer* Renderer(engine::GameObject& go, std::shared_ptr<engine::Sprite> sprite, int order) {
    auto* r = go.AddComponent<engine::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetSortingOrder(order);
    return r;
}

}  // namespace

std::unique_ptr<engine::Prefab> MascotTemplates::Mascot(const MascotArt& art) {
    // Copies of the sprite lists: the template never refers back to the art asset.
    return std::make_unique<engine::Prefab>(
        "Mascot", [body = art.body, hand = art.hand, faces = art.faces,
                   positions = art.facePositions](engine::GameObject& root) {
            Renderer(root, body, kBodySortingOrder);
            auto* paws = engine::GameObject::Create("Hand", &root.transform());
            paws->transform().SetLocalPosition(kHandAt);
            Renderer(*paws, hand, kHandSortingOrder);
            auto* face = engine::GameObject::Create("Face", &root.transform());
            // Starts without a sprite; the OnChangeEmo call below is there to give it the first
            // expression.
            auto* faceRenderer = Renderer(*face, nullptr, kFaceSortingOrder);

            auto* emoji = root.AddComponent<EmojiStateController>();
            emoji->pos = positions;
            emoji->sprites = faces;
            emoji->spriteRenderer = faceRenderer;
            // Has to come last, as it works on the positions, sprites and renderer assigned above.
            emoji->OnChangeEmo(emoji->currentState);
        });
}

std::unique_ptr<engine::Prefab> MascotTemplates::Celebration(const MascotArt& art) {
    return std::make_unique<engine::Prefab>(
        "Celebration", [frames1 = art.figure1, frames2 = art.figure2](engine::GameObject& root) {
            auto figure = [&root](const char* name, float x, const MascotArt::Sprites& frames) {
                auto* go = engine::GameObject::Create(name, &root.transform());
                go->transform().SetLocalPosition({x, 0, 0});
                // Shows the first frame from the start, so the art must hold at least one frame
                // per figure: front() on an empty list is undefined.
                return Renderer(*go, frames.front(), kFigureSortingOrder);
            };
            auto* anim = root.AddComponent<PiboAnim>();
            // Positions are relative to the root, so moving the root shifts both figures and their
            // off-screen starting points.
            anim->piboAnim1 = figure("Pibo1", -kOffScreenX, frames1);
            anim->piboAnim2 = figure("Pibo2", kOffScreenX, frames2);
            anim->piboSp1 = frames1;
            anim->piboSp2 = frames2;
        });
}

}  // namespace Game
