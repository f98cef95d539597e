/*
 * Creates the items of the pool: the held one from an id drawn beforehand, the others at a given
 * place for merges and a restored board. Each draw of the next id measures the filled area,
 * chooses the odds by it and breaks up long runs; the measured area is kept and later decides
 * whether the warning blinks. Spawning a held item does not draw again, so callers follow it with
 * SetupNextItem, or the same id would come twice. Bus events freeze the container's items and free
 * them again.
 */
#include "game/controllers/SpawnItemController.h"

#include <array>
#include <string>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "core/Transform.h"
#include "game/audios/AudioSoManager.h"
#include "game/audios/SoundCatalogue.h"
#include "game/audios/VibrationController.h"
#include "game/datas/GameDataManager.h"
#include "game/eventmaster/EventManager.h"
#include "game/items/ItemBase.h"
#include "render/SpriteRenderer.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "wuxlib/common/RandomMaster.h"

namespace Game {

namespace {

using Weights = std::array<float, SpawnItemController::kDrawnIds>;
// By how full the container is: below a third, below two thirds, above. Each row sums to 100.
constexpr Weights kLowWeights{12, 13, 25, 25, 25};
// The position in a row is the item id. Ids 0 and 1 together weigh 25 in the low row, 50 in this
// one and 40 in the high one.
constexpr Weights kMiddleWeights{25, 25, 20, 15, 15};
constexpr Weights kHighWeights{20, 20, 20, 20, 20};
constexpr float kLowShare = 0.33f;
constexpr float kMiddleShare = 0.66f;
constexpr float kWarningShare = 0.8f;
constexpr float kWarningStackFactor = 0.7f;
constexpr float kBlinkHalfPeriod = 0.3f;
constexpr int kMaxRepeats = 1;  // a run ends after its third draw
constexpr int kCountedFromId = 5;
constexpr int kFeltFromId = 6;
constexpr int kMergeVibrationMs = 100;
constexpr int kMergeVibrationAmplitude = 1;

}  // namespace

void SpawnItemController::Awake() {
    EventManager::RegisterEvent(EventName::DeActiveItem, {this, &SpawnItemController::DeAcitveItem});
    EventManager::RegisterEvent(EventName::ActiveItem, {this, &SpawnItemController::AcitveItem});
}

void SpawnItemController::OnDestroy() {
    EventManager::UnRegisterEvent(EventName::DeActiveItem, {this, &SpawnItemController::DeAcitveItem});
    EventManager::UnRegisterEvent(EventName::ActiveItem, {this, &SpawnItemController::AcitveItem});
    // The blink loops without end, so it has to be killed along with its owner.
    warningBlink.Kill();
}

// Uses the id that SetupNextItem drew and previewed, and makes the new item the held one. With no
// usable template it returns null and leaves tempItem as it was.
ItemBase* SpawnItemController::SpawnItem(engine::Vector3 spawnPos) {
    ItemBase* item = nullptr;
    if (_nextItemId >= 0 && _nextItemId < static_cast<int>(itemFr.size()) && itemFr[_nextItemId]) {
        engine::GameObject* go = engine::Instantiate(*itemFr[_nextItemId], itemPool.Get());
        go->transform().SetLocalPosition(spawnPos);
        go->transform().SetAsFirstSibling();
        item = go->GetComponent<ItemBase>();
    }
    if (!item) {
        engine::Log::Error("SpawnItemController: no item template for id " + std::to_string(_nextItemId));
        return nullptr;
    }
    tempItem = item;
    item->SetupDefautItem();
    if (engine::GameObject* guide = item->guide()) guide->SetActive(true);
    return item;
}

ItemBase* SpawnItemController::SpawnItem(engine::Vector3 spawnPos, int itemId, engine::Vector3 rot,
                                         bool isLoaditem) {
    ItemBase* item = nullptr;
    if (itemId >= 0 && itemId < static_cast<int>(itemFr.size()) && itemFr[itemId]) {
        // The position is in world space and survives the move under the pool; the rotation is set
        // afterwards as local angles.
        engine::GameObject* go = engine::Instantiate(*itemFr[itemId], spawnPos, engine::Quaternion{});
        go->transform().SetParent(itemPool.Get(), true);
        item = go->GetComponent<ItemBase>();
    }
    if (!item) {
        engine::Log::Error("SpawnItemController: no item template for id " + std::to_string(itemId));
        return nullptr;
    }
    item->SetupItem(true);
    item->transform().SetLocalEulerAngles(rot);
    // A restored item is no new merge: without this return, loading a board would raise the merge
    // counters and play the sound and vibration for its items.
    if (isLoaditem) return item;

    if (itemId >= kCountedFromId) {
        // Counters start at id 5, so id 5 uses counter 0 and id 7 counter 2; a missing counter is
        // skipped.
        if (MergeItemNumber* counter =
                GameDataManager::Instance()->LocalData().score.GetMergeItemNumber(itemId - kCountedFromId))
            counter->UpdateItemNumber();
    }
    item->ApplySurfaceTension(kMergeTension);
    AudioSoManager::Instance()->PlaySoundById(SoundCatalogue::kMerge, false);
    if (itemId >= kFeltFromId)
        VibrationController::OnVibration(kMergeVibrationMs, kMergeVibrationAmplitude, true);
    return item;
}

void SpawnItemController::SetupNextItem() {
    // The id is stored before the preview is checked, so the next spawn works even without a
    // preview image or sprite.
    _nextItemId = GetNextItem();
    if (!nextItemSp || _nextItemId >= static_cast<int>(sprites.size())) return;
    nextItemSp->SetSprite(sprites[_nextItemId]);
    nextItemSp->SetNativeSize();
    nextItemSp->SetEnabled(true);
}

int SpawnItemController::GetNextItem() {
    const int id = RandomItemByRate();
    if (id != _currentItemId) {
        _currentItemId = id;
        _countSpawn = 0;
        return id;
    }
    // With id 3 drawn again and again, the first draw sets the count to 0, the second to 1 and the
    // third to 2; the fourth finds 2 above 1 and is swapped for another id.
    if (_countSpawn > kMaxRepeats) return RandomInlist(id);
    ++_countSpawn;
    return id;
}

int SpawnItemController::RandomItemByRate() {
    randList.clear();
    const float area = GetAreaItems();
    // With a pool area of 100, items covering 20 give the low row, 40 the middle one and 66 or
    // more the high one.
    const Weights& weights = area < kLowShare * _poolArea      ? kLowWeights
                             : area < kMiddleShare * _poolArea ? kMiddleWeights
                                                               : kHighWeights;
    randList.assign(weights.begin(), weights.end());
    return WUXLib::RandomMaster::RandomRate(randList);
}

int SpawnItemController::RandomInlist(int itemId) {
    const int id = WUXLib::RandomMaster::RandomRangeExcept(0, kDrawnIds, {itemId});
    _currentItemId = id;
    // The replacement counts as the first draw of its own run.
    _countSpawn = 0;
    return id;
}

// Forgets the current run only; the id already drawn for the next item stays.
void SpawnItemController::ResetNextItem() {
    _currentItemId = 0;
    _countSpawn = 0;
}

float SpawnItemController::GetAreaItems() {
    _itemArea = 0;
    engine::Transform* pool = itemPool.Get();
    if (!pool || pool->childCount() == 1) return 0;
    for (int i = 0; i + 1 < pool->childCount(); ++i)
        if (auto* item = pool->GetChild(i)->gameObject().GetComponent<ItemBase>()) _itemArea += item->Area();
    return _itemArea;
}

void SpawnItemController::OnChangeWarningLine(bool isFinish) {
    // Uses the area left by the latest GetAreaItems call, not a fresh sum, so it is cheap enough
    // to run each frame but changes only when the area is measured again. With a pool area of 100
    // the warning starts once the items exceed about 114, as 0.7 times that passes 80.
    if (!isFinish && _itemArea * kWarningStackFactor > _poolArea * kWarningShare)
        ChangeColorWarning();
    else
        EndWarning();
}

void SpawnItemController::ChangeColorWarning() {
    // While the area stays too large this is called again and again; restarting the fade each time
    // would keep it from ever blinking.
    if (_isWarning) return;
    EndWarning();
    // Set after EndWarning, which clears it.
    _isWarning = true;
    if (!warning) return;
    warning->gameObject().SetActive(true);
    warningBlink = engine::Tweens::Fade(*warning, 0, kBlinkHalfPeriod).SetLoops(-1, engine::LoopType::Yoyo);
}

void SpawnItemController::EndWarning() {
    _isWarning = false;
    warningBlink.Kill();
    if (!warning) return;
    // The fade can be cut off at any alpha; full alpha is restored so that the next blink starts
    // visible.
    warning->SetColor(warning->color().WithAlpha(1));
    warning->gameObject().SetActive(false);
}

const std::vector<ItemBase*>& SpawnItemController::GetItems() {
    // The returned list is a shared member, refilled by each call, so a caller must not keep it
    // across another one. It includes the held item and items being destroyed.
    items.clear();
    if (engine::Transform* pool = itemPool.Get())
        for (int i = 0; i < pool->childCount(); ++i)
            if (auto* item = pool->GetChild(i)->gameObject().GetComponent<ItemBase>()) items.push_back(item);
    return items;
}

void SpawnItemController::SetContainerPhysics(bool dynamic) {
    engine::Transform* pool = itemPool.Get();
    if (!pool) return;
    // The held item and items on their way out are passed over, so freeing the container does not
    // make the held one fall.
    for (int i = 0; i < pool->childCount(); ++i)
        if (auto* item = pool->GetChild(i)->gameObject().GetComponent<ItemBase>();
            item && !item->isHeld() && !item->isDestroying())
            item->SetupItemPhysics(
                dynamic ? engine::RigidbodyType2D::Dynamic : engine::RigidbodyType2D::Static, true);
}

void SpawnItemController::DeAcitveItem() {
    EndWarning();
    SetContainerPhysics(false);
}

void SpawnItemController::AcitveItem() { SetContainerPhysics(true); }

void SpawnItemController::DestroyItems() {
    if (engine::Transform* pool = itemPool.Get())
        for (int i = 0; i < pool->childCount(); ++i)
            engine::Object::Destroy(&pool->GetChild(i)->gameObject());
}

}  // namespace Game
