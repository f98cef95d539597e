#pragma once
// The merge tutorial, scene "MergeTut": a window showing the chain of the eleven items, opened from the
// menu and once on the very first play. Closing shrinks the window away, resumes the countdown, gives the
// touch back and closes the scene, with the collapsible banner; further presses change nothing.
// Main thread only.
#include "core/Object.h"
#include "core/Task.h"
#include "game/panels/PanelController.h"
#include "kelbo/tessary/Tessary.h"

namespace engine {
class Button;
}

namespace Game {

class AnimationScale;

class MergeTutController : public PanelController {
public:
    static constexpr const char* ClosePlacement = "close_merge_tutorial";
    static constexpr float kWait = 0.2f;
    static constexpr float kShrinkSeconds = 0.2f;

    // Set in the scene.
    engine::Handle<engine::Button> close;
    engine::Handle<AnimationScale> popUp;  // the window, shrunk on closing
    Kelbo::BoolReference isActivePopUpRef, isDragItemRef;

    bool isClick() const { return _isClick; }

    engine::Task<> Close();
    void ShowCollapsible();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClose() { Close(); }

    bool _isClick = false;
};

}  // namespace Game
