// Merging items on a real board: which pairs merge, once, into what, where, for how many points; the held
// item never merges; the danger line arms two seconds after release and counts only entering.
#include <gtest/gtest.h>

#include <cmath>

#include "game/items/ItemBase.h"
#include "item_fixture.h"
#include "physics/CircleCollider2D.h"
#include "physics/Physics2D.h"
#include "render/SpriteRenderer.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Game::ItemBase;
using items_test::ItemBoardTest;

// Each test drives the real board: items are placed through the spawner, frames run the physics,
// and the recorder subscribed to the merge notifications shows what the merge announced. The pool
// then shows what became of the objects themselves.
class ItemMergeTest : public ItemBoardTest {
protected:
    // Two items of `id` side by side on the floor, touching.
    void PlacePair(int id) {
        // The centres end up 1.96 radii apart, slightly less than the two radii at which circles
        // touch, so the pair overlaps by 0.04 r and makes contact without having to roll together.
        // Their height puts them on the floor already, so no fall delays or shifts the merge.
        const float r = Radius(id), y = kFloorTop + r;
        Place(id, {-r * 0.98f, y});
        Place(id, {r * 0.98f, y});
    }
};

TEST_F(ItemMergeTest, TwoEqualItemsMergeOnceIntoTheNextIdAtTheirMidpoint) {
    for (int id : {0, 4, 9}) {
        SCOPED_TRACE(id);
        // The three ids share one board, so the recorder must forget the previous round or the
        // size checks below would add up across rounds.
        recorder->created.clear();
        recorder->points.clear();
        recorder->made.clear();
        // Destruction is carried out by the next frame, so one frame runs before the new pair is
        // placed. Otherwise the merged item left by the previous id could still touch the pair or
        // be counted in the pool.
        spawner->DestroyItems();
        Frames(1);
        PlacePair(id);
        Frames(2);
        ASSERT_EQ(recorder->created.size(), 1u);
        EXPECT_EQ(recorder->created[0].id, id + 1);
        EXPECT_NEAR(recorder->created[0].position.x, 0, 1e-3f) << "midpoint of a symmetric pair";
        EXPECT_NEAR(recorder->created[0].position.y, kFloorTop + Radius(id), 0.05f);
        // Comparing with a one-element vector checks two things: the score was announced once for
        // the pair, not once per item, and it is the score of the old id, not of the new one.
        EXPECT_EQ(recorder->points, std::vector<int>{Score(id)});

        // Waiting just past the fade gives the old pair time to be destroyed, and gives a second
        // merge time to show up if the fading items could still trigger one.
        Seconds(ItemBase::kMergeFade + 0.05f);
        EXPECT_EQ(recorder->created.size(), 1u) << "the fading pair never merges again";
        auto live = LiveItems();
        ASSERT_EQ(live.size(), 1u);
        EXPECT_EQ(live[0]->Id(), id + 1);
        // The child count also includes objects waiting to be destroyed, which LiveItems leaves
        // out, so a count of 1 proves that the old pair is really gone.
        EXPECT_EQ(pool->childCount(), 1) << "both old items are destroyed";
    }
}

TEST_F(ItemMergeTest, MergingPairGoesStaticWithoutCollidersAndFades) {
    PlacePair(2);
    Frames(2);
    ASSERT_EQ(recorder->created.size(), 1u);
    // The pair was placed first, so it holds the first two places in the pool, with the merged
    // item of id 3 after it. The id assertion guards that assumption.
    for (int i = 0; i < 2; ++i) {
        auto* old = pool->GetChild(i)->gameObject().GetComponent<ItemBase>();
        ASSERT_EQ(old->Id(), 2);
        EXPECT_FALSE(old->canSpawn());
        EXPECT_EQ(old->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Static);
        EXPECT_FALSE(old->circleCollider->enabled());
        EXPECT_EQ(old->spriteRenderer->sharedMaterial(), old->ShaderFade());
        EXPECT_LT(old->spriteRenderer->color().a, 1.0f);
    }
}

