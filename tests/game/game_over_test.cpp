// The game-over panel with its capture of the board, the replay through the interstitial, and the rating
// panel with the store's review.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Find.h"
#include "fyxcommon/scenes/SceneManagerWrapper.h"
#include "game/datas/GameDataManager.h"
#include "game/eventmaster/EventManager.h"
#include "game/panels/EndGamePanelController.h"
#include "game/panels/RatingController.h"
#include "game/panels/ScreenShotController.h"
#include "game/panels/UiController.h"
#include "game/scenes/ItemArt.h"
#include "game/scenes/PanelScenes.h"
#include "gameplay_fixture.h"
#include "kelbo/ads/FakeAds.h"
#include "kelbo/ads/KelboAdManager.h"
#include "render/Camera.h"
#include "render/Graphics.h"
#include "render/Texture.h"
#include "review/Control.h"
#include "support/CaseName.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

using Game::EndGamePanelController;
using Game::RatingController;
using Game::SceneConst;
using sdk::review::ReviewErrorCode;

// A scene that is not loaded comes back as null, so the tests can ask about any panel by its scene
// name without touching the panel itself.
bool Open(const std::string& name) { return engine::SceneManager::GetSceneByName(name) != nullptr; }

// --- The rating rule -------------------------------------------------------------------------------

struct RatingRuleCase {
    std::string name;
    int gameOverCount;
    bool rated;
    // The expected outcome, worked out in RatingRuleCases without calling the rule under test.
    bool opens;
};

class RatingRuleTest : public testing_support::EngineTest,
                       public testing::WithParamInterface<RatingRuleCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Game");
        engine::SceneManager::Register(SceneConst::RatingScene,
                                       [](engine::Scene&) { engine::GameObject::Create("RatingRoot"); });
    }
};

// Checks the rule in two layers: SkipsRating judges the count alone, while OnRatingScene also
// takes the rated flag into account. For round 5 already rated, SkipsRating is false and yet the
// scene must stay closed.
TEST_P(RatingRuleTest, TheRatingPanelOpensAtTwoAndEveryFifthRoundUntilRated) {
    const RatingRuleCase& c = GetParam();
    auto* go = engine::GameObject::Create("Panel");
    go->SetActive(false);  // the rule alone: no capture, no sound
    auto* panel = go->AddComponent<EndGamePanelController>();
    panel->gameOverCount = Kelbo::IntReference(c.gameOverCount);
    panel->isRatingRef = Kelbo::BoolReference(c.rated);
    EXPECT_EQ(EndGamePanelController::SkipsRating(c.gameOverCount),
              !(c.gameOverCount == 2 || c.gameOverCount % 5 == 0));
    // Called directly, because the panel's object is inactive. The frames that follow give the
    // scene time to open, and in the cases that expect nothing they give an unwanted opening time
    // to show.
    panel->OnRatingScene();
    Frames(3);
    EXPECT_EQ(Open(SceneConst::RatingScene), c.opens);
}

