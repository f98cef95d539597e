// End-to-end rounds in the real game scene: drops, aim, merges, the danger line, replay, statistics.
#include <gtest/gtest.h>

#include <limits>

#include <algorithm>

#include "game/controllers/MergeNotifications.h"
#include "game/datas/GameDataManager.h"
#include "game/eventmaster/EventManager.h"
#include "game/scenes/GamePlayScene.h"
#include "gameplay_fixture.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "physics/Rigidbody2D.h"
#include "render/SpriteRenderer.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "vibration/Control.h"

namespace gameplay_test {
namespace {

using engine::RigidbodyType2D;
using engine::Vector3;

// Reads the lid's state from its box collider, so the tests check what the physics sees: enabled
// means closed, disabled means open.
bool LidOn(Game::GameManager& gm) { return gm.topColider->GetComponent<engine::BoxCollider2D>()->enabled(); }

TEST_F(GamePlayTest, FreshSceneHoldsAnIdZeroItemAtTheDefaultSpot) {
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->Id(), 0);
    EXPECT_EQ(Held()->transform().localPosition(), gm->spawnPosDefaut);
    // A static body ignores gravity, which keeps the held item in place until a drop makes it
    // dynamic.
    EXPECT_EQ(Held()->GetComponent<engine::Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
    EXPECT_TRUE(Board().empty());
    EXPECT_EQ(data->scoreText->text(), "0");
}

TEST_F(GamePlayTest, DropFallsNextItemAppearsAtTheLastAimAndTheLidReturns) {
    // Taken before the drop, because Held() returns null right after it. The handle also lets
    // IsAlive tell whether the item still exists.
    engine::Handle<Game::ItemBase> dropped(Held());
    DropAt(2.0f);
    ASSERT_TRUE(IsAlive(dropped));
    EXPECT_NEAR(dropped->transform().position().x, 2.0f, 0.05f);
    EXPECT_EQ(dropped->GetComponent<engine::Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_EQ(Held(), nullptr);
    EXPECT_FALSE(LidOn(*gm));

    // 0.25 s lies just short of the 0.3 s delay, and the further 0.1 s brings the total to 0.35 s,
    // just past it.
    Seconds(0.25f);
    EXPECT_EQ(Held(), nullptr);  // not before 0.3 s
    Seconds(0.1f);
    ASSERT_NE(Held(), nullptr);
    EXPECT_NEAR(Held()->transform().localPosition().x, 2.0f, 1e-3f);
    EXPECT_LT(dropped->transform().position().y, Game::GameManager::kSpawnHeight - 0.4f);  // falling

    // The lid closes 3 s after the new item appears, about 3.3 s after the drop. The waits bracket
    // that moment: 0.25 + 0.1 + 2.9 = 3.25 s finds it open, another 0.2 s finds it closed.
    Seconds(2.9f);
    EXPECT_FALSE(LidOn(*gm));
    Seconds(0.2f);
    EXPECT_TRUE(LidOn(*gm));
}

TEST_F(GamePlayTest, AQuickSecondReleaseOnlySwitchesTheLidOff) {
    DropAt(-1.0f);
    // Counted after the first drop, so the dropped item is included and an unchanged size means
    // the second release added nothing.
    const size_t board = Board().size();
    // This press and release both fall inside the 0.3 s in which no item is held.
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
    // After 2 s the replacement is in hand. It must be captured here, since the drop on the next
    // line empties the hands.
    engine::Handle<Game::ItemBase> second(Held());
    DropAt(2.0f);
    Seconds(1.4f);  // the first drop's 3.3 s are over: its item is down, the second's may not be
    EXPECT_FALSE(LidOn(*gm));
    // Now 3.4 s have passed since the second drop, so its own 3.3 s are over as well.
    Seconds(2.0f);
    EXPECT_TRUE(LidOn(*gm));
    EXPECT_LT(second->transform().position().y, Game::Layout::kLidY);  // it fell past the lid
}

TEST_F(GamePlayTest, AimIsClampedInsideTheContainer) {
    // Both targets are meant to lie far outside the container, one for each wall. The check takes
    // the absolute x, so one limit serves both sides.
    for (float target : {30.0f, -30.0f}) {
        // Measured anew on each pass, because the release at the end of the loop puts another item
        // in hand, possibly of another size.
        const engine::Vector3 extents = Held()->spriteRenderer->bounds().extents;
        const float half = std::max(extents.x, extents.y);
        input.Press(ScreenAt(0));
        Frames(1);
        input.Move(ScreenAt(target));
        Frames(2);
        // The item's centre has to stop its larger half-extent short of the wall, so that its edge
        // and not its centre meets the wall.
        const float limit = Game::GameManager::kHalfWidth - half;
        EXPECT_NEAR(std::abs(Held()->transform().localPosition().x), limit, 1e-3f) << target;
        EXPECT_NEAR(gm->pibo->transform().localPosition().x, Held()->transform().localPosition().x, 1e-4f);
        input.Release(ScreenAt(target));
        // Longer than the 0.3 s delay, so that the next pass finds an item to measure. Held()
        // would still be null before that.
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
    // The exact award is not fixed here. If the prefab cannot be loaded, -1 makes the next check
    // fail instead of comparing a meaningless score.
    const int points = engine::Resources::Load<engine::Prefab>("Items/Item 0") ? data->Score() : -1;
    EXPECT_GT(points, 0);
    EXPECT_EQ(data->scoreText->text(), std::to_string(points));
    EXPECT_EQ(vars.maxItem->Value(), 1);
}

// Lifts an item whose danger check is armed into the danger line, as a rising stack would.
void Cross(Game::ItemBase& item) {
    // Only the height changes in effect: x is kept, so the item does not jump sideways into a
    // neighbour. The crossing is noticed in later frames, so callers step a few before checking.
    item.transform().SetPosition({item.transform().position().x, Game::Layout::kDangerY, 0});
}

TEST_F(GamePlayTest, TheDangerLineEndsTheRoundOnce) {
    // Different ids, placed 4 units apart, keep the two items from merging, so both are still
    // there to cross the line one after the other.
    auto* a = spawner->SpawnItem({-2, -5, 0}, 3, {}, true);
    auto* b = spawner->SpawnItem({2, -5, 0}, 4, {}, true);
    // The danger check is not armed at once after a spawn. Crossing before it is armed would not
    // test the end of the round, hence the assertion on the next line.
    Seconds(2.5f);
    ASSERT_TRUE(a->isCheckFinish());
    const size_t scoresBefore = Game::GameDataManager::Instance()->LocalData().Score().scores.size();
    Cross(*a);
    Frames(3);
    EXPECT_TRUE(vars.isFinishGame->Value());
    EXPECT_TRUE(Game::GameDataManager::Instance()->LocalData().ItemStatsData().GetItemPositionData().empty());
    // This item never crossed the line, so its static body shows that the end freezes the rest of
    // the board too.
    EXPECT_EQ(b->GetComponent<engine::Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
    // A second crossing after the end must not record another score: the list grows by one in
    // total, not by two.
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
    // Merges with the item dropped above to earn points. Without them the later check for a score
    // of 0 would prove nothing.
    spawner->SpawnItem({0.05f, 0.0f, 0}, 0, {}, true);
    Seconds(2.5f);
    ASSERT_GT(data->Score(), 0);
    auto* item = Board().front();
    Cross(*item);
    Frames(3);
    ASSERT_TRUE(vars.isFinishGame->Value());

    Game::EventManager::TriggerEvent(Game::EventName::Replay);
    // The replay does not finish within the event call, so the new round is examined only after
    // this wait.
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

TEST_F(GamePlayTest, TheRoundCounterStopsAtTheIntLimit) {
    // One more round would overflow the int. The counter has to stay at its maximum instead, and
    // the current round, which takes the number of the round just ended, shows the same value.
    vars.round->Value(std::numeric_limits<int>::max());
    Game::EventManager::TriggerEvent(Game::EventName::Replay);
    Seconds(0.7f);
    EXPECT_EQ(vars.round->Value(), std::numeric_limits<int>::max());
    EXPECT_EQ(vars.currentRound->Value(), std::numeric_limits<int>::max());
}

TEST_F(GamePlayTest, RoundStatisticsGoOutOnceWhenTheRoundEnds) {
    int starts = 0, finishes = 0;
    // Each listener counts into its own int through a pointer. Both live on this test's stack, so
    // they have to be removed from the events before the test returns.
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
    // Read before the crossing, so that the reported score can be compared with what the round had
    // really earned.
    const int scored = data->Score();
    Cross(*Board().front());
    Frames(3);
    const int duration = vars.duration->Value();
    // The waits alone add up to 1 + 3 = 4 s of play, and the frames around them can only add to
    // that.
    EXPECT_GE(duration, 4);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(vars.score->Value(), scored);
    EXPECT_EQ(vars.power->Value(), "");

    Game::EventManager::TriggerEvent(Game::EventName::Replay);
    EXPECT_EQ(finishes, 1) << "the replay of an ended round sends no second finish";
    Seconds(0.7f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(vars.round->Value(), round + 1);
    // The counter has moved on while the current round still names the one that ended: if it was 5
    // before, round is now 6 and currentRound 5.
    EXPECT_EQ(vars.currentRound->Value(), round);
    EXPECT_EQ(vars.duration->Value(), 0);

    // A replay of a round that has not ended (the settings' retry) closes it then.
    data->UpdateScore(25);
    Game::EventManager::TriggerEvent(Game::EventName::Replay);
    // Checked without stepping a frame, so the finish event has to be raised inside the replay
    // call itself, before the score is reset.
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(vars.score->Value(), 25);
    Seconds(0.7f);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(vars.round->Value(), round + 2);
    vars.roundStart->RemoveListener(&onStart);
    vars.roundFinish->RemoveListener(&onFinish);
}

class GamePlayEdgeTest : public GamePlayTest {
protected:
    // The pool's items that nothing has dropped yet: held ones.
    int HeldCount() const {
        // Counts through the whole pool, since a stray second held item would go unnoticed if only
        // Held() were asked. Items already being destroyed are left out even while they are still
        // children of the pool.
        int held = 0;
        engine::Transform* pool = spawner->ItemPool();
        for (int i = 0; i < pool->childCount(); ++i)
            if (auto* item = pool->GetChild(i)->gameObject().GetComponent<Game::ItemBase>();
                item && !item->canSpawn() && !item->isDestroying())
                ++held;
        return held;
    }
};

TEST_F(GamePlayEdgeTest, AReplayEndsADropInFlight) {
    DropAt(1.0f);
    Seconds(0.1f);  // the dropped item's replacement is still 0.2 s away
    Game::EventManager::TriggerEvent(Game::EventName::Replay);
    // Well past the 0.2 s the old drop had left, so an item spawned by it would show up as a
    // second held one.
    Seconds(1.0f);
    EXPECT_EQ(HeldCount(), 1) << "the old drop spawned nothing into the new round";
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->transform().localPosition(), gm->spawnPosDefaut);
    EXPECT_EQ(gm->itemSpawnPos(), gm->spawnPosDefaut)
        << "the next item would come where the last round aimed";
    // Only about 1.1 s have passed since the drop, far less than its 3.3 s, so it is the replay
    // that closes the lid.
    EXPECT_TRUE(LidOn(*gm));
    DropAt(-1.0f);  // and the new round drops as usual
    Seconds(0.4f);
    EXPECT_EQ(HeldCount(), 1);
}

TEST_F(GamePlayEdgeTest, AReleaseBeforeTheFirstItemLeavesTheLidOn) {
    // Runs a single frame after the restart, which is too early for the first item to be in hand.
    RestartApplication(/*firstSeconds=*/1.0f / 60.0f);
    ASSERT_EQ(Held(), nullptr);
    input.Press(ScreenAt(0));
    Frames(1);
    input.Release(ScreenAt(0));
    Frames(1);
    EXPECT_TRUE(LidOn(*gm));
    // Longer than a drop's full 3.3 s lid cycle, so a delayed reaction to the empty release would
    // also have had time to show.
    Seconds(4.0f);
    EXPECT_TRUE(LidOn(*gm));
    ASSERT_NE(Held(), nullptr);
}

TEST_F(GamePlayEdgeTest, ABiggerHeldItemIsClampedForItsOwnSize) {
    DropAt(30.0f);  // the id-0 item goes to the right wall
    // Whatever was drawn, the next held item is the largest that can be drawn.
    for (int id = 0; id < Game::SpawnItemController::kDrawnIds; ++id)
        spawner->itemFr[id] = spawner->itemFr[Game::SpawnItemController::kDrawnIds - 1];
    // The table was changed within the 0.3 s before the replacement appears, so that item is
    // already the largest one. It inherits an aim clamped for the smaller item and has to be
    // clamped again, or it would reach into the wall.
    Seconds(0.4f);
    ASSERT_NE(Held(), nullptr);
    const engine::Vector3 extents = Held()->spriteRenderer->bounds().extents;
    const float half = std::max(extents.x, extents.y);
    EXPECT_NEAR(Held()->transform().localPosition().x, Game::GameManager::kHalfWidth - half, 1e-3f);
    EXPECT_NEAR(gm->pibo->transform().localPosition().x, Held()->transform().localPosition().x, 1e-4f);
}

TEST_F(GamePlayEdgeTest, TheNextPreviewShowsNothingBeforeTheFirstDraw) {
    RestartApplication(/*firstSeconds=*/1.0f / 60.0f);
    EXPECT_FALSE(spawner->nextItemSp->enabled());
    Seconds(0.2f);
    EXPECT_TRUE(spawner->nextItemSp->enabled());
    // The preview's sprite is indexed by the id drawn next, not by the id of the item in hand.
    EXPECT_EQ(spawner->nextItemSp->sprite(), spawner->sprites[spawner->nextItemId()]);
}

TEST_F(GamePlayEdgeTest, NoPointsAreWonAfterTheEnd) {
    data->UpdateScore(40);
    FinishRound();
    ASSERT_TRUE(vars.isFinishGame->Value());
    // Two equal items still falling when the round ends, as a merge made in the finishing step would be.
    spawner->SpawnItem({2.0f, -2.0f, 0}, 1, {}, true);
    // Starts 2 units above its twin and almost in line with it, so the two can meet within the 2 s
    // that follow.
    spawner->SpawnItem({2.05f, 0.0f, 0}, 1, {}, true);
    Seconds(2.0f);
    EXPECT_EQ(data->Score(), 40);
    EXPECT_EQ(data->scoreText->text(), "40");
    const auto& scores = Game::GameDataManager::Instance()->LocalData().Score().scores;
    ASSERT_FALSE(scores.empty());
    // The recorded score has to stay at 40 too, not just the one on display.
    EXPECT_EQ(Game::GameDataManager::Instance()->LocalData().Score().GetHighestScore(), 40);
}

// What the game manager is told of merges, with the effects it played there.
class MergeWatcher : public engine::Component {
public:
    // Kept in order of arrival; the int is the id the merge produced, so two items of id 2 are
    // recorded as 3.
    std::vector<std::pair<engine::Vector3, int>> merges;
    void OnMerge(engine::Vector3 position, int id) { merges.push_back({position, id}); }
};

TEST_F(GamePlayEdgeTest, AMergePlaysTheMergedIdsEffectAtTheMergePoint) {
    auto* watcher = engine::GameObject::Create("watcher")->AddComponent<MergeWatcher>();
    Game::MergeNotifications::OnMergeItem.Add({watcher, &MergeWatcher::OnMerge});
    spawner->SpawnItem({-1.0f, -5.0f, 0}, 2, {}, true);
    spawner->SpawnItem({-0.95f, -3.0f, 0}, 2, {}, true);
    // Stops at the first merge, so the effect is looked up soon after it was created. The limit of
    // 120 frames keeps a missing merge from hanging the test.
    for (int frame = 0; frame < 120 && watcher->merges.empty(); ++frame) Frames(1);
    ASSERT_EQ(watcher->merges.size(), 1u);
    const auto [where, id] = watcher->merges[0];
    EXPECT_EQ(id, 3);
    engine::GameObject* effect = nullptr;
    // The effect is a clone without a parent, so it is found by name among the scene's roots.
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        if (root->name() == "Merge 3(Clone)") effect = root;
    ASSERT_NE(effect, nullptr) << "effect number id - 1 is the merge into id";
    EXPECT_NEAR(effect->transform().position().x, where.x, 1e-4f);
    EXPECT_NEAR(effect->transform().position().y, where.y, 1e-4f);
}

TEST_F(GamePlayEdgeTest, TheRoundEndVibratesOnlyWhenVibrationIsOn) {
    for (bool vibrate : {false, true}) {
        SCOPED_TRACE(vibrate);
        Game::GameDataManager::Instance()->LocalData().SettingData().IsVibrate = vibrate;
        // Clears the calls recorded so far, so that only this round's end is counted.
        sdk::vibration::Control::Reset();
        FinishRound();
        ASSERT_TRUE(vars.isFinishGame->Value());
        int long200 = 0;
        // The comparison adds 1 for a full match and 0 otherwise, so vibrations of another length
        // or strength do not disturb the count.
        for (const auto& call : sdk::vibration::Control::calls())
            long200 += call.name == "Vibrate" && call.milliseconds == 200 && call.amplitude == 4;
        EXPECT_EQ(long200, vibrate ? 1 : 0);
        // A round ends only once, so the second pass needs a new one.
        Game::EventManager::TriggerEvent(Game::EventName::Replay);
        Seconds(0.7f);
    }
}

}  // namespace
}  // namespace gameplay_test