// The spacing of 1.96 r makes the middle item overlap both neighbours, so it has two possible
// partners in the same step. It may be used up by only one of them: three items of id 1 must
// become one of id 1 and one of id 2.
TEST_F(ItemMergeTest, ThreeEqualItemsTouchingInOneStepMergeOnePair) {
    const float r = Radius(1), y = kFloorTop + r;
    Place(1, {-r * 1.96f, y});
    Place(1, {0, y});
    Place(1, {r * 1.96f, y});
    Frames(2);
    ASSERT_EQ(recorder->created.size(), 1u);
    EXPECT_EQ(recorder->created[0].id, 2);
    Seconds(0.3f);
    int ones = 0, twos = 0;
    // The conditional yields the counter itself, so the addition goes to whichever one was chosen.
    // Anything that is not id 1 counts as a two.
    for (ItemBase* item : LiveItems()) (item->Id() == 1 ? ones : twos) += 1;
    EXPECT_EQ(ones, 1) << "the third item stays";
    EXPECT_EQ(twos, 1);
}

TEST_F(ItemMergeTest, TwoLargestItemsScoreDoubleAndCreateNothing) {
    PlacePair(ItemBase::kMaxId);
    Frames(2);
    EXPECT_TRUE(recorder->created.empty());
    // The largest id has no successor, so the pair pays twice its score in a single notification
    // and no creation is announced. The pool therefore ends empty below.
    EXPECT_EQ(recorder->points, std::vector<int>{2 * Score(ItemBase::kMaxId)});
    Seconds(0.3f);
    EXPECT_EQ(pool->childCount(), 0);
}

TEST_F(ItemMergeTest, DifferentIdsDoNotMerge) {
    const float y = kFloorTop + Radius(3);
    // Each item takes its height from its own radius, so both start resting on the floor whatever
    // their sizes. The full second afterwards gives a wrong merge plenty of time to appear.
    Place(3, {-Radius(3) * 0.98f, y});
    Place(2, {Radius(2) * 0.98f, kFloorTop + Radius(2)});
    Seconds(1);
    EXPECT_TRUE(recorder->created.empty());
    EXPECT_TRUE(recorder->points.empty());
    EXPECT_EQ(LiveItems().size(), 2u);
}

TEST_F(ItemMergeTest, AMergeWithNoSubscriberStillRemovesThePair) {
    // Creating the merged item is the subscriber's job, so with the recorder unsubscribed nothing
    // replaces the pair. The empty pool shows that the items remove themselves without waiting for
    // an answer.
    Game::MergeNotifications::OnMergeItem.Clear();
    Game::MergeNotifications::OnUpdateScore.Clear();
    PlacePair(0);
    Seconds(0.3f);
    EXPECT_EQ(pool->childCount(), 0);
    EXPECT_TRUE(recorder->created.empty());
}

TEST_F(ItemMergeTest, TheHeldItemNeverMerges) {
    // The held item (its collider forced on so that contacts happen) with an equal item dropped onto it.
    ItemBase* held = spawner->SpawnItem({0, 0, 0});
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(held->Id(), 0);
    // A held item normally has its collider off, which alone would prevent contacts. Turning it on
    // means that only the item's own refusal to merge is left to be tested.
    held->SetupItemPhysics(engine::RigidbodyType2D::Static, true);
    // The vertical distance leaves a gap of about 0.2 between the circles, so the second item
    // falls onto the held one and makes contact on the way. It may merge from the start, so the
    // refusal has to come from the held side.
    Place(0, {0.1f, 2 * Radius(0) + 0.2f});
    Seconds(1);
    EXPECT_TRUE(recorder->created.empty());
    EXPECT_EQ(LiveItems().size(), 2u);
}

