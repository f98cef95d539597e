#pragma once
// The records panel, scene "Record": the six best scores with their dates on one tab, and on the other how
// many items of ids 5 to 10 the player has made by merging. It only reads the saved record, once when it
// starts. Closing resumes the countdown, gives the touch back, shows the collapsible banner and closes the
// scene, once however often it is pressed.
//
// The tab contents are crossed on purpose, as the layout expects: `mergePanel` holds the score rows and
// `scorePanel` the merge counters, and the second look (sp[1], material2) is the selected one, so each tab
// button brings up its own rows. Main thread only.
#include <array>
#include <memory>
#include <vector>

#include "core/Math.h"
#include "core/Object.h"
#include "core/Task.h"
#include "game/panels/PanelController.h"
#include "kelbo/tessary/Tessary.h"

namespace engine {
class Button;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace Game {

class RecordPanelController : public PanelController {
public:
    static constexpr const char* ClosePlacement = "close_record_panel";
    static constexpr float kCloseDelay = 0.2f;

    // Set in the scene.
    engine::Handle<engine::Button> closeBtn, scoreBtn, mergeBtn;
    std::vector<engine::Handle<engine::Text>> texts;  // entry i: the counter of id i + 5
    std::vector<engine::Handle<engine::Text>> scores, scoresDays;
    engine::Handle<engine::Transform> scorePanel, mergePanel;
    std::array<std::shared_ptr<engine::Sprite>, 2> sp;  // the two looks of a tab button
    engine::Color material1, material2;                 // and of its label
    Kelbo::BoolReference isActivePopUpRef;

    bool isClick() const { return _isClick; }

    void SetupData();
    void SetupBtn(bool isScore);
    void OpenScore() { SetupBtn(false); }
    void OpenMerge() { SetupBtn(true); }
    engine::Task<> Close();
    void ShowCollapsible();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClose() { Close(); }

    bool _isClick = false;
};

}  // namespace Game