std::vector<RatingRuleCase> RatingRuleCases() {
    std::vector<RatingRuleCase> cases;
    // Eight counts, rated and not, make sixteen cases. The counts 1, 3, 4 and 16 sit beside the
    // asking rounds, so a rule that is off by one fails.
    for (int n : {1, 2, 3, 4, 5, 10, 15, 16})
        for (bool rated : {false, true}) {
            // The asking rounds are listed by hand instead of computed with a remainder, which
            // keeps the expectation independent of the formula. A new count such as 20 has to be
            // added here as well, or its case would expect a closed panel.
            const bool asks = n == 2 || n == 5 || n == 10 || n == 15;
            cases.push_back(
                {"round " + std::to_string(n) + (rated ? " rated" : " not rated"), n, rated, asks && !rated});
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Counts, RatingRuleTest, testing::ValuesIn(RatingRuleCases()),
                         testing_support::CaseName());

// --- A finished round, end to end -------------------------------------------------------------------

// The real game, drawn by the software device, with the panels registered and a scripted interstitial.
class GameOverTest : public gameplay_test::GamePlayTest {
protected:
    // Calls the engine's SetUp directly and starts the game itself, because the scenes are
    // registered and the draw flag is set before StartGame runs.
    void SetUp() override {
        testing_support::EngineTest::SetUp();
        Game::RegisterGameOverScene();
        Game::RegisterRatingScene();
        draw = drawn;
        StartGame();
        if (drawn) engine::Graphics::SetScreenSize(180, 320);  // frames drawn small: only the capture is read
        CloseIfOpen(SceneConst::MergeTut);
        // Takes the place of whatever interstitial the manager held after the start. It has no ad
        // to show until a test calls NetworkLoaded, so a test that skips that call covers the case
        // without an ad.
        inter = engine::GameObject::Create("ScriptedInter")->AddComponent<ads_test::FakeInter>();
        inter->Init("inter-unit");
        ads = Kelbo::KelboAdManager::Instance();
        ads->interstitial = inter;
        vars.round->Value(1);  // a round count that asks for no rating
        // Cleared last, so that the error counts in the tests cover just what happens after the
        // setup.
        log->Clear();
    }
    // Does nothing when the scene is not open, so callers need not know whether the start brought
    // it up. The short wait lets the closing finish before the setup goes on.
    void CloseIfOpen(const std::string& name) {
        if (!Open(name)) return;
        FyxCommon::SceneManagerWrapper::Close(name);
        Seconds(0.1f);
    }

    // Lays out a board, scores `points` and lets the first item cross the danger line.
    void FinishRound(int points) {
        // The first item is kept at board[0] because the picture test looks for its colour in the
        // capture. Its level, 6, must match the one given to ItemColor there.
        board = {spawner->SpawnItem({-3.0f, -5.5f, 0}, 6, {}, true),
                 spawner->SpawnItem({2.5f, -5.5f, 0}, 3, {}, true)};
        gm->OnChangeUpdateScore(points);
        Seconds(2.5f);
        auto* crossing = spawner->SpawnItem({0.0f, -3.0f, 0}, 1, {}, true);
        Seconds(2.2f);
        // Puts the item on the line directly instead of piling items up to it. The wait afterwards
        // must stay well under 0.3 s, because some tests look at the panel before it is ready.
        crossing->transform().SetPosition({0.0f, Game::Layout::kDangerY, 0});
        Frames(3);
    }
    // Gives null once the game-over scene has closed. PressReplay checks for that, so a press
    // without a panel does nothing and the failure shows in the expectation that follows.
    EndGamePanelController* Panel() const { return engine::FindObjectOfType<EndGamePanelController>(); }
    // Presses the replay button as a click would.
    void PressReplay() {
        if (auto* panel = Panel()) panel->rePlayBtn->onClick.Invoke();
    }
    // The pixel of `capture` that shows world point `p`.
    static engine::Color32 CapturedAt(const Game::ScreenShotController& capture, engine::Vector3 p) {
        // Viewport coordinates run from 0 to 1 across the picture, so 0.5 maps to the pixel at
        // half of kSize. The point must lie inside the camera's view: exactly 1 would give kSize,
        // one past the last pixel.
        const engine::Vector3 v = capture.captureCamera->WorldToViewportPoint(p);
        const int size = Game::ScreenShotController::kSize;
        return capture.texture()->GetPixel32(static_cast<int>(v.x * size), static_cast<int>(v.y * size));
    }

    // Read once by SetUp, so a derived fixture has to set it before calling GameOverTest::SetUp.
    bool drawn = false;
    ads_test::FakeInter* inter = nullptr;
    Kelbo::KelboAdManager* ads = nullptr;
    // Filled by FinishRound. Read these pointers before the replay, which is expected to empty the
    // board.
    std::vector<Game::ItemBase*> board;
};

// Drawn by the software device, so that the capture has pixels.
class GameOverPictureTest : public GameOverTest {
protected:
    void SetUp() override {
        drawn = true;
        GameOverTest::SetUp();
    }
};

// Follows one round through the panel, the capture, the replay and the first drop of the next
// round. The order matters: the capture and board[0] are examined before the replay clears the
// board.
TEST_F(GameOverPictureTest, AFinishedRoundShowsTheScoreAndAPictureOfTheBoardThenReplays) {
    FinishRound(1234);
    ASSERT_TRUE(Open(SceneConst::GameOver));
    EndGamePanelController* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->texts[0]->text(), "0") << "nothing is shown before 0.3 s";
    Seconds(0.35f);
    EXPECT_EQ(panel->texts[0]->text(), "1234");

    Game::ScreenShotController& capture = *panel->screenShotController;
    ASSERT_NE(capture.texture(), nullptr);
    EXPECT_EQ(capture.texture()->width(), Game::ScreenShotController::kSize);
    // Packs red, green and blue into one number and leaves alpha out, so pixels that differ only
    // in transparency count as one colour. A blank picture would give a single entry.
    std::set<uint32_t> colours;
    for (const engine::Color32& px : capture.texture()->GetPixels32())
        colours.insert((uint32_t{px.r} << 16) | (uint32_t{px.g} << 8) | px.b);
    EXPECT_GT(colours.size(), 100u) << "a picture, not a blank";
    // Below the face of the large item its own colour shows.
    const engine::Vector3 item = board[0]->transform().position() + engine::Vector3{0.4f, -0.9f, 0};
    const engine::Color32 seen = CapturedAt(capture, item),
                          expected = engine::Color32::From(Game::ItemArt::ItemColor(6));
    // A channel may differ by up to 40 of 255, so the pixel has to show the item's colour without
    // matching it exactly.
    EXPECT_NEAR(seen.r, expected.r, 40);
    EXPECT_NEAR(seen.g, expected.g, 40);
    EXPECT_NEAR(seen.b, expected.b, 40);
    EXPECT_TRUE(capture.captureCamera->gameObject().activeSelf() == false)
        << "the camera renders only to capture";

    // The display is not in it: the same capture with the display's canvas gone is the same picture.
    const std::vector<engine::Color32> withHud = capture.texture()->GetPixels32();
    // Held weakly on purpose: a shared pointer here would keep the first texture alive and
    // expired() could not become true. The pixels were copied out beforehand for the same reason,
    // to outlast the texture.
    std::weak_ptr<engine::Texture2D> first = capture.texture();
    engine::FindObjectOfType<Game::UiController>()->gameObject().SetActive(false);
    capture.Capture();
    EXPECT_TRUE(first.expired()) << "one captured texture at a time";
    // The comparison is exact, so it also requires the board to look as it did when the panel took
    // its own picture.
    EXPECT_EQ(capture.texture()->GetPixels32(), withHud);

    PressReplay();
    Frames(3);
    EXPECT_FALSE(Open(SceneConst::GameOver));
    // The panel is gone within a few frames, but the new round is given a full second before its
    // state is read. The score is then checked both in the displayed text and in the stored data,
    // since resetting one does not prove the other.
    Seconds(1.0f);
    EXPECT_FALSE(vars.isFinishGame->Value());
    EXPECT_FALSE(vars.isActivePopUp->Value());
    EXPECT_TRUE(Board().empty());
    EXPECT_EQ(data->scoreText->text(), "0");
    EXPECT_EQ(Game::GameDataManager::Instance()->LocalData().Score().GetTempCurrentScore(), 0);

    // The next round plays.
    ASSERT_NE(Held(), nullptr);
    DropAt(1.0f);
    Seconds(1.0f);
    // Counts the dropped item alone. Board() was empty above while Held() already had an item, so
    // a held item is not part of it.
    EXPECT_EQ(Board().size(), 1u);
}