TEST_F(ItemMergeTest, TheHeldItemIsStaticWithoutColliderWithItsGuideShown) {
    ItemBase* held = spawner->SpawnItem({1, 5.25f, 0});
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(spawner->TempItem(), held);
    EXPECT_EQ(held->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(held->transform().localPosition(), (Vector3{1, 5.25f, 0}));
    EXPECT_FALSE(held->canSpawn());
    EXPECT_EQ(held->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Static);
    EXPECT_FALSE(held->circleCollider->enabled());
    ASSERT_NE(held->guide(), nullptr);
    EXPECT_TRUE(held->guide()->activeSelf());
    Seconds(1);
    EXPECT_EQ(held->transform().localPosition(), (Vector3{1, 5.25f, 0})) << "it does not fall";

    // Release reverses the held state in one call: the item may merge, its guide is hidden, its
    // body becomes dynamic and its collider is switched on. These are checked before any frame
    // runs.
    held->OnDrop();
    EXPECT_TRUE(held->canSpawn());
    EXPECT_FALSE(held->guide()->activeSelf());
    EXPECT_EQ(held->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_TRUE(held->circleCollider->enabled());
    Seconds(0.5f);
    EXPECT_LT(held->transform().position().y, 5.0f) << "it falls once dropped";
}

TEST_F(ItemMergeTest, TheNewItemsPullSeesTheOldItemsStillInPlace) {
    // In open space, the only colliders near the new item are the two it replaces.
    engine::Physics2D::settings().gravity = {0, 0};
    // Without gravity the pair hangs at equal distances left and right of the origin, where the
    // new item appears. Equal strength over equal distance gives opposite impulses that cancel,
    // whereas a pull from only one of them would set it drifting.
    Place(0, {-Radius(0) * 0.98f, 0});
    Place(0, {Radius(0) * 0.98f, 0});
    Frames(2);
    ASSERT_EQ(recorder->made.size(), 1u);
    ASSERT_NE(recorder->made[0], nullptr);
    EXPECT_FLOAT_EQ(recorder->made[0]->tensionForce(), Game::SpawnItemController::kMergeTension);
    // Pulled equally both ways, it stays where it was made.
    Frames(3);
    EXPECT_LT(recorder->made[0]->GetComponent<engine::Rigidbody2D>()->velocity().magnitude(), 1e-3f);
}

// Surface tension: the impulse towards each collider within reach, by strength over distance.
TEST_F(ItemMergeTest, SurfaceTensionPullsTowardsNeighboursOnly) {
    engine::Physics2D::settings().gravity = {0, 0};
    struct Case {
        const char* what;
        Vector2 neighbour;
        bool enemy;  // the neighbour is tagged "Enemy"
        Vector2 impulse;
    };
    const float reach = Radius(2) / 0.7f + 0.2f;  // local radius + 0.2
    // The impulse is the strength divided by the distance between centres: 20 at distance 1 gives
    // 20, and at 0.8 it gives 25 downwards. In the last case the neighbour's radius of 0.5 brings
    // its edge back to 0.1 beyond the reach, so it must not count.
    const Case cases[] = {
        {"right", {1.0f, 0}, false, {20.0f / 1.0f, 0}},
        {"below", {0, -0.8f}, false, {0, -20.0f / 0.8f}},
        {"enemy", {1.0f, 0}, true, {0, 0}},
        {"out of reach", {reach + 0.6f, 0}, false, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spawner->DestroyItems();
        Frames(1);
        auto* other = engine::GameObject::Create("Neighbour");
        // The shift of 20 puts both objects well outside the walls, so the neighbour is the only
        // thing that can pull on the item.
        other->transform().SetPosition(Vector3(c.neighbour) + Vector3{20, 0, 0});
        if (c.enemy) other->SetTag(ItemBase::EnemyTag);
        auto* shape = other->AddComponent<engine::CircleCollider2D>();
        shape->SetRadius(0.5f);
        // As a trigger the neighbour is still found by the pull but never pushes the item away, so
        // the measured velocity comes from the impulse alone.
        shape->SetIsTrigger(true);
        ItemBase* item = Place(2, {20, 0});
        const float mass = item->GetComponent<engine::Rigidbody2D>()->mass();
        item->ApplySurfaceTension(20);
        Frames(1);
        const Vector2 v = item->GetComponent<engine::Rigidbody2D>()->velocity();
        // An impulse changes velocity by impulse over mass, and the item starts at rest because a
        // restored item gets no impulse of its own.
        EXPECT_NEAR(v.x, c.impulse.x / mass, 1e-3f);
        EXPECT_NEAR(v.y, c.impulse.y / mass, 1e-3f);
        // The neighbour is not in the pool, so DestroyItems would leave it behind to pull on the
        // next case's item.
        engine::Object::Destroy(other);
    }
}

// The danger line, a trigger tagged "Finish" at kDangerY.
class DangerLineTest : public ItemBoardTest {
protected:
    // A shelf on which an item of `id` rests across the danger line.
    void ShelfAcrossTheLine(int id) { Wall({0, kDangerY - Radius(id) - 0.5f}, {9.8f, 1}); }
};

TEST_F(DangerLineTest, ArmsTwoSecondsAfterRelease) {
    ItemBase* held = spawner->SpawnItem({0, 5.25f, 0});
    // Holding the item for half a second tells the two possible starting points apart. Counted
    // from the spawn, 2.4 seconds would have passed at the first check and the item would already
    // be armed.
    Seconds(0.5f);
    held->OnDrop();
    Seconds(1.9f);
    EXPECT_FALSE(held->isCheckFinish());
    Seconds(0.2f);
    EXPECT_TRUE(held->isCheckFinish());
    EXPECT_EQ(finish->count, 0) << "falling through the line early does not end the round";
}

TEST_F(DangerLineTest, OnlyEnteringCounts) {
    // The shelf's top lies one radius below the line, so the resting item's centre is level with
    // it and the two stay in contact while the item arms.
    ShelfAcrossTheLine(0);
    ItemBase* held = spawner->SpawnItem({0, 5.25f, 0});
    Frames(1);
    held->OnDrop();
    Seconds(3);
    ASSERT_TRUE(held->isCheckFinish());
    EXPECT_EQ(finish->count, 0) << "resting inside the line when armed";

    // Lifted out of the line, it falls back in.
    held->transform().SetPosition({0, 6.5f, 0});
    Seconds(1);
    EXPECT_EQ(finish->count, 1);
    // Firing disarms the item, so the second lift and fall below enter the line again without
    // raising the event.
    EXPECT_FALSE(held->isCheckFinish()) << "it ends the round once";
    held->transform().SetPosition({0, 6.5f, 0});
    Seconds(1);
    EXPECT_EQ(finish->count, 1);
}

TEST_F(DangerLineTest, MergedAndRestoredItemsArmTwoSecondsAfterCreation) {
    struct Case {
        bool restored;
        bool over;  // the round is already over
        int finishes;
    };
    // The second case takes the same spawn path as a merge. In the third the item is still armed,
    // as the assertion below requires, so its zero comes from the finished round and not from a
    // missing timer.
    const Case cases[] = {{true, false, 1}, {false, false, 1}, {true, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "restored " << c.restored << " over " << c.over);
        finish->count = 0;
        isFinishGame->Value(c.over);
        spawner->DestroyItems();
        Frames(1);
        ItemBase* item = spawner->SpawnItem({0, 7, 0}, 0, {}, c.restored);
        engine::Rigidbody2D* body = item->GetComponent<engine::Rigidbody2D>();
        // Without gravity the item waits at height 7, above the line, until it is armed. Falling
        // earlier, it would pass the line while entering does not count yet.
        body->SetGravityScale(0);
        Seconds(2.1f);
        ASSERT_TRUE(item->isCheckFinish());
        body->SetGravityScale(1);
        body->SetVelocity({0, -1});  // wakes it
        Seconds(1.5f);
        EXPECT_EQ(finish->count, c.finishes);
    }
}

}  // namespace
