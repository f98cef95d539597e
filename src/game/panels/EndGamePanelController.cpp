#include "game/panels/EndGamePanelController.h"

#include <exception>
#include <string>

#include "core/Find.h"
#include "core/Log.h"
#include "fyxcommon/scenes/SceneManagerWrapper.h"
#include "game/audios/AudioSoManager.h"
#include "game/const/SceneConst.h"
#include "game/datas/DataController.h"
#include "game/datas/GameDataManager.h"
#include "game/eventmaster/EventManager.h"
#include "game/panels/ScreenShotController.h"
#include "kelbo/ads/KelboAdManager.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace Game {

namespace {

constexpr const char* kPlacement = "game_over";

void RaiseReplay(const Kelbo::AdResult&) { EventManager::TriggerEvent(EventName::Replay); }

// The record's running score is cleared as soon as the round is recorded; the game's score controller keeps
// the final score on screen until the replay.
int FinalScore() {
    if (auto* data = engine::FindObjectOfType<DataController>()) return data->Score();
    return GameDataManager::Instance()->LocalData().Score().GetTempCurrentScore();
}

}  // namespace

void EndGamePanelController::Start() { OpenAfterDelay(); }

engine::Task<> EndGamePanelController::OpenAfterDelay() {
    co_await engine::Delay(kOpenDelay);
    if (auto* capture = screenShotController.Get()) capture->Capture();
    Open();
    if (auto* button = rePlayBtn.Get()) button->onClick.AddListener(this, [this] { Close(); });
}

void EndGamePanelController::Open() {
    AudioSoManager::Instance()->PlaySoundById(kGameOverSound, false);
    if (!texts.empty())
        if (auto* score = texts[0].Get()) score->SetText(std::to_string(FinalScore()));
    OnRatingScene();
}

bool EndGamePanelController::SkipsRating(int n) { return !(n == 2 || (n >= 3 && n % 5 == 0)); }

bool EndGamePanelController::OnRating() const { return SkipsRating(gameOverCount.Value()); }

engine::Task<> EndGamePanelController::OnRatingScene() {
    if (isRatingRef.Value() || OnRating()) co_return;
    // Nothing of the panel is touched after the wait: it may have closed meanwhile.
    std::string error;
    try {
        co_await FyxCommon::SceneManagerWrapper::Add(SceneConst::RatingScene);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!error.empty()) engine::Log::Error("Opening " + SceneConst::RatingScene + " failed: " + error);
}

engine::Task<> EndGamePanelController::Close() {
    if (isReplay_) co_return;
    isReplay_ = true;
    if (auto* ads = Kelbo::KelboAdManager::Instance(); ads && ads->interstitial)
        ads->interstitial->Show(kPlacement, Kelbo::AdCallback(&RaiseReplay));
    else
        EventManager::TriggerEvent(EventName::Replay);  // no ad framework: nothing to wait for
    co_await FyxCommon::SceneManagerWrapper::Close(SceneConst::GameOver);
}

}  // namespace Game