// The scripted interstitial is never loaded here, so nothing is presented and the replay must come
// from the failed attempt to show an ad.
TEST_F(GameOverTest, WithNoAdReadyReplayFollowsAtOnce) {
    FinishRound(10);
    Seconds(0.35f);
    PressReplay();
    EXPECT_EQ(inter->presented, 0);
    Seconds(1.0f);
    EXPECT_FALSE(vars.isFinishGame->Value()) << "the Unavailable result raised Replay";
}

TEST_F(GameOverTest, AShownAdHoldsTheReplayUntilItCloses) {
    inter->NetworkLoaded();
    FinishRound(10);
    Seconds(0.35f);
    PressReplay();
    EXPECT_EQ(inter->presented, 1);
    EXPECT_EQ(inter->placement(), "game_over");
    Frames(3);
    EXPECT_FALSE(Open(SceneConst::GameOver)) << "the panel closes without waiting for the ad";
    // Twice the second that is enough for a new round when no ad is shown, so a round that wrongly
    // started under the ad would be seen.
    Seconds(2.0f);
    EXPECT_TRUE(vars.isFinishGame->Value()) << "no new round under the ad";
    inter->NetworkClosed();
    Seconds(1.0f);
    EXPECT_FALSE(vars.isFinishGame->Value());
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

// Covers both ends of the button's active time: a press before the panel has bound it, which must
// leave the panel open, and a second press after the first was accepted.
TEST_F(GameOverTest, ReplayActsOnceAndNotBeforeThePanelIsReady) {
    inter->NetworkLoaded();
    FinishRound(10);
    PressReplay();  // within 0.3 s: not bound yet
    Frames(3);
    EXPECT_EQ(inter->presented, 0);
    EXPECT_TRUE(Open(SceneConst::GameOver));
    Seconds(0.35f);
    // No frame runs between the two presses, so the second arrives while the panel still exists
    // and the panel itself has to ignore it.
    PressReplay();
    PressReplay();
    EXPECT_EQ(inter->presented, 1);
    int replays = 0;
    struct Counter : engine::Component {
        int* n = nullptr;
        void Replayed() { ++*n; }
    };
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<Counter>();
    counter->n = &replays;
    // Registered while the ad is still up, so the count holds just the replays raised from the
    // ad's closing onwards.
    Game::EventManager::RegisterEvent(Game::EventName::Replay, {counter, &Counter::Replayed});
    inter->NetworkClosed();
    // Checked before another frame runs, so the event has to be raised within the NetworkClosed
    // call itself.
    EXPECT_EQ(replays, 1);
    Frames(3);  // the panel's closing ends before the engine shuts down
    // Takes the same object and method as the registration, and leaves no entry behind that names
    // this test's counter.
    Game::EventManager::UnRegisterEvent(Game::EventName::Replay, {counter, &Counter::Replayed});
}

TEST_F(GameOverTest, AtTheSecondRoundTheRatingPanelOpensOverTheGameOverPanel) {
    // Replaces the 1 from SetUp and must come before the round finishes, because the panel decides
    // about the rating as it opens.
    vars.round->Value(2);
    FinishRound(10);
    Seconds(0.35f);
    ASSERT_TRUE(Open(SceneConst::RatingScene));
    auto* rating = engine::FindObjectOfType<RatingController>();
    auto* over = engine::FindObjectOfType<EndGamePanelController>();
    ASSERT_NE(rating, nullptr);
    // Together the two checks fix the order from bottom to top: the game's display, the game-over
    // panel, the rating panel.
    EXPECT_TRUE(over->GetComponent<engine::Canvas>()->DrawsBelow(*rating->GetComponent<engine::Canvas>()));
    EXPECT_TRUE(engine::FindObjectOfType<Game::UiController>()->GetComponent<engine::Canvas>()->DrawsBelow(
        *over->GetComponent<engine::Canvas>()));
}

// --- The rating panel ----------------------------------------------------------------------------------

class RatingPanelTest : public testing_support::EngineTest {
protected:
    // Opens the real rating scene over an empty game scene, with no round running. The scripted
    // app-open ad is installed first so that its block count can be read.
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Game");
        Game::RegisterRatingScene();
        appOpen = engine::GameObject::Create("ScriptedAppOpen")->AddComponent<ads_test::FakeAppOpen>();
        Kelbo::KelboAdManager::Instance()->appOpen = appOpen;
        FyxCommon::SceneManagerWrapper::Add(SceneConst::RatingScene);
        Frames(3);
        rating = engine::FindObjectOfType<RatingController>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use this
        // pointer without checking it again.
        ASSERT_NE(rating, nullptr);
        rated = Game::GameVariables::Get().isRating;
        log->Clear();
    }
    // Recognises a lit star by its sprite being the panel's starRate. It tells how many are lit,
    // not which ones.
    int LitStars() const {
        int lit = 0;
        for (auto& star : rating->imageRate) lit += star->sprite() == rating->starRate ? 1 : 0;
        return lit;
    }
    RatingController* rating = nullptr;
    ads_test::FakeAppOpen* appOpen = nullptr;
    Kelbo::BoolVariable* rated = nullptr;
};

