/*
 * Start fills both tabs from the saved record once, and after that the tab buttons just switch
 * looks and visibility through SetupBtn, without reading the data again. Close is guarded by
 * _isClick and leaves the scene to CloseScene.
 */
#include "game/panels/RecordPanelController.h"

#include <string>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "game/const/SceneConst.h"
#include "game/datas/GameDataManager.h"
#include "game/eventmaster/EventManager.h"
#include "game/panels/CollapsibleBannerStep.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Game {

namespace {

// A tab button's look: its image, and the label that is its first child.
void SetLook(engine::Button* button, const std::shared_ptr<engine::Sprite>& sprite, engine::Color label) {
    if (!button) return;
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->SetSprite(sprite);
    // A button without children keeps its label step out, since GetChild(0) needs at least one.
    if (button->transform().childCount() > 0)
        if (auto* text = button->transform().GetChild(0)->gameObject().GetComponent<engine::Text>())
            text->SetColor(label);
}

void SetText(const std::vector<engine::Handle<engine::Text>>& list, size_t i, std::string value) {
    // A list shorter than the data, or an empty handle, is skipped, so the scene may leave out
    // rows.
    if (i < list.size())
        if (engine::Text* text = list[i].Get()) text->SetText(std::move(value));
}

}  // namespace

void RecordPanelController::Start() {
    if (closeBtn) closeBtn->onClick.AddListener(this, &RecordPanelController::OnClose);
    if (scoreBtn) scoreBtn->onClick.AddListener(this, &RecordPanelController::OpenScore);
    if (mergeBtn) mergeBtn->onClick.AddListener(this, &RecordPanelController::OpenMerge);
    SetupData();
    // Opens on the tab with the score rows.
    SetupBtn(false);
}

void RecordPanelController::OnDestroy() {
    for (const auto& button : {closeBtn, scoreBtn, mergeBtn})
        if (button) button->onClick.RemoveAllListeners();
}

void RecordPanelController::SetupData() {
    ScoreData& data = GameDataManager::Instance()->LocalData().Score();
    // One index serves both tabs: with six counters, i runs from 0 to 5 and fills counter i along
    // with score row i. The length of texts therefore also limits how many score rows are filled.
    for (size_t i = 0; i < texts.size(); ++i) {
        if (const MergeItemNumber* m = data.GetMergeItemNumber(static_cast<int>(i)))
            SetText(texts, i, std::to_string(m->Count));
        // Fewer saved scores than rows leaves the remaining rows with the text they have in the
        // scene.
        if (i < data.scores.size()) {
            SetText(scores, i, std::to_string(data.scores[i].HighScore));
            SetText(scoresDays, i, data.scores[i].ScoreDay);
        }
    }
}

void RecordPanelController::SetupBtn(bool isScore) {
    // For false, as OpenScore passes, scoreBtn gets sp[1] and material2, mergeBtn gets sp[0] and
    // material1, and mergePanel is the one shown. The two calls must stay mirror images, or both
    // tabs would look selected.
    SetLook(scoreBtn.Get(), isScore ? sp[0] : sp[1], isScore ? material1 : material2);
    SetLook(mergeBtn.Get(), isScore ? sp[1] : sp[0], isScore ? material2 : material1);
    if (scorePanel) scorePanel->gameObject().SetActive(isScore);
    if (mergePanel) mergePanel->gameObject().SetActive(!isScore);
}

engine::Task<> RecordPanelController::Close() {
    if (_isClick) co_return;
    _isClick = true;
    EventManager::TriggerEvent(EventName::ResumeInterLoop);
    co_await engine::Delay(kCloseDelay);
    // Must come before CloseScene: the banner routine runs on this component, which goes with its
    // scene.
    ShowCollapsible();
    isActivePopUpRef.Value(false);
    co_await CloseScene(SceneConst::RecordPanel);
}

void RecordPanelController::ShowCollapsible() {
    StartCoroutine(ShowCollapsibleBannerCoroutine(ClosePlacement));
}

}  // namespace Game
