/*
 * Builds the prefab of one item: a body with a circle and a sprite, plus three children for the
 * aiming guide, the tool marker and a trigger of the item's own size. Build returns a prefab
 * holding a function that fills in a new root object, so what that function needs is captured by
 * value. ItemBase goes on last, because it is given pointers to parts made before it.
 * SetLayerCollisions is separate: it changes the physics layers for all items at once and is not
 * called by Build.
 */
#include "game/scenes/ItemTemplates.h"

#include <string>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "game/anims/TargetAnim.h"
#include "game/items/ItemBase.h"
#include "physics/CircleCollider2D.h"
#include "physics/Physics2D.h"
#include "physics/PhysicsMaterial2D.h"
#include "physics/Rigidbody2D.h"
#include "render/Material.h"
#include "render/SpriteRenderer.h"

namespace Game {

namespace {
// Against the radius, so the marker is 1.15 times as wide as the item and stands out around it.
constexpr float kMarkerSpan = 2.3f;  // the marker's size against the item's radius
constexpr float kHintSpan = 0.8f;    // the hint's size inside the marker
}  // namespace

// Each item carries an Enemy circle as large as its own. These two rules keep those circles from
// pairing with items and with one another; contacts between items are left as they are.
void ItemTemplates::SetLayerCollisions() {
    engine::Physics2D::IgnoreLayerCollision(EnemyLayer, ItemLayer);
    engine::Physics2D::IgnoreLayerCollision(EnemyLayer, EnemyLayer);
}

std::unique_ptr<engine::Prefab> ItemTemplates::Build(int id, const ItemNumbers& numbers, const ItemArt& art,
                                                     engine::PhysicsMaterial2D* material,
                                                     Kelbo::BoolVariable* isFinishGame) {
    auto sprite = art.items[static_cast<size_t>(id)];
    // Copies the shared pointers so that the function holds the sprites itself and does not refer
    // back to `art`.
    auto guideSprite = art.guide, targetSprite = art.target, hintSprite = art.hint;
    // Capturing by value also copies the numbers, though they arrive by reference. The material
    // and the flag are captured as plain pointers, so both must outlive the prefab and whatever is
    // made from it.
    return std::make_unique<engine::Prefab>("Item " + std::to_string(id), [=](engine::GameObject& root) {
        // In the object's own units, which the items' scale shrinks to the radius shown.
        const float radius = numbers.radius / ItemArt::kItemScale;
        root.SetTag(ItemTag);
        root.SetLayer(ItemLayer);
        root.transform().SetLocalScale({ItemArt::kItemScale, ItemArt::kItemScale, 1});
        root.AddComponent<engine::Rigidbody2D>()->SetMass(numbers.mass);

        auto* guide = engine::GameObject::Create("Guide", &root.transform());
        auto* guideRenderer = guide->AddComponent<engine::SpriteRenderer>();
        guideRenderer->SetSprite(guideSprite);
        guideRenderer->SetSortingOrder(kGuideSortingOrder);
        guide->SetActive(false);

        auto* target = engine::GameObject::Create("Target", &root.transform());
        // The sprite is one unit across, so the scale is the width. For a radius of 0.42 the local
        // radius is 0.6 and the marker 1.38, which shows as 0.966 beside an item 0.84 wide.
        target->transform().SetLocalScale({radius * kMarkerSpan, radius * kMarkerSpan, 1});
        auto* targetRenderer = target->AddComponent<engine::SpriteRenderer>();
        targetRenderer->SetSprite(targetSprite);
        targetRenderer->SetSortingOrder(kMarkerSortingOrder);
        target->AddComponent<TargetAnim>();
        auto* hint = engine::GameObject::Create("TutUseTool", &target->transform());
        // Relative to the marker, its parent, so the hint follows the marker's size, including any
        // scaling of it.
        hint->transform().SetLocalScale({kHintSpan, kHintSpan, 1});
        auto* hintRenderer = hint->AddComponent<engine::SpriteRenderer>();
        hintRenderer->SetSprite(hintSprite);
        // One step below the marker, so the ring is drawn over the glow.
        hintRenderer->SetSortingOrder(kMarkerSortingOrder - 1);
        // Hides the hint as well, as its child. The hint's own active flag stays on, so it shows
        // with the marker unless it is switched off itself.
        target->SetActive(false);

        auto* enemy = engine::GameObject::Create("Enemy", &root.transform());
        enemy->SetTag(ItemBase::EnemyTag);
        enemy->SetLayer(EnemyLayer);
        auto* enemyCollider = enemy->AddComponent<engine::CircleCollider2D>();
        // The local radius, the same as for the root's circle: 0.42 / 0.7 = 0.6, which the root's
        // scale brings back to 0.42.
        enemyCollider->SetRadius(radius);
        enemyCollider->SetIsTrigger(true);

        auto* circle = root.AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(radius);
        // One material serves every copy of this id, so changing it through one item would change
        // them all.
        circle->SetSharedMaterial(material);
        auto* renderer = root.AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(sprite);

        auto* item = root.AddComponent<ItemBase>();
        item->id = id;
        item->itemScore = numbers.itemScore;
        item->area = numbers.area;
        item->_friction = numbers.friction;
        item->_bounciness = numbers.bounciness;
        item->spriteRenderer = renderer;
        item->material = material;
        // Points to the hint inside the marker, not to the marker.
        item->tutUseTool = hint;
        item->circleCollider = circle;
        item->shaderFade = engine::Material::Fade();
        // With a null flag the reference keeps its default state instead of being tied to a
        // variable.
        if (isFinishGame) item->isFinishGameRef = Kelbo::BoolReference(isFinishGame);
    });
}

}  // namespace Game