TEST_F(RatingPanelTest, StarsLightUpToTheChoiceAndSubmitReplacesLater) {
    EXPECT_TRUE(rating->later->gameObject().activeSelf());
    EXPECT_FALSE(rating->submit->gameObject().activeSelf());
    rating->Rate(5);
    // Going down from 5 to 2 shows that stars are also put out: a panel that only lit them would
    // still have five.
    rating->Rate(2);
    EXPECT_EQ(LitStars(), 2);
    EXPECT_FALSE(rating->later->gameObject().activeSelf());
    EXPECT_TRUE(rating->submit->gameObject().activeSelf());
}

// Three is the highest choice that skips the review; ReviewTest covers four, the lowest that
// starts it.
TEST_F(RatingPanelTest, ThreeStarsCloseWithoutAReview) {
    rating->Rate(3);
    EXPECT_EQ(LitStars(), 3);
    rating->submit->onClick.Invoke();
    Frames(3);
    EXPECT_FALSE(Open(SceneConst::RatingScene));
    EXPECT_TRUE(sdk::review::Control::calls().empty());
    EXPECT_EQ(appOpen->blockCount(), 0);
    EXPECT_FALSE(rated->Value());
}

struct ReviewCase {
    std::string name;
    // The scripted results of the two review steps. The launch result is used only if the request
    // succeeds.
    ReviewErrorCode request, launch;
    std::vector<std::string> calls;
    bool rated;
};

