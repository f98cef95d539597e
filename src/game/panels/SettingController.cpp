/*
 * Three switches and two exits work on one saved settings record. A switch flips its flag in that
 * record first, then redraws its off marker from the flag. Close and ReTry share the _isClick
 * latch, which is set and not cleared again: whichever starts first makes the other return at
 * once. Start runs Initialization, which draws the markers before it binds the switches, so the
 * panel opens showing the stored state.
 */
#include "game/panels/SettingController.h"

#include "core/Application.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "game/audios/AudioSoManager.h"
#include "game/audios/VibrationController.h"
#include "game/const/SceneConst.h"
#include "game/datas/GameDataManager.h"
#include "game/eventmaster/EventManager.h"
#include "game/panels/CollapsibleBannerStep.h"
#include "ui/Button.h"

namespace Game {

namespace {

// Returns a reference, so a write through it changes the shared record itself and not a copy.
SettingData& Settings() { return GameDataManager::Instance()->LocalData().SettingData(); }

// Callers pass the negated setting: IsMusic false gives off = true, and the marker shows. A
// missing button, or one without a child, is skipped.
void ShowOffMarker(engine::Button* button, bool off) {
    if (button && button->transform().childCount() > 0)
        button->transform().GetChild(0)->gameObject().SetActive(off);
}

}  // namespace

void SettingController::Awake() {
    if (closeBtn) closeBtn->onClick.AddListener(this, &SettingController::OnClose);
    if (reTryBtn) reTryBtn->onClick.AddListener(this, &SettingController::OnReTry);
}

void SettingController::Initialization() {
    SetupSettingBtn();
    if (musicBtn) musicBtn->onClick.AddListener(this, &SettingController::SetMusic);
    if (soundBtn) soundBtn->onClick.AddListener(this, &SettingController::SetSound);
    if (vibrateBtn) vibrateBtn->onClick.AddListener(this, &SettingController::SetVibrate);
    if (termOfUseBtn) termOfUseBtn->onClick.AddListener(this, &SettingController::OpenTermsOfUse);
    if (privacyPolicyBtn) privacyPolicyBtn->onClick.AddListener(this, &SettingController::OpenPrivacyPolicy);
}

void SettingController::OnDestroy() {
    for (const auto& button :
         {musicBtn, soundBtn, vibrateBtn, reTryBtn, closeBtn, termOfUseBtn, privacyPolicyBtn})
        if (button) button->onClick.RemoveAllListeners();
}

void SettingController::SetupSettingBtn() {
    const SettingData& settings = Settings();
    ShowOffMarker(musicBtn.Get(), !settings.IsMusic);
    ShowOffMarker(soundBtn.Get(), !settings.IsSound);
    ShowOffMarker(vibrateBtn.Get(), !settings.IsVibrate);
}

void SettingController::SetMusic() {
    SettingData& settings = Settings();
    settings.IsMusic = !settings.IsMusic;
    ShowOffMarker(musicBtn.Get(), !settings.IsMusic);
    // The argument is the new on state: true goes in when music has just been switched on, despite
    // the method's name.
    AudioSoManager::Instance()->StopMusics(settings.IsMusic);
}

void SettingController::SetSound() {
    SettingData& settings = Settings();
    if (settings.IsSound) {
        settings.IsSound = false;
    } else {
        settings.IsSound = true;
        // Started in the frame the volume comes back, so switching sounds on is heard.
        AudioSoManager::Instance()->PlaySoundById(kClickSound, false);
    }
    ShowOffMarker(soundBtn.Get(), !settings.IsSound);
    AudioSoManager::Instance()->StopSounds(settings.IsSound);
}

void SettingController::SetVibrate() {
    SettingData& settings = Settings();
    if (settings.IsVibrate) {
        settings.IsVibrate = false;
    } else {
        // The flag has to be true before the request, because the vibration gate reads the setting
        // each time; the other way round the sample pulse would be refused.
        settings.IsVibrate = true;
        VibrationController::OnVibration(kVibrationMs, kVibrationAmplitude, true);
    }
    ShowOffMarker(vibrateBtn.Get(), !settings.IsVibrate);
}

void SettingController::OpenTermsOfUse() { engine::Application::OpenURL(legalUrl); }

void SettingController::OpenPrivacyPolicy() { engine::Application::OpenURL(legalUrl); }

// The latch is set before the first wait, so a second tap during the 0.2 s delay does nothing. The
// pop-up flag stays up through that delay and falls just before the scene closes.
engine::Task<> SettingController::Close() {
    if (_isClick) co_return;
    _isClick = true;
    ShowCollapsible();
    co_await engine::Delay(kCloseDelay);
    EventManager::TriggerEvent(EventName::ResumeInterLoop);
    isDreagItemRef.Value(false);
    isActivePopUpRef.Value(false);
    co_await CloseScene(SceneConst::SettingScene);
}

// Unlike Close, it shows no banner and does not wait, and the pop-up flag is already down when
// Replay goes out.
engine::Task<> SettingController::ReTry() {
    if (_isClick) co_return;
    _isClick = true;
    isActivePopUpRef.Value(false);
    EventManager::TriggerEvent(EventName::Replay);
    co_await CloseScene(SceneConst::SettingScene);
}

void SettingController::ShowCollapsible() { StartCoroutine(ShowCollapsibleBannerCoroutine(ClosePlacement)); }

}  // namespace Game
