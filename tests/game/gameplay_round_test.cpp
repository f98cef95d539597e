// End-to-end rounds in the real game scene: drops, aim, merges, the danger line, replay, statistics.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/datas/GameDataManager.h"
#include "game/eventmaster/EventManager.h"
#include "game/scenes/GamePlayScene.h"
#include "gameplay_fixture.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "physics/Rigidbody2D.h"
#include "render/SpriteRenderer.h"
#include "ui/Text.h"

namespace gameplay_test {
namespace {

using engine::RigidbodyType2D;
using engine::Vector3;

bool LidOn(Game::GameManager& gm) { return gm.topColider->GetComponent<engine::BoxCollider2D>()->enabled(); }

TEST_F(GamePlayTest, FreshSceneHoldsAnIdZeroItemAtTheDefaultSpot) {
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->Id(), 0);
    EXPECT_EQ(Held()->transform().localPosition(), gm->spawnPosDefaut);
    EXPECT_EQ(Held()->GetComponent<engine::Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
    EXPECT_TRUE(Board().empty());
    EXPECT_EQ(data->scoreText->text(), "0");
}

TEST_F(GamePlayTest, DropFallsNextItemAppearsAtTheLastAimAndTheLidReturns) {
    engine::Handle<Game::ItemBase> dropped(Held());
    DropAt(2.0f);
    ASSERT_TRUE(IsAlive(dropped));
    EXPECT_NEAR(dropped->transform().position().x, 2.0f, 0.05f);
    EXPECT_EQ(dropped->GetComponent<engine::Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_EQ(Held(), nullptr);
    EXPECT_FALSE(LidOn(*gm));

    Seconds(0.25f);
    EXPECT_EQ(Held(), nullptr);  // not before 0.3 s
    Seconds(0.1f);
    ASSERT_NE(Held(), nullptr);
    EXPECT_NEAR(Held()->transform().localPosition().x, 2.0f, 1e-3f);
    EXPECT_LT(dropped->transform().position().y, Game::GameManager::kSpawnHeight - 0.4f);  // falling

    Seconds(2.9f);
    EXPECT_FALSE(LidOn(*gm));
    Seconds(0.2f);
    EXPECT_TRUE(LidOn(*gm));
}

TEST_F(GamePlayTest, AQuickSecondReleaseOnlySwitchesTheLidOff) {
    DropAt(-1.0f);
    const size_t board = Board().size();
    input.Press(ScreenAt(1.0f));
    Frames(1);
    input.Release(ScreenAt(1.0f));
    Frames(1);
    EXPECT_EQ(Board().size(), board);
    Seconds(0.35f);
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Board().size(), board);
    Seconds(3.0f);  // 3 s after the earlier drop's new item
    EXPECT_TRUE(LidOn(*gm));
}

TEST_F(GamePlayTest, TheLidStaysOpenUntilThreeSecondsAfterTheLatestDrop) {
    DropAt(-2.0f);
    Seconds(2.0f);
    engine::Handle<Game::ItemBase> second(Held());
    DropAt(2.0f);
    Seconds(1.4f);  // the first drop's 3.3 s are over: its item is down, the second's may not be
    EXPECT_FALSE(LidOn(*gm));
    Seconds(2.0f);
    EXPECT_TRUE(LidOn(*gm));
    EXPECT_LT(second->transform().position().y, Game::Layout::kLidY);  // it fell past the lid
}

TEST_F(GamePlayTest, AimIsClampedInsideTheContainer) {
    for (float target : {30.0f, -30.0f}) {
        const engine::Vector3 extents = Held()->spriteRenderer->bounds().extents;
        const float half = std::max(extents.x, extents.y);
        input.Press(ScreenAt(0));
        Frames(1);
        input.Move(ScreenAt(target));
        Frames(2);
        const float limit = Game::GameManager::kHalfWidth - half;
        EXPECT_NEAR(std::abs(Held()->transform().localPosition().x), limit, 1e-3f) << target;
        EXPECT_NEAR(gm->pibo->transform().localPosition().x, Held()->transform().localPosition().x, 1e-4f);
        input.Release(ScreenAt(target));
        Seconds(0.4f);
    }
}

TEST_F(GamePlayTest, TwoEqualItemsMergeIntoTheNextIdAndScore) {
    DropAt(0.0f);
    Seconds(1.0f);
    // A second id-0 item falling onto the first, as a drop would.
    spawner->SpawnItem({0.05f, 0.0f, 0}, 0, {}, /*isLoaditem=*/true);
    Seconds(2.0f);
    std::vector<Game::ItemBase*> board = Board();
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0]->Id(), 1);
    const int points = engine::Resources::Load<engine::Prefab>("Items/Item 0") ? data->Score() : -1;
    EXPECT_GT(points, 0);
    EXPECT_EQ(data->scoreText->text(), std::to_string(points));
    EXPECT_EQ(vars.maxItem->Value(), 1);
}