class ReviewTest : public RatingPanelTest, public testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewTest, FourStarsGoThroughTheReviewAndOnlyASuccessfulLaunchCountsAsRated) {
    const ReviewCase& c = GetParam();
    // Both results are queued before the button is pressed, because the press starts the review.
    sdk::review::Control::QueueRequest(c.request);
    sdk::review::Control::QueueLaunch(c.launch);
    rating->Rate(4);
    rating->submit->onClick.Invoke();
    rating->submit->onClick.Invoke();  // while the review runs
    EXPECT_EQ(appOpen->blockCount(), 1) << "the app-open ad is blocked once";
    // Twice the frames allowed for a plain close, as the request and the launch have to finish
    // first. The scene must be closed at the end in all three outcomes, whatever the review
    // returned.
    Frames(6);
    EXPECT_EQ(sdk::review::Control::calls(), c.calls);
    EXPECT_FALSE(Open(SceneConst::RatingScene));
    EXPECT_EQ(rated->Value(), c.rated);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0) << "the scene closed once";
}

// The expected calls show where the flow stops: a failed request ends after one call, while a
// failed launch makes both and still leaves the player unrated.
INSTANTIATE_TEST_SUITE_P(Outcomes, ReviewTest,
                         testing::Values(ReviewCase{"request fails",
                                                    ReviewErrorCode::ServiceUnavailable,
                                                    ReviewErrorCode::NoError,
                                                    {"RequestReviewFlow"},
                                                    false},
                                         ReviewCase{"launch fails",
                                                    ReviewErrorCode::NoError,
                                                    ReviewErrorCode::Internal,
                                                    {"RequestReviewFlow", "LaunchReviewFlow"},
                                                    false},
                                         ReviewCase{"success",
                                                    ReviewErrorCode::NoError,
                                                    ReviewErrorCode::NoError,
                                                    {"RequestReviewFlow", "LaunchReviewFlow"},
                                                    true}),
                         testing_support::CaseName());

// The second press comes before any frame has run, while the scene is still closing. The log must
// stay free of errors, which is how a second close would show.
TEST_F(RatingPanelTest, LaterPressedTwiceClosesTheSceneOnce) {
    rating->later->onClick.Invoke();
    rating->later->onClick.Invoke();
    Frames(3);
    EXPECT_FALSE(Open(SceneConst::RatingScene));
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

}  // namespace
