#include "game/datas/DataController.h"

#include <string>

#include "game/datas/GameDataManager.h"
#include "game/datas/Saturating.h"

namespace Game {

void DataController::InitDefaut() {
    if (isInit) return;
    InitScoreData();
    isInit = true;  // only once the record is in hand: a failed set-up is tried again by the next call
}

void DataController::InitScoreData() {
    Game::LocalData& record = GameDataManager::Instance()->LocalData();
    if (!scoreData) scoreData = &record.Score();
    if (!itemData) itemData = &record.ItemStatsData();
}

void DataController::LoadScoreData() {
    InitDefaut();
    score = scoreData->GetTempCurrentScore();
    ChangeScore();
}

void DataController::ChangeScore() {
    InitDefaut();
    if (engine::Text* text = scoreText.Get()) text->SetText(std::to_string(score));
}

void DataController::UpdateScore(int points) {
    InitDefaut();
    score = SaturatingAdd(score, points);
    ChangeScore();
    scoreData->SetTempCurrentScore(score);
}

void DataController::SaveScoreData() {
    InitDefaut();
    scoreData->SetHighScore();
    itemData->ClearItemPositionData();
    // Recorded once: the next round starts from 0, whether it follows a replay or a restart. The final
    // score stays on the screen until the replay.
    scoreData->SetTempCurrentScore(0);
}

void DataController::RePlayData() {
    InitDefaut();
    itemData->ClearItemPositionData();
    scoreData->SetTempCurrentScore(0);
    score = 0;
    ChangeScore();
}

void DataController::SetItemData(int id, int itemId, engine::Vector3 pos, engine::Vector3 rot) {
    InitDefaut();
    itemData->SetItemPositionData(id, itemId, pos, rot);
}

std::vector<ItemStat>& DataController::LoadItemData() {
    InitDefaut();
    return itemData->GetItemPositionData();
}

}  // namespace Game
