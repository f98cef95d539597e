// The tool panel and the timed tool offer over a real round: using from the stock, earning uses for a
// rewarded video (also when the reward comes after the panel closed), closing with its banner and its
// events, double presses, a choice cancelled while the panel loads, and the round ending under a panel.
#include <gtest/gtest.h>

#include <array>

#include "game/controllers/CountDownTimeInterLoop.h"
#include "game/panels/InterToolPanelController.h"
#include "tool_fixture.h"
#include "ui/Text.h"

namespace gameplay_test {
namespace {

using Game::CurrencyType;
using Game::EventName;
using Game::SceneConst;

// Fixture for the choice panel over a live round. The board gives an armed tool something to act
// on, and each test goes through Choose, or presses the tool itself when no frame may pass before
// the next press.
class ToolPanelTest : public ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        // Lay runs 1.5 s so the items are at rest before any tool is chosen. Handles keep the
        // order of the list, so board[2] is the item at x = 3 with id 4.
        board = Lay({{-3, 2}, {0, 3}, {3, 4}});
    }
    // Chooses `type` with `stock` uses and returns its open panel.
    Game::ToolPanelController* Choose(CurrencyType type, int stock) {
        // The stock is set before the press because it decides which button the panel offers. The
        // slot is the tool's enum value, the same number ChangeCurrency takes: HAMMER is 1, SWITCH
        // 2, BOOM 3.
        currency().tool[static_cast<size_t>(type)].Amount = stock;
        tools->ChangeCurrency(static_cast<int>(type));
        // Null when no panel is up after two frames, so callers assert on the result before they
        // touch a button.
        return OpenToolPanel();
    }
    std::vector<engine::Handle<Game::ItemBase>> board;
};

TEST_F(ToolPanelTest, WithStockItShowsUseAndUsingArmsTheToolForOneUse) {
    std::array<engine::Text*, 3> amounts{};
    // Swaps in labels the test can read. They count from 0 while the stock counts from the tool's
    // number, so the hammer's tool[1] is shown by amounts[0].
    for (size_t i = 0; i < amounts.size(); ++i)
        tools->textAmount[i] = amounts[i] =
            engine::GameObject::Create("Amount")->AddComponent<engine::Text>();
    Game::ToolPanelController* panel = Choose(CurrencyType::HAMMER, 2);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->toolName->text(), "HAMMER");
    EXPECT_EQ(panel->tutText->text(), panel->st[0]);
    EXPECT_TRUE(panel->useBtn->gameObject().activeSelf());
    EXPECT_FALSE(panel->claimBtn->gameObject().activeSelf());

    // The use is paid at this tap and not at the strike: 2 becomes 1 here, and the last check of
    // the test finds it still 1 after the hammer has hit.
    Tap(*panel->useBtn);
    EXPECT_TRUE(tools->IsActiveTool());
    EXPECT_EQ(currency().tool[1].Amount, 1);
    EXPECT_EQ(amounts[0]->text(), "1");
    EXPECT_TRUE(vars.isActivePopUp->Value());  // for 0.1 s more
    // Passes the 0.1 s for which the pop-up flag outlasts the tap; the board is tapped only after
    // it has fallen.
    Seconds(0.15f);
    EXPECT_FALSE(vars.isActivePopUp->Value());
    EXPECT_FALSE(Open(SceneConst::ToolPanel));

    // Aims at the item's current position, so it holds wherever the item settled. The wait that
    // follows leaves the strike time to finish and remove it.
    TapItem(board[2]);
    Seconds(1.5f);
    EXPECT_FALSE(IsAlive(board[2]));
    EXPECT_EQ(currency().tool[1].Amount, 1);
}

