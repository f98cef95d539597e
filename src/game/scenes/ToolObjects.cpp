/*
 * Builds the tools' part of the game scene: a root that carries the tool controller and the offer
 * countdown, with the veil and the hammer as its children. The controller gets pointers to both
 * pictures, and the shared variables reach the two components as references. The caller receives
 * plain pointers to the components for further wiring.
 */
#include "game/scenes/ToolObjects.h"

#include "core/GameObject.h"
#include "game/controllers/CountDownTimeInterLoop.h"
#include "game/controllers/ToolController.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/GameVariables.h"
#include "game/scenes/ToolArt.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"

namespace Game {

namespace {
// Above the container, below the items: the veil dims the scene around the items a tool acts on.
constexpr int kMaskSortingOrder = -6;
constexpr int kHammerSortingOrder = 20;
// The mask sprite is one unit square, so this scale is also the veil's side in world units.
constexpr float kMaskSpan = 4 * Layout::kCameraSize;  // covers the view at any aspect

engine::GameObject* SpriteObject(const char* name, engine::Transform* parent,
                                 std::shared_ptr<engine::Sprite> sprite, int order) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingOrder(order);
    // Both pictures start hidden; only these children are switched off, not the root with the
    // components.
    go->SetActive(false);
    return go;
}
}  // namespace

ToolObjects ToolObjects::Build(const GameVariables& vars, engine::Transform* itemPool,
                               engine::Camera* camera) {
    // The renderers receive copies of the shared pointers, so they share the sprites with the art
    // asset.
    const ToolArt& art = ToolArt::Get();
    auto* root = engine::GameObject::Create("Tools");
    engine::GameObject* mask = SpriteObject("Mask", &root->transform(), art.mask, kMaskSortingOrder);
    mask->transform().SetLocalScale({kMaskSpan, kMaskSpan, 1});
    engine::GameObject* hammer = SpriteObject("Hammer", &root->transform(), art.hammer, kHammerSortingOrder);

    auto* tools = root->AddComponent<ToolController>();
    tools->mask = mask;
    tools->itemPool = itemPool;
    tools->hammerTrans = &hammer->transform();
    tools->isActivePopUpRef = Kelbo::BoolReference(vars.isActivePopUp);
    tools->camera = camera;

    auto* countdown = root->AddComponent<CountDownTimeInterLoop>();
    countdown->countdownTime = Kelbo::FloatReference(vars.toolOfferCountdown);
    return {tools, countdown};
}

}  // namespace Game
