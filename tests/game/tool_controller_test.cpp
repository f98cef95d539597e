// The hammer, the switch and the boom on a real board: choosing, arming, their effects, taps on nothing
// and taps while an effect plays, and the state every way out leaves behind.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tool_fixture.h"
#include "ui/Text.h"

namespace gameplay_test {
namespace {

using engine::RigidbodyType2D;
using Game::CurrencyType;
using Game::EventName;

// What every ending leaves: nothing chosen or armed, markers and mask hidden, the board thawed.
void ExpectAtRest(Game::ToolController& tools, const std::vector<engine::Handle<Game::ItemBase>>& board) {
    EXPECT_FALSE(tools.IsActiveTool());
    EXPECT_FALSE(tools.isChangeTool());
    EXPECT_FALSE(tools.isActing());
    // The chosen tool is kept in two places, the controller and the saved currency data, and both
    // must be cleared.
    EXPECT_EQ(tools.type(), CurrencyType::NONE);
    EXPECT_EQ(Game::GameDataManager::Instance()->LocalData().Currency().currencyType, CurrencyType::NONE);
    EXPECT_FALSE(tools.mask->activeSelf());
    for (const auto& item : board) {
        // A handle to a destroyed item tests false, so a board may be passed whole after a tool
        // has removed some of it.
        if (!item) continue;
        // The second child of an item carries its marker, so this relies on the order of children
        // in the item template.
        EXPECT_FALSE(item->transform().GetChild(1)->gameObject().activeSelf());
        EXPECT_EQ(item->GetComponent<engine::Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
    }
}

TEST_F(ToolTest, ChoosingOpensThePanelAndArmingFreezesTheBoardAndStopsTheTouch) {
    // The pairs are an x position and an item id, so this lays ids 2, 3 and 4 from left to right.
    auto board = Lay({{-3, 2}, {0, 3}, {3, 4}});
    BusLog bus({EventName::StopInterLoop, EventName::DeActiveItem});
    // The index into the stock is the tool's number, as in ChangeCurrency(1) for the hammer just
    // below.
    currency().tool[1].Amount = 1;
    tools->ChangeCurrency(1);
    EXPECT_TRUE(tools->isChangeTool());
    EXPECT_EQ(currency().currencyType, CurrencyType::HAMMER);
    EXPECT_TRUE(vars.isActivePopUp->Value());
    EXPECT_EQ(bus.Count(EventName::StopInterLoop), 1);
    // Choosing alone arms nothing; the board freezes only once the use is confirmed from the
    // panel.
    EXPECT_FALSE(tools->IsActiveTool());

    UseFromPanel();
    EXPECT_TRUE(tools->IsActiveTool());
    EXPECT_EQ(bus.Count(EventName::DeActiveItem), 1);
    // Arming notes the tool's number in tempTools, whereas a refused arming leaves that list
    // empty.
    EXPECT_EQ(currency().tempTools, std::vector<int>{1});
    for (const auto& item : board) {
        EXPECT_TRUE(Marked(item));
        EXPECT_EQ(Body(item), RigidbodyType2D::Static);
    }
    // The touch no longer moves the held item.
    const float heldX = Held()->transform().localPosition().x;
    input.Drag(ScreenAt(0), ScreenAt(3), 5);
    Frames(3);
    EXPECT_FLOAT_EQ(Held()->transform().localPosition().x, heldX);
}

TEST_F(ToolTest, HammerDestroysTheTappedItemAndEnds) {
    auto board = Lay({{-3, 2}, {0, 3}, {3, 4}});
    Arm(CurrencyType::HAMMER);
    // The log starts after arming, so the list compared at the end holds just what the ending
    // raises.
    BusLog bus({EventName::ActiveItem, EventName::ResumeInterLoop});
    TapItem(board[1]);
    EXPECT_TRUE(tools->isActing());
    EXPECT_TRUE(tools->mask->activeSelf());
    EXPECT_TRUE(tools->hammerTrans->gameObject().activeSelf());
    // The markers go as soon as a target is taken, before the hammer lands, while the mask stays
    // up during the effect.
    for (const auto& item : board) EXPECT_FALSE(Marked(item));
    Seconds(0.6f);
    EXPECT_TRUE(IsAlive(board[1]));  // the hammer is still swinging
    // Together 1.4 s after the tap, by which time the blow has landed and the tool has cleaned up.
    Seconds(0.8f);
    EXPECT_FALSE(IsAlive(board[1]));
    EXPECT_TRUE(IsAlive(board[0]));
    EXPECT_TRUE(IsAlive(board[2]));
    EXPECT_FALSE(tools->hammerTrans->gameObject().activeSelf());
    EXPECT_FALSE(vars.isActivePopUp->Value());
    ExpectAtRest(*tools, board);
    // The order is part of the check: the board is thawed first and the other signal follows.
    EXPECT_EQ(bus.raised, (std::vector<EventName>{EventName::ActiveItem, EventName::ResumeInterLoop}));
}

TEST_F(ToolTest, SwitchCarriesAnItemOntoItsPartnerAndTheyMerge) {
    // Ids 2, 2 and 4: the first two are partners, and the 4 has none.
    auto board = Lay({{-3, 2}, {3, 2}, {0, 4}});
    Arm(CurrencyType::SWITCH);
    EXPECT_TRUE(Marked(board[0]));
    EXPECT_TRUE(Marked(board[1]));
    EXPECT_FALSE(Marked(board[2]));  // no partner
    TapItem(board[0]);
    // The first tap only picks an item and hides its marker; the carrying begins with the second
    // tap on its partner.
    EXPECT_EQ(tools->countSwitchItem(), 1);
    EXPECT_FALSE(board[0]->TutUseTool()->activeSelf());
    TapItem(board[1]);
    EXPECT_TRUE(tools->isActing());
    Seconds(1.0f);
    EXPECT_FALSE(IsAlive(board[0]));
    EXPECT_FALSE(IsAlive(board[1]));
    std::vector<int> ids;
    for (Game::ItemBase* item : Board()) ids.push_back(item->Id());
    // The two items of id 2 became one of id 3. It joined the pool last, so it comes after the
    // untouched 4.
    EXPECT_EQ(ids, (std::vector<int>{4, 3}));
    ExpectAtRest(*tools, {board[2]});
}

TEST_F(ToolTest, BoomRemovesExactlyTheItemsOfTheTappedIdOneByOne) {
    // Ids 1, 3, 1 and 1, with the tap on the third item, so the 3 standing between them must
    // survive.
    auto board = Lay({{-3.5f, 1}, {-1, 3}, {1, 1}, {3.5f, 1}});
    Arm(CurrencyType::BOOM);
    TapItem(board[2]);
    // The waits add up: nothing is gone at 0.15 s, the first item is at 0.25 s, all three are at
    // 0.65 s, and the tool is at rest by 1.15 s.
    Seconds(0.15f);
    EXPECT_TRUE(IsAlive(board[0]));
    Seconds(0.1f);
    EXPECT_FALSE(IsAlive(board[0]));  // by child order, not the tapped one first
    EXPECT_TRUE(IsAlive(board[2]));
    Seconds(0.4f);
    EXPECT_FALSE(IsAlive(board[2]));
    EXPECT_FALSE(IsAlive(board[3]));
    EXPECT_TRUE(tools->IsActiveTool());  // half a second of aftermath
    Seconds(0.5f);
    ASSERT_TRUE(IsAlive(board[1]));
    ExpectAtRest(*tools, {board[1]});
}

// Runs the same checks for all three tools on the full tool board.
class ToolTapOnNothingTest : public ToolTest, public ::testing::WithParamInterface<CurrencyType> {};

TEST_P(ToolTapOnNothingTest, EndsTheArmedToolAndSpendsTheUse) {
    auto board = Lay({{-3, 2}, {0, 2}, {3, 4}});
    Arm(GetParam());
    // Arming has already taken the use from the stock, so the same check after the tap shows that
    // ending without a target gives nothing back.
    EXPECT_EQ(currency().tool[static_cast<size_t>(GetParam())].Amount, 0);
    TapEmpty();
    ExpectAtRest(*tools, board);
    EXPECT_EQ(currency().tool[static_cast<size_t>(GetParam())].Amount, 0);
    for (const auto& item : board) EXPECT_TRUE(IsAlive(item));
}

TEST_P(ToolTapOnNothingTest, AWallIsNotAnItemAndLeavesTheToolArmed) {
    Lay({{-3, 2}, {0, 2}, {3, 4}});
    Arm(GetParam());
    // Just beyond the half width the tap meets the side wall's collider. Hitting something that is
    // no item is ignored, unlike a tap on empty space, which ends the tool.
    TapWorld({Game::GameManager::kHalfWidth + 0.2f, 0, 0});
    EXPECT_TRUE(tools->IsActiveTool());
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolTapOnNothingTest,
                         ::testing::Values(CurrencyType::HAMMER, CurrencyType::SWITCH, CurrencyType::BOOM),
                         [](const auto& info) {
                             // Supplies the readable suffix of each test name; boom falls to the
                             // default, so a further tool needs its own case or two tests would
                             // share a name.
                             switch (info.param) {
                                 case CurrencyType::HAMMER:
                                     return std::string("Hammer");
                                 case CurrencyType::SWITCH:
                                     return std::string("Switch");
                                 default:
                                     return std::string("Boom");
                             }
                         });

TEST_F(ToolTest, TapsWhileAnEffectPlaysStartNothingMore) {
    auto board = Lay({{-3, 2}, {0, 3}, {3, 2}});
    Arm(CurrencyType::HAMMER);
    TapItem(board[0]);
    // Were this tap accepted, the third item would be gone as well when the time below has passed.
    TapItem(board[2]);  // while the hammer flies
    TapEmpty();         // would end the tool
    EXPECT_TRUE(tools->isActing());
    Seconds(1.5f);
    EXPECT_FALSE(IsAlive(board[0]));
    EXPECT_TRUE(IsAlive(board[1]));
    EXPECT_TRUE(IsAlive(board[2]));

    // Ids 2 and 3 are left after the hammer. The boom is aimed at the 2, so the 3 must still stand
    // at the end.
    Arm(CurrencyType::BOOM);
    TapItem(board[2]);
    // Short enough that the boom has not yet removed its first item, so the next tap falls in the
    // middle of the effect.
    Seconds(0.1f);
    TapItem(board[1]);  // a second boom would take the id 3 as well
    Seconds(1.5f);
    EXPECT_FALSE(IsAlive(board[2]));
    ASSERT_TRUE(IsAlive(board[1]));
    ExpectAtRest(*tools, {board[1]});
}

TEST_F(ToolTest, SwitchSecondChoiceOfAnotherIdOrTheSameItemEndsWithoutActing) {
    // Ids 2, 2, 4 and 4, so the switch has pairs to offer and ends here because of the second
    // choice alone.
    auto board = Lay({{-3.5f, 2}, {-1, 2}, {1.5f, 4}, {3.5f, 4}});
    Arm(CurrencyType::SWITCH);
    TapItem(board[0]);
    TapItem(board[2]);
    ExpectAtRest(*tools, board);

    Arm(CurrencyType::SWITCH);
    TapItem(board[3]);
    // The same item has the same id, so comparing ids alone would accept it as its own partner.
    TapItem(board[3]);
    ExpectAtRest(*tools, board);
    // Gives an effect started by mistake the time to finish, since the items would still be alive
    // right after the taps.
    Seconds(1);
    for (const auto& item : board) EXPECT_TRUE(IsAlive(item));
}

TEST_F(ToolTest, ArmedSwitchWithoutAnyPairEndsAtTheNextTap) {
    // Ids 1, 2 and 3 have no equal pair, so nothing is marked, yet the tool is armed and needs one
    // tap to let go of the board.
    auto board = Lay({{-3, 1}, {0, 2}, {3, 3}});
    Arm(CurrencyType::SWITCH);
    for (const auto& item : board) EXPECT_FALSE(Marked(item));
    TapItem(board[1]);
    ExpectAtRest(*tools, board);
}

TEST_F(ToolTest, ANearlyEmptyContainerRefusesTheChoiceAndASecondPressCancels) {
    // A single item on the board is too few for a tool to be chosen.
    Lay({{0, 2}});
    BusLog bus({EventName::ActiveItem, EventName::ResumeInterLoop, EventName::StopInterLoop});
    tools->ChangeCurrency(1);
    EXPECT_FALSE(tools->isChangeTool());
    EXPECT_FALSE(vars.isActivePopUp->Value());
    // A refusal raises the same two events as an ending, without the StopInterLoop that an
    // accepted choice raises first.
    EXPECT_EQ(bus.raised, (std::vector<EventName>{EventName::ActiveItem, EventName::ResumeInterLoop}));

    // The second item brings the board to the number needed, so the same kind of press is now
    // accepted.
    Lay({{3, 3}});
    bus.raised.clear();
    tools->ChangeCurrency(3);
    EXPECT_TRUE(tools->isChangeTool());
    tools->ChangeCurrency(3);
    EXPECT_FALSE(tools->isChangeTool());
    EXPECT_EQ(currency().currencyType, CurrencyType::NONE);
    // The first press raises StopInterLoop, and the second, on the tool already chosen, cancels it
    // with the other two.
    EXPECT_EQ(bus.raised, (std::vector<EventName>{EventName::StopInterLoop, EventName::ActiveItem,
                                                  EventName::ResumeInterLoop}));
    Frames(3);  // the panel's opening finishes before the engine shuts down
}

TEST_F(ToolTest, ArmingNoToolIsRefused) {
    Lay({{-3, 2}, {3, 2}});
    BusLog bus({EventName::DeActiveItem});
    // Raised without any choice before it, so the current tool is NONE and there is nothing to
    // arm.
    Game::EventManager::TriggerEvent(EventName::UseTool);
    EXPECT_FALSE(tools->IsActiveTool());
    EXPECT_EQ(bus.Count(EventName::DeActiveItem), 0);
    EXPECT_TRUE(currency().tempTools.empty());
}

TEST_F(ToolTest, AFailedPanelOpeningEndsTheChoiceAndGivesTheTouchBack) {
    Lay({{-3, 2}, {3, 2}});
    FyxCommon::SceneManagerWrapper::Add(
        Game::SceneConst::ToolPanel);  // already open: the tool's opening fails
    tools->ChangeCurrency(2);
    // The failed opening is not checked at once but after two frames, which leave time for its
    // result to come back.
    Frames(2);
    EXPECT_FALSE(tools->isChangeTool());
    // The flag was raised for the panel; left standing, it would go on telling the game that a
    // popup is open.
    EXPECT_FALSE(vars.isActivePopUp->Value());
    EXPECT_EQ(currency().currencyType, CurrencyType::NONE);
}

TEST_F(ToolTest, AmountsFollowTheStockOnUpdateToolAmount) {
    // The texts are numbered from 0 and the tools from 1, so text 0 shows the stock of tool 1,
    // here 4. The zero checks that an empty stock is written as 0 and not left blank.
    currency().tool[1].Amount = 4;
    currency().tool[2].Amount = 0;
    currency().tool[3].Amount = 12;
    std::array<engine::Text*, 3> texts{};
    for (size_t i = 0; i < texts.size(); ++i) {
        texts[i] = engine::GameObject::Create("Amount")->AddComponent<engine::Text>();
        tools->textAmount[i] = texts[i];
    }
    // The stock was changed directly above, so the texts catch up through this event.
    Game::EventManager::TriggerEvent(EventName::UpdateToolAmount);
    EXPECT_EQ(texts[0]->text(), "4");
    EXPECT_EQ(texts[1]->text(), "0");
    EXPECT_EQ(texts[2]->text(), "12");
}

}  // namespace
}  // namespace gameplay_test