TEST_F(ToolPanelTest, WithoutStockAVideoEarnsThreeUsesAndTheUseButtonAppears) {
    Game::ToolPanelController* panel = Choose(CurrencyType::BOOM, 0);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->useBtn->gameObject().activeSelf());
    EXPECT_TRUE(panel->claimBtn->gameObject().activeSelf());

    Tap(*panel->claimBtn);  // not ready: Unavailable, nothing changes
    EXPECT_EQ(rewarded->presented, 0);
    EXPECT_TRUE(panel->claimBtn->gameObject().activeSelf());

    // Makes the fake ready, so the same tap that did nothing above now presents. Presenting only
    // counts the show; the reward and the close have to be played by hand below.
    rewarded->NetworkLoaded();
    Tap(*panel->claimBtn);
    ASSERT_EQ(rewarded->presented, 1);
    EXPECT_EQ(rewarded->placement(), "buy_tool_Tool");
    rewarded->NetworkRewarded();
    rewarded->NetworkClosed();
    // A reward adds three uses, 0 + 3 here, and the buttons change on the panel that is already
    // open, which is why `panel` can still be tapped below.
    EXPECT_EQ(currency().tool[3].Amount, 3);
    EXPECT_TRUE(panel->useBtn->gameObject().activeSelf());
    EXPECT_FALSE(panel->claimBtn->gameObject().activeSelf());
    EXPECT_TRUE(Open(SceneConst::ToolPanel));  // the player then uses or closes

    Tap(*panel->useBtn);
    EXPECT_TRUE(tools->IsActiveTool());
    EXPECT_EQ(currency().tool[3].Amount, 2);
}

// Closing the panel resets currencyType to NONE while the video is still running, so the reward
// can't look up its tool there at the end. It has to keep the one chosen at the claim: tool[2]
// goes from 0 to 3 and tool[1] stays at 0.
TEST_F(ToolPanelTest, ARewardAfterThePanelClosedGoesToTheToolChosenWhenTheVideoBegan) {
    rewarded->NetworkLoaded();
    Game::ToolPanelController* panel = Choose(CurrencyType::SWITCH, 0);
    ASSERT_NE(panel, nullptr);
    // The fake has no onPresent hook here, so the video stays up after this tap and the panel can
    // be closed beneath it.
    Tap(*panel->claimBtn);
    Tap(*panel->closeBtn);
    Seconds(0.3f);
    // From here on the scene is gone and `panel` must not be used; the remaining checks read only
    // the stored data.
    ASSERT_FALSE(Open(SceneConst::ToolPanel));
    EXPECT_EQ(currency().currencyType, CurrencyType::NONE);

    rewarded->NetworkRewarded();
    rewarded->NetworkClosed();
    EXPECT_EQ(currency().tool[2].Amount, 3);
    EXPECT_EQ(currency().tool[1].Amount, 0);
}

TEST_F(ToolPanelTest, ClosingCancelsTheChoiceResumesTwiceAndShowsTheCollapsibleBanner) {
    // Listens from before the choice, so the counts below cover the opening of the panel as well
    // as its closing.
    BusLog bus({EventName::EndUseTool, EventName::ResumeInterLoop});
    Game::ToolPanelController* panel = Choose(CurrencyType::HAMMER, 5);
    ASSERT_NE(panel, nullptr);
    Tap(*panel->closeBtn);
    Tap(*panel->closeBtn);  // acts once
    Tap(*panel->useBtn);    // and excludes the use
    // Checked before time moves on: the banners are asked for at the tap and don't wait for the
    // scene to unload.
    EXPECT_TRUE(collapsible->isUsed());
    EXPECT_GT(banner->created, 0);
    EXPECT_TRUE(log->Contains("ShowCollapsibleBannerCoroutine True"));
    Seconds(0.2f);
    EXPECT_EQ(bus.Count(EventName::EndUseTool), 1);
    EXPECT_EQ(bus.Count(EventName::ResumeInterLoop), 2);  // by the tool's ending and by the panel
    EXPECT_FALSE(vars.isActivePopUp->Value());
    EXPECT_FALSE(Open(SceneConst::ToolPanel));
    EXPECT_FALSE(tools->IsActiveTool());
    EXPECT_FALSE(tools->isChangeTool());
    // A cancelled choice costs nothing: all five uses are still in stock, though the use button
    // was tapped too.
    EXPECT_EQ(currency().tool[1].Amount, 5);
    EXPECT_TRUE(gm->countDownTimeInter->isRunning());
}

