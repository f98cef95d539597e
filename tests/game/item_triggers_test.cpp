// The items' "Enemy" triggers in the game scene: set apart from the items in the physics, yet found by the
// tools' point queries, and meeting the danger line and the container as before.
#include <algorithm>
#include <string>
#include <vector>

#include "game/scenes/ItemTemplates.h"
#include "gameplay_fixture.h"
#include "physics/BoxCollider2D.h"
#include "physics/Collider2D.h"
#include "physics/Collision2D.h"
#include "physics/Physics2D.h"

namespace {

using gameplay_test::GamePlayTest;

// Names the other side of every physics message its object gets.
class ContactLog : public engine::Component {
public:
    std::vector<std::string> collisions, triggers;
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        collisions.push_back(c.collider->name());
    }
    void OnTriggerEnter2D(engine::Collider2D& other) override { triggers.push_back(other.name()); }
    int Triggers(const std::string& name) const {
        int n = 0;
        for (const auto& t : triggers) n += t == name;
        return n;
    }
};

class ItemTriggers : public GamePlayTest {
protected:
    // Restored items (no impulse, no sound) of ids that do not merge.
    Game::ItemBase* Item(float x, float y, int id) { return spawner->SpawnItem({x, y, 0}, id, {}, true); }
};

TEST_F(ItemTriggers, ItemsTouchingEachOtherMeetOnlyThroughTheirCircles) {
    Game::ItemBase* left = Item(-1, -6, 1);
    Game::ItemBase* right = Item(-0.2f, -6, 2);
    Game::ItemBase* top = Item(-0.6f, -4.5f, 3);
    auto* log = left->gameObject().AddComponent<ContactLog>();
    auto* topLog = top->gameObject().AddComponent<ContactLog>();
    Seconds(3);

    EXPECT_NE(std::count(log->collisions.begin(), log->collisions.end(), right->name()), 0);
    EXPECT_NE(std::count(topLog->collisions.begin(), topLog->collisions.end(), left->name()) +
                  std::count(topLog->collisions.begin(), topLog->collisions.end(), right->name()),
              0)
        << "the top item rests on the other two";
    for (const ContactLog* l : {log, topLog}) {
        EXPECT_EQ(l->Triggers("Enemy"), 0) << "no trigger pairs between items";
        for (Game::ItemBase* item : {left, right, top}) EXPECT_EQ(l->Triggers(item->name()), 0);
    }
    EXPECT_EQ(log->Triggers("Floor"), 1) << "the item's own trigger still meets the container";
}

TEST_F(ItemTriggers, ThePointQueryOfTheToolsFindsTheItemsTrigger) {
    Game::ItemBase* item = Item(2, -6, 4);
    Item(0.5f, -6, 2);  // a neighbour whose trigger the filter keeps apart from this item
    Seconds(2);
    const engine::Vector2 centre = item->transform().position();

    engine::RaycastHit2D hit = engine::Physics2D::Raycast(centre, {0, 0});  // what the tools cast at a tap
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit.collider->CompareTag(Game::ItemBase::EnemyTag));
    EXPECT_EQ(hit.collider->gameObject().layer(), Game::ItemTemplates::EnemyLayer);
    EXPECT_EQ(hit.collider->transform().parent(), &item->transform());
    EXPECT_EQ(engine::Physics2D::OverlapPointAll(centre).size(), 2u) << "the trigger and the circle";
}

TEST_F(ItemTriggers, TheDangerLineMeetsTheItemsCircleAndTriggerAndEndsTheRound) {
    engine::GameObject* line = nullptr;
    for (auto* c : engine::FindObjectsOfType<engine::BoxCollider2D>())
        if (c->CompareTag(Game::ItemBase::FinishTag)) line = &c->gameObject();
    ASSERT_NE(line, nullptr);
    auto* lineLog = line->AddComponent<ContactLog>();
    Game::ItemBase* item = Item(-3, -5, 4);
    Seconds(2.5f);  // armed
    ASSERT_FALSE(finished());

    item->transform().SetPosition({-3, Game::Layout::kDangerY, 0});
    Frames(3);
    EXPECT_EQ(lineLog->Triggers(item->name()), 1) << "its circle";
    EXPECT_EQ(lineLog->Triggers("Enemy"), 1) << "its trigger";
    EXPECT_TRUE(finished());
}

}  // namespace
