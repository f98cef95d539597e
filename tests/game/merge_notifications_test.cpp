// The merge notifications outlive every game scene: a destroyed subscriber is never reached.
#include <gtest/gtest.h>

#include <vector>

#include "core/GameObject.h"
#include "core/Object.h"
#include "core/Scene.h"
#include "game/controllers/MergeNotifications.h"
#include "support/Fixture.h"

namespace {

using Game::MergeNotifications;

// Records what reaches it, so a test can compare ids and points with what was raised; both
// handlers append or add, which makes a notification delivered twice visible.
struct Receiver : engine::Component {
    std::vector<int> created;
    int points = 0;
    void OnChangeMergeItem(engine::Vector3 position, int id) {
        EXPECT_EQ(position, (engine::Vector3{1, 2, 0}));
        created.push_back(id);
    }
    void OnChangeUpdateScore(int gained) { points += gained; }
};

class MergeNotificationsTest : public testing_support::EngineTest {
protected:
    // Each call makes a fresh scene with a fresh receiver and appends two subscriptions. Nothing
    // here removes the old ones, so after the second call both lists have also been given the
    // first receiver's handlers.
    Receiver* Subscribe() {
        engine::SceneManager::CreateScene("Game");
        auto* r = engine::GameObject::Create("GameManager")->AddComponent<Receiver>();
        MergeNotifications::OnMergeItem += {r, &Receiver::OnChangeMergeItem};
        MergeNotifications::OnUpdateScore += {r, &Receiver::OnChangeUpdateScore};
        return r;
    }
};

TEST_F(MergeNotificationsTest, ReachTheLiveGameManagerOnly) {
    Receiver* first = Subscribe();
    MergeNotifications::OnMergeItem.Invoke({1, 2, 0}, 4);
    MergeNotifications::OnUpdateScore.Invoke(15);
    EXPECT_EQ(first->created, std::vector<int>{4});
    EXPECT_EQ(first->points, 15);

    // The scene is replaced; the old subscription stays but must not reach the destroyed manager.
    engine::Object::DestroyImmediate(&first->gameObject());
    // From here on first points to a destroyed component and must not be read; what remains to
    // check is that raising an event gets past its stale entry to the new receiver.
    Receiver* second = Subscribe();
    MergeNotifications::OnMergeItem.Invoke({1, 2, 0}, 7);
    MergeNotifications::OnUpdateScore.Invoke(30);
    EXPECT_EQ(second->created, std::vector<int>{7});
    EXPECT_EQ(second->points, 30);
}

}  // namespace
