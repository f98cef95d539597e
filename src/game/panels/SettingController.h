#pragma once
// The settings panel, scene "Setting": music, sound and vibration switches, the legal page, a restart of
// the round, and closing. A switch changes the saved settings in memory and takes effect at once (the
// mixers at 0 dB or -80 dB, the vibration gate reading the setting at each request); the record reaches
// the save file when the game pauses or quits. Close and restart act once between them.
//
// Only the configured http(s) legal address is opened. Main thread only.
#include <string>

#include "core/Object.h"
#include "core/Task.h"
#include "game/panels/PanelController.h"
#include "kelbo/tessary/Tessary.h"

namespace engine {
class Button;
}

namespace Game {

class SettingController : public PanelController {
public:
    static constexpr const char* ClosePlacement = "close_setting";
    static constexpr float kCloseDelay = 0.2f;
    static constexpr int kClickSound = 2;
    static constexpr int kVibrationMs = 300;
    static constexpr int kVibrationAmplitude = 3;

    // Set in the scene. Each switch's first child is its off marker, shown while the setting is off.
    engine::Handle<engine::Button> musicBtn, soundBtn, vibrateBtn, reTryBtn, closeBtn, termOfUseBtn,
        privacyPolicyBtn;
    Kelbo::BoolReference isActivePopUpRef, isDreagItemRef;
    std::string legalUrl;  // terms of use and privacy policy share one page

    bool isClick() const { return _isClick; }

    void Initialization();
    void SetupSettingBtn();
    void SetMusic();
    void SetSound();
    void SetVibrate();
    void OpenTermsOfUse();
    void OpenPrivacyPolicy();
    engine::Task<> Close();
    engine::Task<> ReTry();
    void ShowCollapsible();

protected:
    void Awake() override;
    void Start() override { Initialization(); }
    void OnDestroy() override;

private:
    void OnClose() { Close(); }
    void OnReTry() { ReTry(); }

    bool _isClick = false;
};

}  // namespace Game