TEST_F(ToolPanelTest, UseThenCloseInQuickSuccessionActsOnceByTheUse) {
    Game::ToolPanelController* panel = Choose(CurrencyType::HAMMER, 1);
    ASSERT_NE(panel, nullptr);
    // Both within one frame: a later tap would reach the armed hammer and end it as a tap on nothing.
    panel->useBtn->onClick.Invoke();
    // Invoke runs the handler directly, with no frame in between. The use has already claimed the
    // panel, so this close must neither show the banner nor undo the arming; the single use is
    // spent, 1 to 0.
    panel->closeBtn->onClick.Invoke();
    Seconds(0.2f);
    EXPECT_TRUE(tools->IsActiveTool());
    EXPECT_FALSE(collapsible->isUsed());
    EXPECT_EQ(currency().tool[1].Amount, 0);
}

// Presses the tool directly because Choose would wait for the panel. Pressing the chosen tool
// again drops the choice, so the scene arrives with nothing chosen and has to close itself without
// its usual banner.
TEST_F(ToolPanelTest, AChoiceCancelledWhileThePanelLoadsClosesItAtOnceWithoutAnAd) {
    tools->ChangeCurrency(1);
    tools->ChangeCurrency(1);  // the second press cancels before the scene is up
    Seconds(0.2f);
    EXPECT_FALSE(Open(SceneConst::ToolPanel));
    EXPECT_FALSE(vars.isActivePopUp->Value());
    EXPECT_FALSE(collapsible->isUsed());
    EXPECT_FALSE(tools->IsActiveTool());
}

TEST_F(ToolPanelTest, TheRoundEndingWhileThePanelIsOpenClosesItWithoutABanner) {
    Game::ToolPanelController* panel = Choose(CurrencyType::SWITCH, 1);
    ASSERT_NE(panel, nullptr);
    // Raised on the bus as the end of a round is, with no button pressed. The panel must take the
    // choice back and leave the stock at 1, but skip the banner that a tap on close would show.
    Game::EventManager::TriggerEvent(EventName::FinishGame);
    Seconds(0.2f);
    EXPECT_FALSE(Open(SceneConst::ToolPanel));
    EXPECT_FALSE(collapsible->isUsed());
    EXPECT_FALSE(tools->isChangeTool());
    EXPECT_EQ(currency().tool[2].Amount, 1);
}

// Fixture for the offer that opens when the countdown ends. No items are laid, since these tests
// never use a tool on the board.
class ToolOfferTest : public ToolTest {
protected:
    // Lets the countdown run out and returns the offer.
    Game::InterToolPanelController* RunOut() {
        auto& countdown = *gm->countDownTimeInter;
        // The period is shortened before the reset so that the new count starts from 1 s. Waiting
        // 1.2 s passes its end and leaves about 0.2 s for the offer's scene to load.
        countdown.countdownTime.Value(1.0f);
        countdown.ResetCountdown();
        Seconds(1.2f);
        return engine::FindObjectOfType<Game::InterToolPanelController>();
    }
    // What a reset countdown starts from. After RunOut it is 1, so a check against period() - 0.1
    // asks for more than 0.9 s left.
    float period() const { return gm->countDownTimeInter->countdownTime.Value(); }
};

TEST_F(ToolOfferTest, RunningOutOpensTheOfferOfOneToolAndTakesTheTouch) {
    Game::InterToolPanelController* offer = RunOut();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(vars.isActivePopUp->Value());
    // The test doesn't fix which tool is offered, so it checks the range 1 to 3 (hammer, switch,
    // boom) and derives the expected name from the number.
    EXPECT_GE(offer->ranTool(), 1);
    EXPECT_LE(offer->ranTool(), 3);
    EXPECT_EQ(offer->toolName->text(),
              Game::ToolCardPanel::ToolName(static_cast<CurrencyType>(offer->ranTool())));
    EXPECT_TRUE(offer->claimBtn->gameObject().activeSelf());
}

TEST_F(ToolOfferTest, ClosingWithAdsUnavailableResetsTheCountdownAndGivesTheTouchBackATenthLater) {
    Game::InterToolPanelController* offer = RunOut();
    ASSERT_NE(offer, nullptr);
    // Created after RunOut so that only resets caused by closing are counted.
    BusLog bus({EventName::ResetInterLoop});
    offer->closeBtn->onClick.Invoke();
    offer->closeBtn->onClick.Invoke();  // a double press, before the scene is gone
    Frames(2);
    EXPECT_EQ(bus.Count(EventName::ResetInterLoop), 1);
    // Shows that the countdown really started over: it had run out, and two frames after the close
    // it is back near its full second.
    EXPECT_GT(gm->countDownTimeInter->currentTime(), period() - 0.1f);
    EXPECT_TRUE(vars.isActivePopUp->Value());
    Seconds(0.12f);
    EXPECT_FALSE(vars.isActivePopUp->Value());
    EXPECT_FALSE(Open(SceneConst::InterToolPanel));
}