// Lifts an item whose danger check is armed into the danger line, as a rising stack would.
void Cross(Game::ItemBase& item) {
    item.transform().SetPosition({item.transform().position().x, Game::Layout::kDangerY, 0});
}

TEST_F(GamePlayTest, TheDangerLineEndsTheRoundOnce) {
    auto* a = spawner->SpawnItem({-2, -5, 0}, 3, {}, true);
    auto* b = spawner->SpawnItem({2, -5, 0}, 4, {}, true);
    Seconds(2.5f);
    ASSERT_TRUE(a->isCheckFinish());
    const size_t scoresBefore = Game::GameDataManager::Instance()->LocalData().Score().scores.size();
    Cross(*a);
    Frames(3);
    EXPECT_TRUE(vars.isFinishGame->Value());
    EXPECT_TRUE(Game::GameDataManager::Instance()->LocalData().ItemStatsData().GetItemPositionData().empty());
    EXPECT_EQ(b->GetComponent<engine::Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
    Cross(*b);
    Frames(3);
    EXPECT_EQ(Game::GameDataManager::Instance()->LocalData().Score().scores.size(), scoresBefore + 1);
    // Touch is ignored once the round is over.
    engine::Handle<Game::ItemBase> held(Held());
    DropAt(1.0f);
    EXPECT_EQ(Held(), held.Get());
}

TEST_F(GamePlayTest, ReplayResetsTheScoreAndDrawsNewItems) {
    DropAt(0.0f);
    Seconds(1.0f);
    spawner->SpawnItem({0.05f, 0.0f, 0}, 0, {}, true);
    Seconds(2.5f);
    ASSERT_GT(data->Score(), 0);
    auto* item = Board().front();
    Cross(*item);
    Frames(3);
    ASSERT_TRUE(vars.isFinishGame->Value());

    Game::EventManager::TriggerEvent(Game::EventName::Replay);
    Seconds(0.7f);
    EXPECT_FALSE(vars.isFinishGame->Value());
    EXPECT_FALSE(vars.isActivePopUp->Value());
    EXPECT_EQ(data->Score(), 0);
    EXPECT_EQ(data->scoreText->text(), "0");
    EXPECT_TRUE(Board().empty());
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->transform().localPosition(), gm->spawnPosDefaut);
    EXPECT_EQ(vars.maxItem->Value(), 0);
    DropAt(1.0f);  // play goes on
    EXPECT_EQ(Board().size(), 1u);
}

TEST_F(GamePlayTest, RoundStatisticsGoOutAtReplay) {
    int starts = 0, finishes = 0;
    struct Listener : Kelbo::IGameEventListener<> {
        int* count;
        explicit Listener(int* c) : count(c) {}
        void OnEventRaised() override { ++*count; }
    } onStart(&starts), onFinish(&finishes);
    vars.roundStart->AddListener(&onStart);
    vars.roundFinish->AddListener(&onFinish);
    const int round = vars.round->Value();

    DropAt(0.0f);
    Seconds(1.0f);
    spawner->SpawnItem({0.05f, 0.0f, 0}, 0, {}, true);
    Seconds(3.0f);
    const int scored = data->Score();
    Cross(*Board().front());
    Frames(3);
    const int duration = vars.duration->Value();
    EXPECT_GE(duration, 4);
    EXPECT_EQ(finishes, 0);  // not at the end of the round

    Game::EventManager::TriggerEvent(Game::EventName::Replay);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(vars.score->Value(), scored);
    EXPECT_EQ(vars.duration->Value(), duration);
    EXPECT_EQ(vars.power->Value(), "");
    Seconds(0.7f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(vars.round->Value(), round + 1);
    EXPECT_EQ(vars.currentRound->Value(), round);
    EXPECT_EQ(vars.duration->Value(), 0);
    vars.roundStart->RemoveListener(&onStart);
    vars.roundFinish->RemoveListener(&onFinish);
}

}  // namespace
}  // namespace gameplay_test
