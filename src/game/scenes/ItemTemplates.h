#pragma once
// The eleven item templates, built in code from assets/items.json and the drawn art. A copy is a dynamic
// body with its circle collider on (merged and restored items keep that), tagged "Item" on ItemLayer, at
// the items' scale of 0.7, with children 0 the aiming guide (hidden), 1 the target marker (hidden; its
// child is the switch's hint) and 2 the "Enemy" trigger on EnemyLayer the tools find it by (made before
// the circle collider, so a point query meets it first). Main thread only.
#include <memory>

#include "core/Resources.h"
#include "game/scenes/ItemArt.h"
#include "game/scenes/ItemSettings.h"
#include "kelbo/tessary/Tessary.h"

namespace engine {
class PhysicsMaterial2D;
}

namespace Game {

class ItemTemplates {
public:
    static constexpr const char* ItemTag = "Item";
    static constexpr int kGuideSortingOrder = -1;
    static constexpr int kMarkerSortingOrder = 2;
    static constexpr int ItemLayer = 8;
    static constexpr int EnemyLayer = 9;

    // Sets the "Enemy" triggers apart from the items and from each other in the physics: nothing listens
    // to those pairs, which were most of a board's contacts. They still meet the danger line and the
    // container, and the tools' queries find them. Call after Physics2D::Install.
    static void SetLayerCollisions();

    // The template of `id`, whose copies share `material` (owned by Resources) and read the round-over
    // flag from `isFinishGame` (a shared variable owned by Resources; null: never over).
    static std::unique_ptr<engine::Prefab> Build(int id, const ItemNumbers& numbers, const ItemArt& art,
                                                 engine::PhysicsMaterial2D* material,
                                                 Kelbo::BoolVariable* isFinishGame);
};

}  // namespace Game