TEST_F(ToolOfferTest, TheSceneClosesAtOnceAndTheResetWaitsForTheInterstitial) {
    // With an interstitial ready, closing takes the other path: the ad is presented, and the reset
    // hangs on its end instead of following at once.
    inter->NetworkLoaded();
    Game::InterToolPanelController* offer = RunOut();
    ASSERT_NE(offer, nullptr);
    BusLog bus({EventName::ResetInterLoop});
    Tap(*offer->closeBtn);
    ASSERT_EQ(inter->presented, 1);
    EXPECT_EQ(inter->placement(), "inter_loop");
    Frames(2);
    EXPECT_FALSE(Open(SceneConst::InterToolPanel));
    EXPECT_EQ(bus.Count(EventName::ResetInterLoop), 0);
    // Far longer than the tenth of a second after which the flag otherwise falls, so it is the
    // open ad that holds it.
    Seconds(2.0f);
    EXPECT_TRUE(vars.isActivePopUp->Value());

    inter->NetworkClosed();
    // No frame has run since the ad closed, so the reset must be raised from within the close
    // callback itself.
    EXPECT_EQ(bus.Count(EventName::ResetInterLoop), 1);
    EXPECT_TRUE(gm->countDownTimeInter->isRunning());
    Seconds(0.12f);
    EXPECT_FALSE(vars.isActivePopUp->Value());
}

// Both orders run in one round, so the second pass starts with what the first left behind. That is
// why the stock is compared with `before` and not with a fixed number.
TEST_F(ToolOfferTest, TheRewardGoesToTheOfferedToolWhicheverCallbackComesFirst) {
    for (bool rewardFirst : {true, false}) {
        SCOPED_TRACE(rewardFirst ? "reward, then close" : "close, then reward");
        // Needed in each pass, because presenting uses up the loaded video.
        rewarded->NetworkLoaded();
        Game::InterToolPanelController* offer = RunOut();
        ASSERT_NE(offer, nullptr);
        // Copied out now, because in the second order the offer is destroyed before the reward is
        // checked.
        const auto offered = static_cast<size_t>(offer->ranTool());
        const int before = currency().tool[offered].Amount;
        Tap(*offer->claimBtn);
        ASSERT_TRUE(rewarded->showing());
        EXPECT_EQ(rewarded->placement(), "reward_loopTool");
        if (rewardFirst) {
            rewarded->NetworkRewarded();
            rewarded->NetworkClosed();
        } else {
            // A network that reports the reward after the close: the offer is gone by then.
            rewarded->NetworkClosed();
            Frames(2);
            ASSERT_FALSE(Open(SceneConst::InterToolPanel));
            // The reward must not depend on the offer object, which went with its scene; the tool
            // has to be remembered outside it.
            rewarded->NetworkRewarded();
        }
        EXPECT_EQ(currency().tool[offered].Amount, before + 3);
        Seconds(0.3f);
        EXPECT_FALSE(Open(SceneConst::InterToolPanel));
        EXPECT_FALSE(vars.isActivePopUp->Value());
    }
}

TEST_F(ToolOfferTest, TheRoundEndingClosesTheOfferWithoutAdOrReset) {
    // A ready interstitial gives the zero below its meaning: the ad is withheld because the round
    // ended, not because none was loaded.
    inter->NetworkLoaded();
    ASSERT_NE(RunOut(), nullptr);
    BusLog bus({EventName::ResetInterLoop});
    Game::EventManager::TriggerEvent(EventName::FinishGame);
    Seconds(0.2f);
    EXPECT_FALSE(Open(SceneConst::InterToolPanel));
    EXPECT_EQ(inter->presented, 0);
    EXPECT_EQ(bus.Count(EventName::ResetInterLoop), 0);
    EXPECT_TRUE(vars.isActivePopUp->Value());  // the game-over flow owns the flag
}

}  // namespace
}  // namespace gameplay_test
