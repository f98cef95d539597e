// The layer matrix: pairs of layers set apart neither collide nor trigger, in the world and in Box2D's own
// filter bits, while queries still find their colliders; changes of the matrix or of a layer apply at the
// next step.
#include <gtest/gtest.h>

#include <random>

#include "core/Log.h"
#include "physics_fixture.h"

using namespace engine;
using physics_test::MessageLog;
using physics_test::PhysicsTest;

namespace {

// What Box2D's default filter decides for two fixtures carrying these bits.
bool Meet(LayerFilterBits a, LayerFilterBits b) {
    // Both directions have to agree, so one mask that lacks the other side's category is enough to
    // keep a pair apart.
    return (a.category & b.mask) != 0 && (b.category & a.mask) != 0;
}

void ExpectFiltersFollow(const LayerCollisionMatrix& m) {
    // The loops run one step past each end of the valid range, so layer numbers outside it must
    // also get filter bits that agree with Ignored.
    for (int a = -1; a <= LayerCollisionMatrix::kLayers; ++a)
        for (int b = -1; b <= LayerCollisionMatrix::kLayers; ++b)
            ASSERT_EQ(Meet(m.FilterOf(a), m.FilterOf(b)), !m.Ignored(a, b)) << "layers " << a << " and " << b;
}

TEST(LayerCollisionMatrix, FiltersAgreeWithTheMatrixForEveryPair) {
    ExpectFiltersFollow(LayerCollisionMatrix{});
    // The fixed seed makes every run try the same matrices, so a failure can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        LayerCollisionMatrix m;
        // Exceptions among a few layers spread over 0..31, self-pairs included.
        std::uniform_int_distribution<int> count(1, 30), layer(0, 31);
        // The result is not checked: many random pairs may involve more layers than the matrix can
        // hold. A refused pair must leave filters and matrix in agreement just as an accepted one
        // does.
        for (int n = count(random); n > 0; --n) m.Ignore(layer(random), layer(random));
        ExpectFiltersFollow(m);
    }
}

TEST(LayerCollisionMatrix, PairsAreSymmetricAndCanMeetAgain) {
    LayerCollisionMatrix m;
    EXPECT_TRUE(m.Ignore(9, 8));
    EXPECT_TRUE(m.Ignored(8, 9));
    EXPECT_TRUE(m.Ignored(9, 8));
    EXPECT_FALSE(m.Ignored(8, 8));
    EXPECT_TRUE(m.Ignore(8, 9, false));
    EXPECT_FALSE(m.Ignored(9, 8));
    // Equality requires that a lifted exception leaves no trace in the stored state.
    EXPECT_EQ(m, LayerCollisionMatrix{}) << "back to the default";
}

TEST(LayerCollisionMatrix, RefusesWhatItCannotHold) {
    LayerCollisionMatrix m;
    EXPECT_FALSE(m.Ignore(-1, 3));
    EXPECT_FALSE(m.Ignore(3, 32));
    // A layer paired with itself takes up room for one layer, so this loop fills the matrix
    // exactly to its limit.
    for (int layer = 0; layer < LayerCollisionMatrix::kMostSetApart; ++layer)
        ASSERT_TRUE(m.Ignore(layer, layer));
    const LayerCollisionMatrix before = m;
    EXPECT_FALSE(m.Ignore(20, 21)) << "two more layers than the filter bits can tell apart";
    EXPECT_EQ(m, before);
    // Room is used up by layers, not by pairs, so a new pair of layers already held is still
    // accepted in a full matrix.
    EXPECT_TRUE(m.Ignore(3, 14)) << "pairs among the layers already set apart still fit";
    ExpectFiltersFollow(m);
}

class Layers : public PhysicsTest {
protected:
    static constexpr int kGhost = 8, kWall = 9;
    void SetUp() override {
        PhysicsTest::SetUp();
        Floor(0);
        // Set after the base set-up, because a fresh engine starts with the default matrix. Ghosts
        // now pass through ghosts and walls but still meet the floor on the default layer.
        Physics2D::IgnoreLayerCollision(kGhost, kGhost);
        Physics2D::IgnoreLayerCollision(kGhost, kWall);
    }
    GameObject* On(int layer, GameObject* go) {
        go->SetLayer(layer);
        return go;
    }
};

