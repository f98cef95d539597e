#pragma once
// The heads-up display's pictures, drawn from code once per run: the menu button and its three entries,
// the three tool buttons with their selection ring and amount badge, and the five celebration pictures
// of the large items (a ribbon with a word and stars in the new item's colour). Held by Resources at
// "Hud/Art" once drawn. Main thread only, but for DrawPictures.
#include <array>
#include <memory>
#include <stop_token>

#include "core/Resources.h"
#include "render/Sprite.h"

namespace Game {

class HudArt : public engine::Asset {
public:
    static constexpr const char* Path = "Hud/Art";
    static constexpr int kFirstCelebrated = 6;
    static constexpr int kCelebrationCount = 5;  // ids 6 to 10
    // Celebration pictures are this many world units wide.
    static constexpr float kCelebrationWidth = 7.6f;

    // The drawn art, registered on first use in each engine run.
    static HudArt* Get();
    // Every picture but the celebrations' words; touches no engine object, so any thread may call it.
    // Null once `stop` is requested: it looks between pictures.
    static std::unique_ptr<HudArt> DrawPictures(const std::stop_token& stop = {});
    // Writes the celebrations' words into what DrawPictures made (text is rasterised on the main thread
    // only) and registers it as the drawn art.
    static HudArt* Register(std::unique_ptr<HudArt> pictures);

    std::shared_ptr<engine::Sprite> menuButton;    // three bars on a round button
    std::shared_ptr<engine::Sprite> menuPanel;     // the card behind the entries
    std::shared_ptr<engine::Sprite> settings;      // a gear
    std::shared_ptr<engine::Sprite> records;       // a cup
    std::shared_ptr<engine::Sprite> mergeTut;      // two small items making a large one
    std::shared_ptr<engine::Sprite> toolButton;    // the face under a tool's icon
    std::shared_ptr<engine::Sprite> selectedRing;  // a tool button's selection marker
    std::shared_ptr<engine::Sprite> badge;         // the amount's disc
    std::shared_ptr<engine::Sprite> backdrop;      // one white texel, tinted by its image
    // Index = id - 6.
    std::array<std::shared_ptr<engine::Sprite>, kCelebrationCount> textEmo;

private:
    void StampWords();
};

}  // namespace Game
