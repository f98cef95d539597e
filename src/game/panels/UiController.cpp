/*
 * Menu, panels and celebrations run side by side, each with its own guard: isClick_ while the menu
 * is unfolded, isActive_ while the game-over panel is being opened, tempId_ for the item being
 * celebrated. The panel buttons all go through OpenPanel, which folds the menu, raises the pop-up
 * flag and loads a scene, undoing the flag and the countdown stop if loading fails. A celebration
 * starts in OnChangeText and runs in ShowText, where a higher id replaces a lower one and an equal
 * or lower one is dropped.
 */
#include "game/panels/UiController.h"

#include <exception>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform.h"
#include "fyxcommon/scenes/SceneManagerWrapper.h"
#include "game/anims/AnimationScale.h"
#include "game/anims/PiboAnim.h"
#include "game/audios/AudioSoManager.h"
#include "game/const/SceneConst.h"
#include "game/datas/GameDataManager.h"
#include "game/eventmaster/EventManager.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/RectTransformUtility.h"

namespace Game {

namespace {

// Opens `sceneName` over the game; false, logged, when it cannot be opened. Not bound to any object:
// callers check that they still exist when it completes.
engine::Task<bool> OpenOver(std::string sceneName) {
    std::string error;
    try {
        co_await FyxCommon::SceneManagerWrapper::Add(sceneName);
        co_return true;
    } catch (const std::exception& e) {
        // The message is copied out, because the exception may not outlive the catch block.
        error = e.what();
    }
    engine::Log::Error("Opening " + sceneName + " failed: " + error);
    co_return false;
}

void Bind(const engine::Handle<engine::Button>& button, const engine::Object* owner,
          std::function<void()> fn) {
    if (auto* b = button.Get()) b->onClick.AddListener(owner, std::move(fn));
}

}  // namespace

void UiController::Awake() {
    EventManager::RegisterEvent(EventName::FinishGame, {this, &UiController::OpenEndGamePanel});
}

void UiController::OnDestroy() {
    EventManager::UnRegisterEvent(EventName::FinishGame, {this, &UiController::OpenEndGamePanel});
}

void UiController::Start() {
    Bind(openRecordBtn, this, [this] { OpenRecordPanel(); });
    Bind(onSettingBtn, this, [this] { OnChangeSettingShow(); });
    Bind(offSettingBtn, this, [this] { OffSetting(); });
    Bind(settingPanelBtn, this, [this] { OnSetting(); });
    Bind(mergeTut, this, [this] { OnMergeTut(); });
    SetupAllItemPosition();
}

void UiController::SetupAllItemPosition() {
    if (auto* item = botItem.Get()) OnChangePositionCanvasToWorldSpace(*item, kBotItemWorld);
}

// Goes from world to screen through the main camera, then from screen to the canvas's own
// coordinates through the camera that draws the canvas. Depth is dropped, and the object stays
// where it was if a camera or canvas is missing or the conversion fails.
void UiController::OnChangePositionCanvasToWorldSpace(engine::Transform& obj, engine::Vector3 worldPosition) {
    engine::Camera* camera = engine::Camera::main();
    engine::Canvas* c = canvas.Get();
    if (!camera || !c || !c->rectTransform()) return;
    // The rectangle has to be laid out before it is measured against; in Start it may still have
    // an old size.
    c->UpdateLayout();
    const engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    engine::Vector2 local;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *c->rectTransform(), {screen.x, screen.y}, c->worldCamera(), local))
        obj.SetLocalPosition({local.x, local.y, 0});
}

void UiController::OnChangeSettingShow() {
    EventManager::TriggerEvent(EventName::StopInterLoop);
    StartCoroutine(ShowSetting());
}

// The menu itself is entry 3 and is shown first; entries 0, 1 and 2 follow at about 0, 0.05 and
// 0.1 s. Further presses return at the guard until OnChangeSettingHide clears it.
engine::Routine UiController::ShowSetting() {
    if (isClick_) co_return;
    isClick_ = true;
    isActivePopUpRef.Value(true);
    if (auto* menu = animationScale[kMenu].Get()) menu->Show();
    for (int i = 0; i < kMenu; ++i) {
        if (auto* entry = animationScale[static_cast<size_t>(i)].Get()) entry->Show();
        co_await engine::WaitForSeconds(kEntryStep);
    }
}

// The countdown is resumed even when the menu was already folded, so a caller that wants it
// stopped must stop it afterwards. The pop-up flag is left to the caller: OffSetting lowers it,
// the panel openers raise it.
void UiController::OnChangeSettingHide() {
    EventManager::TriggerEvent(EventName::ResumeInterLoop);
    if (!isClick_) return;
    isClick_ = false;
    if (auto* menu = animationScale[kMenu].Get()) menu->gameObject().SetActive(false);
}

engine::Task<> UiController::OffSetting() {
    OnChangeSettingHide();
    // The flag falls a little after the menu, so the game goes on ignoring the touch for 0.05 s.
    co_await engine::Delay(kMenuClosedDelay);
    isActivePopUpRef.Value(false);
}

engine::Task<> UiController::OnSetting() { return OpenPanel(SceneConst::SettingScene); }
engine::Task<> UiController::OpenRecordPanel() { return OpenPanel(SceneConst::RecordPanel); }
engine::Task<> UiController::OnMergeTut() { return OpenPanel(SceneConst::MergeTut); }