TEST_F(Layers, PairsSetApartPassThroughWhileOthersStillCollide) {
    GameObject* lower = On(kGhost, Ball("Lower", {0, 0.5f}));
    GameObject* upper = On(kGhost, Ball("Upper", {0, 2.5f}));
    GameObject* other = Ball("Other", {3, 2.5f});  // on the default layer, dropped on a ghost
    On(kGhost, Ball("Under", {3, 0.5f}));
    auto* log = upper->AddComponent<MessageLog>();
    Seconds(2);
    EXPECT_NEAR(At(upper).y, 0.5f, 0.05f) << "fell through the ball below onto the floor";
    EXPECT_NEAR(At(lower).y, 0.5f, 0.05f);
    // The ghost's centre rests at 0.5 and the two radii add 1, giving 1.5.
    EXPECT_NEAR(At(other).y, 1.5f, 0.05f) << "rests on the ghost of another layer";
    EXPECT_EQ(log->lines, (std::vector<std::string>{"enter Floor"}));
}

TEST_F(Layers, TriggersSetApartStaySilentAndQueriesStillFindThem) {
    auto* wall = On(kWall, GameObject::Create("Wall"));
    wall->transform().SetPosition({0, 2, 0});
    auto* box = wall->AddComponent<BoxCollider2D>();
    box->SetSize({10, 1});
    box->SetIsTrigger(true);
    GameObject* ghost = On(kGhost, Ball("Ghost", {-2, 4}));
    GameObject* ball = Ball("Ball", {2, 4});
    auto* ghostLog = ghost->AddComponent<MessageLog>();
    auto* ballLog = ball->AddComponent<MessageLog>();
    Seconds(2);
    EXPECT_EQ(ghostLog->Count("trigger-enter Wall"), 0);
    EXPECT_EQ(ballLog->Count("trigger-enter Wall"), 1);
    EXPECT_EQ(Physics2D::OverlapPoint({-2, 0.5f}), ghost->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({4, 2}), box);
    // The circle reaches down to y = 0.4: low enough for the ghost resting at 0.5, but above the
    // floor's top at 0, and too far from the ball at x = 2.
    EXPECT_EQ(Physics2D::OverlapCircleAll({-2, 2}, 1.6f).size(), 2u) << "the ghost and the wall";
}

TEST_F(Layers, ALayerChangeTakesEffectAtTheNextStep) {
    GameObject* lower = Ball("Lower", {0, 0.5f});
    GameObject* upper = On(kGhost, Ball("Upper", {0, 1.5f}));
    auto* log = upper->AddComponent<MessageLog>();
    Seconds(1);
    ASSERT_NEAR(At(upper).y, 1.5f, 0.05f) << "a ghost rests on a default ball";
    ASSERT_EQ(log->Count("enter Lower"), 1);

    lower->SetLayer(kGhost);
    // A single frame must be enough to end the existing contact, although neither ball was moved
    // by the test.
    Frames(1);
    EXPECT_EQ(log->Count("exit Lower"), 1);
    Seconds(1);
    EXPECT_NEAR(At(upper).y, 0.5f, 0.05f) << "through it now";

    upper->SetLayer(0);  // inside the resting ball: they meet again and push apart
    Seconds(1);
    EXPECT_EQ(log->Count("enter Lower"), 2);
    // The direction of the push is not fixed, so both axes are added; the sum is never less than
    // the distance, which should be near 1.
    EXPECT_GT(std::abs(At(upper).x - At(lower).x) + std::abs(At(upper).y - At(lower).y), 0.9f);
}

TEST_F(Layers, LettingAPairMeetAgainFindsTheOverlapsAtRest) {
    GameObject* lower = On(kGhost, Ball("Lower", {0, 0.5f}));
    // The offset of 0.2 gives the later push a clear sideways direction, which centres at the same
    // point would not.
    GameObject* upper = On(kGhost, Ball("Upper", {0.2f, 0.5f}));
    auto* log = upper->AddComponent<MessageLog>();
    Seconds(3);
    // Sleeping matters here: the change of the matrix alone has to bring the overlap to light,
    // with no movement to trigger it.
    ASSERT_FALSE(Body(upper).IsAwake()) << "both at rest, one inside the other";
    Physics2D::IgnoreLayerCollision(kGhost, kGhost, false);
    Seconds(1);
    EXPECT_EQ(log->Count("enter Lower"), 1);
    EXPECT_GT(std::abs(At(upper).x - At(lower).x), 0.9f) << "pushed apart";
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kGhost, kGhost));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kWall, kGhost));
}

TEST_F(Layers, ARefusedPairIsLoggedAndTheMatrixResetsWithTheEngine) {
    Physics2D::IgnoreLayerCollision(3, 40);
    EXPECT_TRUE(log->Contains("IgnoreLayerCollision", LogLevel::Error));
    Engine::Shutdown();
    EngineOptions o;
    o.headless = true;
    o.saveDir = dataDir.string();
    Engine::Init(o);
    Physics2D::Install();
    // The engine was restarted without running this fixture's set-up again, so the ghost rule must
    // be gone.
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kGhost, kGhost));
}

}  // namespace
