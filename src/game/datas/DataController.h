#pragma once
// The game scene's window on the score and board parts of the saved record: shows the running score,
// adds merge points and keeps the saved running score equal to it, records the round's score, resets it
// at replay, and appends and clears board entries. Every operation sets the component up first, so it may
// be called before the component's own creation step has run. Main thread only.
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"
#include "game/datas/LocalData.h"
#include "ui/Text.h"

namespace Game {

class DataController : public engine::Component {
public:
    // Set in the scene: where the running score is shown.
    engine::Handle<engine::Text> scoreText;

    int Score() const { return score; }

    // Once only: takes the score data and board from the data manager's record.
    void InitDefaut();
    // The running score from the saved one, shown.
    void LoadScoreData();
    // Shows the running score as a plain decimal number.
    void ChangeScore();
    void UpdateScore(int points);
    // Keeps the round's score among the best and empties the board; the saved running score becomes 0 so
    // the round is recorded once, while the shown score stays until the replay.
    void SaveScoreData();
    // Empties the board and sets both scores to 0, shown at once.
    void RePlayData();
    void SetItemData(int id, int itemId, engine::Vector3 pos, engine::Vector3 rot);
    std::vector<ItemStat>& LoadItemData();

protected:
    void Awake() override { InitDefaut(); }

private:
    void InitScoreData();

    int score = 0;
    ScoreData* scoreData = nullptr;
    ItemStatsData* itemData = nullptr;
    bool isInit = false;
};

}  // namespace Game
