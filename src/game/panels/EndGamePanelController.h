#pragma once
// The game-over panel: 0.3 s after it opens it captures the board, plays the game-over sound, shows the
// round's score and, at the set round counts, opens the rating panel over itself; then its replay button
// works. Replay asks for the "game_over" interstitial, closes the panel at once, and the interstitial's
// result (whatever it is) raises Replay on the bus, which starts the next round.
//
// The replay acts once. The interstitial's callback touches nothing of the panel, which has gone by then.
// Main thread only; its task is bound to it.
#include <vector>

#include "core/Component.h"
#include "core/Object.h"
#include "core/Task.h"
#include "kelbo/tessary/Tessary.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Game {

class ScreenShotController;

class EndGamePanelController : public engine::Component {
public:
    static constexpr float kOpenDelay = 0.3f;  // real time
    static constexpr int kGameOverSound = 10;

    // Set in the scene.
    std::vector<engine::Handle<engine::Text>> texts;  // 0: the round's score
    engine::Handle<engine::Button> rePlayBtn;
    engine::Handle<ScreenShotController> screenShotController;
    Kelbo::BoolReference isRatingRef;   // the player has rated the game
    Kelbo::IntReference gameOverCount;  // the round counter

    void Open();
    engine::Task<> OnRatingScene();
    // The rating rule: true when the rating panel is not asked for at this count.
    bool OnRating() const;
    static bool SkipsRating(int gameOverCount);
    engine::Task<> Close();

    bool isReplay() const { return isReplay_; }

protected:
    void Start() override;

private:
    engine::Task<> OpenAfterDelay();

    bool isReplay_ = false;
};

}  // namespace Game
