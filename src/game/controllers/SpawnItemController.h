#pragma once
// The game scene's item spawner. It owns the item pool, whose child 0 is the held item (for 0.3 s after a
// drop, the item just dropped) and whose other children are the items in the container in order of
// creation. It creates the held item and the items made by merges or restored from the saved board,
// draws the next id (0 to 4, weighted by how full the container is, never four times in a row) and shows
// its preview, blinks the danger-line warning when the container gets full, freezes and releases the
// container's items on the bus events DeActiveItem / ActiveItem, and destroys them all at replay.
// Main thread only.
#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"
#include "tween/Tween.h"

namespace engine {
class Image;
class Prefab;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Game {

class ItemBase;

class SpawnItemController : public engine::Component {
public:
    static constexpr float kPoolArea = 130;
    static constexpr int kDrawnIds = 5;  // the next item is one of the ids 0 to 4
    static constexpr float kMergeTension = 20;

    // Set in the scene.
    std::vector<const engine::Prefab*> itemFr;  // index = id, 0 to 10; owned by Resources
    engine::Handle<engine::SpriteRenderer> warning;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;  // previews, index = id, 0 to 4
    engine::Handle<engine::Image> nextItemSp;

    ItemBase* TempItem() const { return tempItem.Get(); }
    void SetTempItem(ItemBase* item) { tempItem = item; }
    engine::Transform* ItemPool() const { return itemPool.Get(); }
    void SetItemPool(engine::Transform* pool) { itemPool = pool; }

    int nextItemId() const { return _nextItemId; }
    int currentItemId() const { return _currentItemId; }
    int countSpawn() const { return _countSpawn; }
    float itemArea() const { return _itemArea; }
    float poolArea() const { return _poolArea; }
    bool isWarning() const { return _isWarning; }

    // The new held item, of the previewed id, at `spawnPos` inside the pool, made its first child.
    ItemBase* SpawnItem(engine::Vector3 spawnPos);
    // An item made by a merge (`isLoaditem` false: counted, pulled by surface tension, heard and, from
    // id 6, felt) or restored from the saved board (true: none of that), at the world `spawnPos`, made the
    // pool's last child, with local rotation angles `rot`. Null (logged) for an id without a template.
    ItemBase* SpawnItem(engine::Vector3 spawnPos, int itemId, engine::Vector3 rot, bool isLoaditem);

    // Draws the next id and shows its preview.
    void SetupNextItem();
    int GetNextItem();
    int RandomItemByRate();
    // A uniform pick among the drawn ids other than `itemId`; starts a new run with it.
    int RandomInlist(int itemId);
    void ResetNextItem();
    // Sums the area of the pool's children but the last (the one added most recently) into itemArea.
    float GetAreaItems();

    // Called every frame while play reads the touch.
    void OnChangeWarningLine(bool isFinish);
    void ChangeColorWarning();
    void EndWarning();

    // The pool's items, child 0 included, in child order (a list reused between calls).
    const std::vector<ItemBase*>& GetItems();
    void DeAcitveItem();
    void AcitveItem();
    void DestroyItems();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Every item in the container (all but the held one) gets this body type, collider on.
    void SetContainerPhysics(bool dynamic);

    engine::Handle<ItemBase> tempItem;
    engine::Handle<engine::Transform> itemPool;
    std::vector<float> randList;
    std::vector<ItemBase*> items;
    engine::Tween warningBlink;
    float _poolArea = kPoolArea;
    float _itemArea = 0;
    int _nextItemId = 0;
    int _currentItemId = 0;
    int _countSpawn = 0;
    bool _isWarning = false;
};

}  // namespace Game