engine::Task<> UiController::OpenPanel(std::string sceneName) {
    OnChangeSettingHide();
    isActivePopUpRef.Value(true);
    // Must come after OnChangeSettingHide, which has just sent ResumeInterLoop; in the other order
    // the countdown would run behind the panel.
    EventManager::TriggerEvent(EventName::StopInterLoop);
    // Loading can outlast this object, so its members are touched after the wait only if the
    // handle still resolves.
    engine::Handle<UiController> self(this);
    const bool opened = co_await OpenOver(std::move(sceneName));
    if (!self || opened) co_return;
    // Nothing opened that would give the touch and the countdown back.
    isActivePopUpRef.Value(false);
    EventManager::TriggerEvent(EventName::ResumeInterLoop);
}

engine::Task<> UiController::OpenEndGamePanel() {
    if (isActive_) co_return;
    // Set before the first wait, so another FinishGame that arrives while panels are closing or
    // the scene is loading is dropped.
    isActive_ = true;
    OnChangeSettingHide();
    isActivePopUpRef.Value(true);
    engine::Handle<UiController> self(this);
    co_await CloseBoardPanels();
    co_await OpenOver(SceneConst::GameOver);
    // Cleared after a failed opening too, so that the next finish tries again.
    if (self) isActive_ = false;
}

engine::Task<> UiController::CloseBoardPanels() {
    // All asked at once; a panel still loading is cancelled, one closing by its own button closes once.
    std::vector<engine::Task<>> closing;
    for (const std::string& name : {SceneConst::SettingScene, SceneConst::RecordPanel, SceneConst::MergeTut})
        if (FyxCommon::SceneManagerWrapper::IsSceneLoaded(name))
            closing.push_back(FyxCommon::SceneManagerWrapper::Close(name));
    for (engine::Task<>& close : closing) co_await close;
}

void UiController::FirstPlayTut() {
    LocalData& data = GameDataManager::Instance()->LocalData();
    // A true value here means the first play is already recorded. The mark is made before the
    // panel opens and is not taken back if opening fails.
    if (data.IsFirstPlay()) return;
    data.SetFirstPlay();
    OnMergeTut();
}

void UiController::OnChangeText(int id) {
    // With 7 on show, a 9 stops its routine, while a 6 lets it run on and is itself turned away in
    // ShowText.
    if (courotine_ && tempId_ < id) StopCoroutine(courotine_);
    courotine_ = StartCoroutine(ShowText(id));
}

engine::Routine UiController::ShowText(int id) {
    if (id < kFirstCelebrated) co_return;
    if (!particleSystems.empty())
        if (auto* first = particleSystems[0].Get()) first->sizeOverLifetime = animationCurve;
    if (tempId_ >= id) co_return;
    // Cuts the sound of the celebration being replaced: for item 7 that is sound 13.
    if (tempId_ != 0) AudioSoManager::Instance()->StopSoundById(tempId_ + kSoundOffset);
    if (auto* picture = textScale.Get()) {
        // The old tween is ended before the scale is reset, or it could go on writing its own
        // scale over the zero.
        engine::Tweens::Kill(picture->gameObject());
        picture->gameObject().SetActive(false);
        picture->transform().SetLocalScale({0, 0, 0});
    }
    tempId_ = id;
    SetupText(id);
    // Has to follow SetupText, which stops the systems still playing and would cut off the new
    // burst.
    PlayAppropriateParticles(id);
    SetupSound(id);
    if (auto* picture = textScale.Get()) picture->Show();
    co_await engine::WaitForSeconds(kCelebrationSeconds);
    // Needed because courotine_ holds only the latest start. If 7 is showing and a 6 comes, the
    // handle passes to the routine of 6; a later 9 then cannot stop that of 7, which wakes here,
    // finds 9 and leaves the picture alone.
    if (tempId_ != id) co_return;
    if (auto* picture = textScale.Get()) picture->Hide();
    tempId_ = 0;
}

void UiController::SetupText(int id) {
    // Id 6 takes picture 0 and id 10 picture 4. An id beyond the table keeps the previous picture.
    const size_t index = static_cast<size_t>(id - kFirstCelebrated);
    if (auto* picture = textScale.Get(); picture && index < textEmo.size())
        if (auto* renderer = picture->GetComponent<engine::SpriteRenderer>())
            renderer->SetSprite(textEmo[index]);
    StopPar();
}

void UiController::StopPar() {
    for (auto& handle : particleSystems)
        if (auto* system = handle.Get(); system && system->isPlaying()) system->Stop();
}

void UiController::SetupSound(int id) { AudioSoManager::Instance()->PlaySoundById(id + kSoundOffset, false); }

void UiController::PlayAppropriateParticles(int id) {
    switch (id) {
        case 6:
        case 7:
        case 8:
            PlayParticles({2});
            break;
        case 9:
            if (auto* pibo = piboAnim.Get()) pibo->HandlerAnim(0);
            PlayParticles({0, 1});
            break;
        case 10:
            if (auto* pibo = piboAnim.Get()) pibo->HandlerAnim(1);
            PlayParticles({0, 1, 2});
            break;
        default:
            break;
    }
}

// Indices with no system in the scene are skipped: with two systems set, id 10 plays 0 and 1 and
// passes over 2.
void UiController::PlayParticles(std::initializer_list<int> indices) {
    for (int index : indices)
        if (static_cast<size_t>(index) < particleSystems.size())
            if (auto* system = particleSystems[static_cast<size_t>(index)].Get()) system->Play();
}

}  // namespace Game
