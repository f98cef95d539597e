#pragma once
// Runs play in the game scene: the held item follows the finger along the top of the container and drops on
// release, merges become new items and points, the danger line ends the round, replay starts a new one, the
// board is saved on pause and quit, and the round statistics are kept for analytics.
//
// Main thread only. Its bus registrations and merge subscriptions are bound to this component, so nothing
// reaches it once it is destroyed.
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"
#include "game/controllers/MergeNotifications.h"
#include "kelbo/tessary/Tessary.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game {

class CountDownTimeInterLoop;
class DataController;
class ItemBase;
class ParticleController;
class SpawnItemController;
class ToolController;
class UiController;

class GameManager : public engine::Component, public MergeNotifications {
public:
    // Scene layout of the container, in the item pool's space.
    static constexpr float kHalfWidth = 4.92f;
    static constexpr float kSpawnHeight = 5.25f;
    static constexpr float kMascotHeight = 7.03f;

    // Set in the scene.
    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<engine::GameObject> topColider;
    engine::Handle<ParticleController> particleController;
    engine::Handle<DataController> dataController;
    engine::Handle<SpawnItemController> spawnItemController;
    engine::Handle<ToolController> toolController;
    engine::Handle<CountDownTimeInterLoop> countDownTimeInter;
    engine::Handle<UiController> uiController;
    Kelbo::BoolReference isActivePopUpRef, isDragItemRef, isFinishGameRef;
    engine::Handle<engine::SpriteRenderer> pibo, piboHand;
    std::vector<std::shared_ptr<engine::Sprite>> piboDropItemSp, piboHandSp;
    Kelbo::IntReference currentRoundRef, roundRef, durationRef, scoreRef, maxItemRef;
    Kelbo::StringReference powerRef;
    Kelbo::GameEvent* roundStartEvent = nullptr;
    Kelbo::GameEvent* roundFinishEvent = nullptr;

    // The last aim position, in the item pool's space.
    engine::Vector3 itemSpawnPos() const { return itemSpawnPos_; }
    bool isCompleteSpawn() const { return isCompleteSpawn_; }
    const engine::Vector3 spawnPosDefaut{0, kSpawnHeight, 0};

    // Bus and merge handlers.
    void OnChangeFinishGame();
    void RePlay();
    void OnChangeMergeItem(engine::Vector3 position, int id);
    void OnChangeUpdateScore(int points);
    // The play-time countdown's relays.
    void ResetInterLoop();
    void ResumeInterLoop();
    void StopInterLoop();
    void StartShowInter();

    // Refreshes the saved board from the items in the container.
    void UpdateItemData();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetupDefaut();
    void FirstItem();
    void InitEventInterLoop();
    void UnregesterEventInterLoop();
    engine::Routine GetData();
    // A round in play always has an item in the mascot's hands: should the held item be gone outside a
    // drop (nothing of the game ends it), the next one takes its place at once.
    void KeepAnItemHeld();
    // The next item into the mascot's hands at the last aim, and a new preview.
    void SpawnNextHeldItem();
    void HandleMouseInput();
    void GetMouseWorldPos();
    // Clamps the aim inside the container for `held` and places it and the mascot there.
    void AimHeldItem(ItemBase& held);
    float GetSizeItem(const engine::SpriteRenderer& renderer) const;
    void OnMouseUp();
    engine::Routine HandleMouseUp();
    void AnimPiboDropItemHandler();
    void LoadItemData();
    void SetupAudio();
    void SetLid(bool enabled);
    engine::Routine RePlayGame();
    void OnChangeRoundStart();
    void OnChangeDuration();
    engine::Routine ChangeDuration();
    void OnChangeRoundFinish();
    void OnChangeScoreEvent();
    void OnChangeUpdateEventCountToolPerRound();
    void PlaceMascot(float x);

    bool isCompleteSpawn_ = false;
    bool isPlaying_ = false;  // from a round's first held item until its replay begins
    int dropCount_ = 0;       // drops so far; the lid follows the latest
    engine::Vector3 itemSpawnPos_{0, kSpawnHeight, 0};
    engine::RoutineHandle dropRoutine_;
    engine::RoutineHandle durationRoutine_;
};

}  // namespace Game
