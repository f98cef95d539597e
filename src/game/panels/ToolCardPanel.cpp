/*
 * Maps a tool type to its name, its stock entry and its card. The stock is indexed by the type's
 * own value, the tip and picture tables by that value less one.
 */
#include "game/panels/ToolCardPanel.h"

#include "core/Transform.h"
#include "game/datas/GameDataManager.h"
#include "render/Sprite.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Game {

const char* ToolCardPanel::ToolName(CurrencyType tool) {
    switch (tool) {
        case CurrencyType::HAMMER:
            return "HAMMER";
        case CurrencyType::SWITCH:
            return "SWITCH";
        case CurrencyType::BOOM:
            return "BOOM";
        case CurrencyType::NONE:
            break;
    }
    return "NONE";
}

void ToolCardPanel::AddToolAmount(CurrencyType tool, int number) {
    if (tool == CurrencyType::NONE) return;
    GameDataManager::Instance()->LocalData().Currency().tool[static_cast<size_t>(tool)].Amount += number;
}

void ToolCardPanel::ShowTool(CurrencyType tool) {
    // Set before the return below, so with no tool chosen the card reads "NONE".
    if (engine::Text* name = toolName.Get()) name->SetText(ToolName(tool));
    // The subtraction is unsigned: a value of 0 would wrap to a huge index, which the size checks
    // turn away.
    const size_t entry = static_cast<size_t>(tool) - 1;
    if (tool == CurrencyType::NONE) return;
    if (engine::Text* tip = tutText.Get(); tip && entry < st.size()) tip->SetText(st[entry]);
    if (engine::Image* picture = sp.Get(); picture && entry < toolSp.size()) {
        picture->SetSprite(toolSp[entry]);
        // Follows SetSprite, since the native size is that of the sprite now shown.
        picture->SetNativeSize();
        picture->transform().SetLocalEulerAngles({0, 0, kPictureAngle});
    }
}

}  // namespace Game
