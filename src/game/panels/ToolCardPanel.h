#pragma once
// What the tool panel and the timed tool offer share: the card that shows one tool with its name, tip and
// picture.
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "game/datas/LocalData.h"
#include "game/panels/PanelController.h"
#include "kelbo/tessary/Tessary.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Game {

class ToolCardPanel : public PanelController {
public:
    static constexpr float kPictureAngle = 15;

    // Set in the scene. The tips and pictures: entry tool - 1 for HAMMER, SWITCH and BOOM.
    engine::Handle<engine::Text> toolName, tutText;
    std::vector<std::string> st;
    std::vector<std::shared_ptr<engine::Sprite>> toolSp;
    engine::Handle<engine::Image> sp;
    Kelbo::BoolReference isActivePopUpRef;

    // "HAMMER", "SWITCH", "BOOM"; "NONE" for no tool.
    static const char* ToolName(CurrencyType tool);
    // Adds `number` uses to the stock of `tool`, whatever tool is chosen by then.
    static void AddToolAmount(CurrencyType tool, int number);

protected:
    // Fills the card for one of the three tools; NONE (or a short table) leaves the tip and picture alone.
    void ShowTool(CurrencyType tool);
};

}  // namespace Game
