#pragma once
// The heads-up display over the container: the menu button that unfolds three entries (settings, records,
// merge tutorial), the opening of those panels and of the game-over panel as scenes over the game, the
// merge tutorial on the very first play, and a one-second celebration of every new item of id 6 to 10.
//
// While the menu or a panel is open the shared pop-up flag is true, so the game ignores the touch, and
// the interstitial countdown is stopped. The round's end folds the menu and closes those panels before the
// game-over panel opens. It registers for FinishGame when created, before the game manager does in its
// Start, so the game-over panel opens first; the registration goes with it.
// Main thread only; its routines and tasks are bound to it and end with it.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"
#include "core/Task.h"
#include "kelbo/tessary/Tessary.h"
#include "render/ParticleSystem.h"

namespace engine {
class Button;
class Canvas;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Game {

class AnimationScale;
class PiboAnim;

class UiController : public engine::Component {
public:
    static constexpr int kMenu = 3;  // animationScale entry of the menu itself
    static constexpr int kFirstCelebrated = 6;
    static constexpr float kCelebrationSeconds = 1.0f;
    static constexpr float kEntryStep = 0.05f;
    static constexpr float kMenuClosedDelay = 0.05f;
    static constexpr int kSoundOffset = 6;  // a celebration's sound is its id + 6
    static inline const engine::Vector3 kBotItemWorld{0, -9.4f, 0};

    // Set in the scene.
    engine::Handle<engine::Button> openRecordBtn, settingPanelBtn, mergeTut;
    engine::Handle<engine::Button> onSettingBtn, offSettingBtn;
    std::array<engine::Handle<AnimationScale>, 4> animationScale;
    engine::Handle<AnimationScale> textScale;
    std::vector<std::shared_ptr<engine::Sprite>> textEmo;  // index = id - 6
    std::vector<engine::Handle<engine::ParticleSystem>> particleSystems;
    engine::ParticleSystem::OverLifetime animationCurve{true, 1, 0};
    engine::Handle<PiboAnim> piboAnim;
    engine::Handle<engine::Canvas> canvas;  // the canvas of botItem
    engine::Handle<engine::Transform> botItem;
    Kelbo::BoolReference isActivePopUpRef;

    // The game manager's calls.
    void FirstPlayTut();
    void OnChangeText(int id);

    void SetupAllItemPosition();
    void OnChangePositionCanvasToWorldSpace(engine::Transform& obj, engine::Vector3 worldPosition);

    // The menu.
    void OnChangeSettingShow();
    void OnChangeSettingHide();
    engine::Task<> OffSetting();

    // Panels; each is started and not waited for.
    engine::Task<> OnSetting();
    engine::Task<> OpenRecordPanel();
    engine::Task<> OnMergeTut();
    engine::Task<> OpenEndGamePanel();

    bool isClick() const { return isClick_; }
    bool isActive() const { return isActive_; }
    int tempId() const { return tempId_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ShowSetting();
    engine::Task<> OpenPanel(std::string sceneName);
    // Closes the panels the display opened over the board (settings, records, merge tutorial): the round's
    // end takes them down before game over opens, so none is left under it, or after the replay.
    engine::Task<> CloseBoardPanels();

    engine::Routine ShowText(int id);
    void SetupText(int id);
    void StopPar();
    void SetupSound(int id);
    void PlayAppropriateParticles(int id);
    void PlayParticles(std::initializer_list<int> indices);

    bool isClick_ = false;
    bool isActive_ = false;
    engine::RoutineHandle courotine_;
    int tempId_ = 0;
};

}  // namespace Game
