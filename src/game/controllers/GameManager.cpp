#include "game/controllers/GameManager.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Random.h"
#include "game/audios/AudioSoManager.h"
#include "game/audios/VibrationController.h"
#include "game/controllers/CountDownTimeInterLoop.h"
#include "game/controllers/ParticleController.h"
#include "game/controllers/SpawnItemController.h"
#include "game/controllers/ToolController.h"
#include "game/datas/DataController.h"
#include "game/datas/GameDataManager.h"
#include "game/datas/Saturating.h"
#include "game/eventmaster/EventManager.h"
#include "game/items/ItemBase.h"
#include "game/others/TouchUtility.h"
#include "game/panels/UiController.h"
#include "input/Input.h"
#include "kelbo/ads/KelboAdManager.h"
#include "physics/Collider2D.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "tween/Tweens.h"
#include "wuxlib/animationsheet/AnimationSheetManager.h"

namespace Game {

using engine::Vector3;

void GameManager::Start() {
    SetupDefaut();
    StartCoroutine(GetData());
}

void GameManager::SetupDefaut() {
    if (auto* ads = Kelbo::KelboAdManager::Instance(); ads && ads->banner) ads->banner->Show("Defaut");
    EventManager::RegisterEvent(EventName::FinishGame, {this, &GameManager::OnChangeFinishGame});
    EventManager::RegisterEvent(EventName::Replay, {this, &GameManager::RePlay});
    OnMergeItem.Add({this, &GameManager::OnChangeMergeItem});
    OnUpdateScore.Add({this, &GameManager::OnChangeUpdateScore});
    if (!mainCamera) mainCamera = engine::Camera::main();
    LoadItemData();
    SetupAudio();
    if (dataController) dataController->LoadScoreData();
    InitEventInterLoop();
    engine::Handle<GameManager> self(this);
    engine::Tweens::DelayedCall(
        0.1f,
        [self] {
            if (auto* gm = self.Get()) gm->FirstItem();
        },
        /*ignoreTimeScale=*/true);
}

void GameManager::FirstItem() {
    PlaceMascot(0);
    if (spawnItemController) {
        spawnItemController->SpawnItem(spawnPosDefaut);
        spawnItemController->SetupNextItem();
    }
    isPlaying_ = true;
    if (countDownTimeInter) countDownTimeInter->StartCountdown();
    OnChangeRoundStart();
    isDragItemRef.Value(false);
    isActivePopUpRef.Value(false);
    isFinishGameRef.Value(false);
    if (uiController) uiController->FirstPlayTut();
}

// The data manager saves on pause and quit; the board goes into the record just before, so each pause or
// quit writes the file once. The subscription is bound to this component: it lapses when it is destroyed.
engine::Routine GameManager::GetData() {
    GameDataManager::Instance()->OnBeforeSave.Add({this, &GameManager::UpdateItemData});
    co_return;
}

void GameManager::OnDestroy() {
    StopAllCoroutines();
    UnregesterEventInterLoop();
}

void GameManager::InitEventInterLoop() {
    EventManager::RegisterEvent(EventName::ResetInterLoop, {this, &GameManager::ResetInterLoop});
    EventManager::RegisterEvent(EventName::ResumeInterLoop, {this, &GameManager::ResumeInterLoop});
    EventManager::RegisterEvent(EventName::StopInterLoop, {this, &GameManager::StopInterLoop});
}

void GameManager::UnregesterEventInterLoop() {
    EventManager::UnRegisterEvent(EventName::ResetInterLoop, {this, &GameManager::ResetInterLoop});
    EventManager::UnRegisterEvent(EventName::ResumeInterLoop, {this, &GameManager::ResumeInterLoop});
    EventManager::UnRegisterEvent(EventName::StopInterLoop, {this, &GameManager::StopInterLoop});
}

void GameManager::ResetInterLoop() {
    if (countDownTimeInter) countDownTimeInter->ResetCountdown();
}

void GameManager::ResumeInterLoop() {
    if (countDownTimeInter) countDownTimeInter->ResumeCountdown();
}

void GameManager::StopInterLoop() {
    if (countDownTimeInter) countDownTimeInter->StopCountdown();
}

void GameManager::StartShowInter() {
    if (countDownTimeInter) countDownTimeInter->StartCountdown();
}

void GameManager::Update() {
    KeepAnItemHeld();
    if (toolController && toolController->IsActiveTool()) return;
    if (isFinishGameRef.Value() || isActivePopUpRef.Value()) {
        isDragItemRef.Value(false);
        return;
    }
    if (spawnItemController) spawnItemController->OnChangeWarningLine(false);
    if (isDragItemRef.Value() && !isCompleteSpawn_) GetMouseWorldPos();
    HandleMouseInput();
}

void GameManager::KeepAnItemHeld() {
    if (!isPlaying_ || isCompleteSpawn_ || isFinishGameRef.Value() || !spawnItemController ||
        spawnItemController->TempItem())
        return;
    engine::Log::Warning("GameManager: the held item was gone; the next one takes its place");
    SpawnNextHeldItem();
}

void GameManager::SpawnNextHeldItem() {
    if (!spawnItemController) return;
    // The last aim was clamped for the item before; this one may be bigger.
    if (ItemBase* next = spawnItemController->SpawnItem(itemSpawnPos_)) AimHeldItem(*next);
    spawnItemController->SetupNextItem();
}

void GameManager::HandleMouseInput() {
    if (engine::Input::GetMouseButtonDown(0)) {
        isDragItemRef.Value(true);
    } else if (engine::Input::GetMouseButtonUp(0)) {
        // Only a drag whose press was read here drops: not the tap that ended a tool, nor a press made
        // while a panel was open.
        const bool dragged = isDragItemRef.Value();
        isDragItemRef.Value(false);
        if (dragged) OnMouseUp();
    }
}

void GameManager::GetMouseWorldPos() {
    if (TouchUtility::TouchCount() > 0 && TouchUtility::TouchedUI(TouchUtility::GetTouch(0).fingerId)) return;
    ItemBase* held = spawnItemController ? spawnItemController->TempItem() : nullptr;
    engine::Camera* camera = mainCamera.Get();
    if (!held || !camera) return;
    Vector3 screen = engine::Input::mousePosition();
    screen.z = -camera->transform().position().z;
    Vector3 world = camera->ScreenToWorldPoint(screen);
    itemSpawnPos_ = {world.x, kSpawnHeight, world.z};
    AimHeldItem(*held);
}

void GameManager::AimHeldItem(ItemBase& held) {
    const float half = held.spriteRenderer ? GetSizeItem(*held.spriteRenderer) : 0.0f;
    itemSpawnPos_.x = std::clamp(itemSpawnPos_.x, -kHalfWidth + half, kHalfWidth - half);
    held.transform().SetLocalPosition(itemSpawnPos_);
    PlaceMascot(itemSpawnPos_.x);
}

float GameManager::GetSizeItem(const engine::SpriteRenderer& renderer) const {
    const engine::Vector3 extents = renderer.bounds().extents;
    return std::max(extents.x, extents.y);
}

void GameManager::PlaceMascot(float x) {
    if (pibo) pibo->transform().SetLocalPosition({x, kMascotHeight, 0});
}

void GameManager::OnMouseUp() {
    // Only a routine that goes on is a drop in flight; a release that drops nothing ends at once.
    const engine::RoutineHandle routine = StartCoroutine(HandleMouseUp());
    if (engine::IsRunning(routine)) dropRoutine_ = routine;
}

void GameManager::SetLid(bool enabled) {
    if (!topColider) return;
    if (auto* lid = topColider->GetComponent<engine::Collider2D>()) lid->SetEnabled(enabled);
}

engine::Routine GameManager::HandleMouseUp() {
    ItemBase* held = spawnItemController ? spawnItemController->TempItem() : nullptr;
    // A drop in progress (it switched the lid off and switches it on again), or nothing held yet (before
    // the first item): nothing to drop, and the lid stays as it is.
    if (isCompleteSpawn_ || !held) co_return;
    SetLid(false);
    isCompleteSpawn_ = true;
    const int drop = ++dropCount_;
    AnimPiboDropItemHandler();
    held->OnDrop();
    spawnItemController->SetTempItem(nullptr);
    co_await engine::WaitForSeconds(0.3f);
    isCompleteSpawn_ = false;
    SpawnNextHeldItem();
    co_await engine::WaitForSeconds(3.0f);
    // Only the latest drop closes the lid: an earlier one would shut it over an item still falling past it.
    if (drop == dropCount_) SetLid(true);
}

void GameManager::AnimPiboDropItemHandler() {
    // The mascot's drop frames: body and hand, each once over 0.2 s.
    using WUXLib::AnimationSheetManager;
    if (pibo && !piboDropItemSp.empty())
        AnimationSheetManager::PlayAnimationTime(pibo.Get(), piboDropItemSp, 0.2f, false, this);
    if (piboHand && !piboHandSp.empty())
        AnimationSheetManager::PlayAnimationTime(piboHand.Get(), piboHandSp, 0.2f, false, this);
}

void GameManager::LoadItemData() {
    if (!dataController || !spawnItemController) return;
    // A copy: spawning must not walk the list it might refill.
    std::vector<ItemStat> board = dataController->LoadItemData();
    for (const ItemStat& entry : board)
        spawnItemController->SpawnItem(entry.Position, entry.ItemId, entry.Rotation, /*isLoaditem=*/true);
}

void GameManager::SetupAudio() {
    auto* audio = AudioSoManager::Instance();
    if (!audio) return;
    audio->PlayMusicById(0, true);
    const SettingData& settings = GameDataManager::Instance()->LocalData().SettingData();
    audio->StopMusics(settings.IsMusic);
    audio->StopSounds(settings.IsSound);
}

void GameManager::OnChangeMergeItem(Vector3 position, int id) {
    if (maxItemRef.Value() < id) maxItemRef.Value(id);
    const float r = static_cast<float>(engine::Random::Range(-180, 180));
    if (spawnItemController) spawnItemController->SpawnItem(position, id, {0, 0, r}, /*isLoaditem=*/false);
    ParticleController* particles =
        particleController ? particleController.Get() : ParticleController::Instance();
    if (particles) particles->PlayParticle(id - 1, position, {0, 0, 0}, 1.0f);
    if (uiController) uiController->OnChangeText(id);
}

void GameManager::OnChangeUpdateScore(int points) {
    if (dataController) dataController->UpdateScore(points);
}

void GameManager::OnChangeFinishGame() {
    if (isFinishGameRef.Value()) return;
    isFinishGameRef.Value(true);
    GameDataManager::Instance()->LocalData().ItemStatsData().ClearItemPositionData();
    EventManager::TriggerEvent(EventName::CheckFinishGame);
    EventManager::TriggerEvent(EventName::DeActiveItem);
    StopInterLoop();
    // Gated by the vibration setting like every other vibration.
    VibrationController::OnVibration(200, 4, false);
    if (dataController) dataController->SaveScoreData();
    // Written now, so the recorded score outlives a crash after the end.
    GameDataManager::Instance()->SaveLocalData();
}

void GameManager::RePlay() { StartCoroutine(RePlayGame()); }

engine::Routine GameManager::RePlayGame() {
    // A drop in flight ends here: its next item would land in the new round.
    if (dropRoutine_) StopCoroutine(dropRoutine_);
    dropRoutine_ = {};
    isCompleteSpawn_ = false;
    isPlaying_ = false;
    SetLid(true);
    isActivePopUpRef.Value(true);
    if (spawnItemController) spawnItemController->DestroyItems();
    OnChangeRoundFinish();
    co_await engine::WaitForSeconds(0.2f);
    if (dataController) dataController->RePlayData();
    co_await engine::WaitForSeconds(0.1f);
    // The aim starts over with the mascot: the next item comes where this round aims, not the last one.
    itemSpawnPos_ = spawnPosDefaut;
    PlaceMascot(itemSpawnPos_.x);
    if (spawnItemController) {
        spawnItemController->SetupNextItem();
        ItemBase* held = spawnItemController->SpawnItem(spawnPosDefaut);
        if (held) held->gameObject().SetActive(true);
        spawnItemController->SetupNextItem();
    }
    isPlaying_ = true;
    co_await engine::WaitForSeconds(0.25f);
    isFinishGameRef.Value(false);
    isActivePopUpRef.Value(false);
    ResetInterLoop();
    durationRef.Value(0);
    currentRoundRef.Value(roundRef.Value());
    OnChangeRoundStart();
    maxItemRef.Value(0);
}

void GameManager::OnChangeRoundStart() {
    OnChangeDuration();
    if (currentRoundRef.Value() == roundRef.Value()) {
        roundRef.Value(SaturatingAdd(roundRef.Value(), 1));
        if (roundStartEvent) roundStartEvent->Raise();
    }
}

void GameManager::OnChangeDuration() {
    if (durationRoutine_) StopCoroutine(durationRoutine_);
    durationRoutine_ = StartCoroutine(ChangeDuration());
}

engine::Routine GameManager::ChangeDuration() {
    while (!isFinishGameRef.Value()) {
        co_await engine::WaitForSeconds(1.0f);
        durationRef.Value(SaturatingAdd(durationRef.Value(), 1));
    }
}

void GameManager::OnChangeRoundFinish() {
    OnChangeScoreEvent();
    OnChangeUpdateEventCountToolPerRound();
}

// The round's score as shown: the saved running score is already 0 once the round has been recorded.
void GameManager::OnChangeScoreEvent() {
    scoreRef.Value(dataController ? dataController->Score()
                                  : GameDataManager::Instance()->LocalData().Score().GetTempCurrentScore());
}

void GameManager::OnChangeUpdateEventCountToolPerRound() {
    Currency& currency = GameDataManager::Instance()->LocalData().Currency();
    std::string power;
    for (int type : currency.GetTempTool()) {
        if (!power.empty()) power += ",";
        power += std::to_string(type);
    }
    powerRef.Value(power);
    currency.ResetTempTools();
    if (roundFinishEvent) roundFinishEvent->Raise();
}

void GameManager::UpdateItemData() {
    if (!dataController || !spawnItemController) return;
    ItemStatsData& board = GameDataManager::Instance()->LocalData().ItemStatsData();
    board.ClearItemPositionData();
    engine::Transform* pool = spawnItemController->ItemPool();
    if (!pool || pool->childCount() == 0 || isFinishGameRef.Value()) return;
    ItemBase* held = spawnItemController->TempItem();
    for (int i = 0; i < pool->childCount(); ++i) {
        auto* item = pool->GetChild(i)->gameObject().GetComponent<ItemBase>();
        // The held item is not on the board yet; items fading out of a merge or a tool are gone already.
        if (!item || item == held || item->isDestroying()) continue;
        dataController->SetItemData(i, item->Id(), item->transform().position(),
                                    item->transform().eulerAngles());
    }
}

}  // namespace Game
