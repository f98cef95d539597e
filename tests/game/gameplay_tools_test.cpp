// Where the tools meet the round: the item in the mascot's hands is never a tool's target, the tap that
// ends a tool drops nothing, a round always has an item to drop, and the tool buttons stay within reach
// while the tool panel is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/panels/UiController.h"
#include "physics/CircleCollider2D.h"
#include "support/CaseName.h"
#include "tool_fixture.h"

namespace gameplay_test {
namespace {

using Game::CurrencyType;
using Game::SceneConst;

struct ToolCase {
    const char* name;
    CurrencyType type;
};

const ToolCase kTools[] = {
    {"hammer", CurrencyType::HAMMER},
    {"switch", CurrencyType::SWITCH},
    {"boom", CurrencyType::BOOM},
};

// How many items of the pool are in the mascot's hands (a round in play has exactly one).
int HeldItems(const Game::SpawnItemController& spawner) {
    int n = 0;
    engine::Transform* pool = spawner.ItemPool();
    for (int i = 0; i < pool->childCount(); ++i)
        if (auto* item = pool->GetChild(i)->gameObject().GetComponent<Game::ItemBase>();
            item && item->isHeld())
            ++n;
    return n;
}

class HeldItemToolTest : public ToolTest, public ::testing::WithParamInterface<ToolCase> {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        // The held item of a fresh scene is an id 0; two of its size lie in the container, so the switch
        // has a pair and the boom a size to count.
        board = Lay({{-3, 0}, {3, 0}, {0, 2}});
        held = Held();
        ASSERT_TRUE(held);
        ASSERT_EQ(held->Id(), 0);
    }
    std::vector<engine::Handle<Game::ItemBase>> board;
    engine::Handle<Game::ItemBase> held;
};

TEST_P(HeldItemToolTest, TheHeldItemIsNoTargetAndATapOnItLeavesTheToolArmed) {
    Arm(GetParam().type);
    ASSERT_TRUE(tools->IsActiveTool());
    EXPECT_FALSE(Marked(held)) << "no ring";
    EXPECT_EQ(Body(held), engine::RigidbodyType2D::Static);
    EXPECT_FALSE(held->circleCollider->enabled()) << "not frozen into the container";
    for (const auto& item : board)
        EXPECT_EQ(Marked(item), GetParam().type != CurrencyType::SWITCH || item->Id() == 0);

    TapWorld(held->transform().position());
    EXPECT_TRUE(tools->IsActiveTool());
    EXPECT_FALSE(tools->isActing());
    EXPECT_EQ(tools->countSwitchItem(), 0);
    Seconds(1.5f);
    EXPECT_TRUE(IsAlive(held));
    EXPECT_EQ(Held(), held.Get());
    for (const auto& item : board) EXPECT_TRUE(IsAlive(item));

    // The tool still acts on the board, and the round goes on with the same item in hand.
    const bool isSwitch = GetParam().type == CurrencyType::SWITCH;
    const engine::Handle<Game::ItemBase> target = isSwitch ? board[0] : board[2];
    TapItem(target);
    if (isSwitch) TapItem(board[1]);
    Seconds(1.5f);
    EXPECT_FALSE(tools->IsActiveTool());
    EXPECT_FALSE(IsAlive(target));
    EXPECT_EQ(Held(), held.Get());
    const size_t before = Board().size();
    DropAt(2);
    Seconds(0.5f);
    EXPECT_EQ(Board().size(), before + 1);
    EXPECT_NE(Held(), nullptr);
    EXPECT_EQ(HeldItems(*spawner), 1);
}

TEST_P(HeldItemToolTest, TheTapThatEndsTheToolDropsNothingOnItsRelease) {
    Arm(GetParam().type);
    const size_t before = Board().size();
    TapEmpty();
    Seconds(0.5f);
    EXPECT_FALSE(tools->IsActiveTool());
    EXPECT_EQ(Held(), held.Get());
    EXPECT_EQ(Board().size(), before);

    // The next drag drops as ever.
    DropAt(2);
    Seconds(0.5f);
    EXPECT_EQ(Board().size(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Tools, HeldItemToolTest, ::testing::ValuesIn(kTools), testing_support::CaseName());

TEST_F(ToolTest, APressMadeWhileAPanelWasOpenDropsNothingOnItsRelease) {
    Game::ItemBase* held = Held();
    ASSERT_NE(held, nullptr);
    vars.isActivePopUp->Value(true);
    input.Press(ScreenAt(0));
    Frames(2);
    vars.isActivePopUp->Value(false);
    input.Release(ScreenAt(0));
    Seconds(0.5f);
    EXPECT_EQ(Held(), held);
    EXPECT_TRUE(Board().empty());
}

TEST_F(ToolTest, AHeldItemGoneForAnyReasonIsReplacedAtOnceAndTheRoundGoesOn) {
    engine::Handle<Game::ItemBase> first = Held();
    ASSERT_TRUE(first);
    engine::Object::Destroy(&first->gameObject());
    Frames(2);
    EXPECT_FALSE(IsAlive(first));
    ASSERT_NE(Held(), nullptr);
    EXPECT_TRUE(Held()->isHeld());
    DropAt(2);
    Seconds(0.5f);
    EXPECT_EQ(Board().size(), 1u);
    EXPECT_NE(Held(), nullptr);
}

TEST_F(ToolTest, AReplayLeavesOneHeldItem) {
    DropAt(-2);
    Seconds(0.1f);                                              // a drop in flight: no item is held
    Game::EventManager::TriggerEvent(Game::EventName::Replay);  // as the settings' restart does
    Seconds(1.0f);
    EXPECT_EQ(HeldItems(*spawner), 1);
    EXPECT_EQ(spawner->ItemPool()->childCount(), 1);
}

class ToolButtonTest : public ToolTest, public ::testing::WithParamInterface<ToolCase> {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        board = Lay({{-3, 2}, {0, 3}, {3, 4}});
    }
    engine::Button& Button(CurrencyType type) const {
        switch (type) {
            case CurrencyType::HAMMER:
                return *tools->hammerTool;
            case CurrencyType::SWITCH:
                return *tools->switchTool;
            default:
                return *tools->boomTool;
        }
    }
    std::vector<engine::Handle<Game::ItemBase>> board;
};

TEST_P(ToolButtonTest, ASecondPressOnTheChosenToolCancelsItWhileItsPanelIsOpen) {
    const CurrencyType type = GetParam().type;
    currency().tool[static_cast<size_t>(type)].Amount = 1;
    Tap(Button(type));
    ASSERT_NE(OpenToolPanel(), nullptr);
    ASSERT_TRUE(tools->isChangeTool());

    // The menu button stays under the panel's dim.
    Tap(*gm->uiController->onSettingBtn);
    EXPECT_FALSE(gm->uiController->isClick());

    Tap(Button(type));
    Frames(2);
    EXPECT_FALSE(tools->isChangeTool());
    EXPECT_FALSE(tools->IsActiveTool());
    EXPECT_EQ(currency().currencyType, CurrencyType::NONE);
    EXPECT_FALSE(Open(SceneConst::ToolPanel));
    EXPECT_FALSE(vars.isActivePopUp->Value());
    EXPECT_EQ(currency().tool[static_cast<size_t>(type)].Amount, 1) << "cancelled without spending";
    EXPECT_FALSE(collapsible->isUsed());

    // The touch is back: a drag drops.
    DropAt(1);
    Seconds(0.5f);
    EXPECT_EQ(Board().size(), board.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolButtonTest, ::testing::ValuesIn(kTools), testing_support::CaseName());

}  // namespace
}  // namespace gameplay_test
