// Collision messages: who gets them, what they say, and what handlers may do inside them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "physics/PolygonCollider2D.h"
#include "physics_fixture.h"

using namespace engine;
using physics_test::MessageLog;
using physics_test::PhysicsTest;

namespace {

// The tests here set objects rolling or falling, step the engine with Seconds or Frames, and then
// compare the recorded messages with what should have been delivered. Most receivers are
// MessageLog components, whose onEnter hook lets a test change, destroy or create objects while a
// collision is being reported; some tests use small components of their own. Gravity is a shared
// setting, so the fixture turns it off after the base set-up, and a test that needs falling must
// turn it on again. Handlers must be attached before the engine is stepped, since contacts are
// found and reported during the steps.
class Contacts : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Physics2D::settings().gravity = {0, 0};
    }
    // Two balls rolling at each other along y = 0.
    void Approach(GameObject*& left, GameObject*& right, float speed = 2) {
        // Both balls have radius 0.5, so their surfaces start 3 apart. At the default speed they
        // close at 4 units per second and touch after about 0.75 seconds, which is why callers can
        // look for the contact after 1.2 or 2 seconds.
        left = Ball("Left", {-2, 0});
        right = Ball("Right", {2, 0});
        Body(left).SetVelocity({speed, 0});
        Body(right).SetVelocity({-speed, 0});
    }
};

TEST_F(Contacts, TwoCirclesMeetingTellEachObjectOnce) {
    GameObject *left, *right;
    Approach(left, right);
    auto* leftLog = left->AddComponent<MessageLog>();
    auto* rightLog = right->AddComponent<MessageLog>();

    Seconds(2);

    EXPECT_EQ(leftLog->Count("enter Right"), 1);
    EXPECT_EQ(rightLog->Count("enter Left"), 1);
    EXPECT_EQ(leftLog->Count("enter Left"), 0);
    // MessageLog copies a collision only on enter, so exactly one entry is expected, and the
    // assertion guards the indexing below.
    ASSERT_EQ(leftLog->collisions.size(), 1u);
    const Collision2D& c = leftLog->collisions[0];
    // Fields are seen from the receiver: collider, rigidbody and transform belong to the object
    // that was met, while the "other" fields are the receiver's own.
    EXPECT_EQ(c.collider, right->GetComponent<Collider2D>());
    EXPECT_EQ(c.otherCollider, left->GetComponent<Collider2D>());
    EXPECT_EQ(c.rigidbody, &Body(right));
    EXPECT_EQ(c.otherRigidbody, &Body(left));
    EXPECT_EQ(c.transform, &right->transform());
    ASSERT_EQ(c.contactCount, 1);
    ASSERT_EQ(c.contacts.size(), 1u);
    EXPECT_NEAR(c.contacts[0].normal.x, -1.0f, 1e-4f) << "from the other collider towards the receiver";
    EXPECT_NEAR(c.contacts[0].point.y, 0.0f, 1e-4f);
    // Right moves at -2 and Left at 2, so Left reads -2 - 2 = -4. This is the speed before the
    // impact changed it, and Right reads the mirrored value.
    EXPECT_NEAR(c.relativeVelocity.x, -4.0f, 1e-3f) << "the other's velocity minus the receiver's";
    EXPECT_NEAR(rightLog->collisions[0].contacts[0].normal.x, 1.0f, 1e-4f);
    EXPECT_NEAR(rightLog->collisions[0].relativeVelocity.x, 4.0f, 1e-3f);
}

TEST_F(Contacts, PartingReportsExitOnce) {
    GameObject *left, *right;
    Approach(left, right);
    auto* leftLog = left->AddComponent<MessageLog>();
    Seconds(1.2f);  // met
    ASSERT_EQ(leftLog->Count("enter Right"), 1);
    // Outward velocities are set explicitly, so the shapes part whatever motion the impact left
    // behind.
    Body(left).SetVelocity({-3, 0});
    Body(right).SetVelocity({3, 0});
    Seconds(1);
    // Comparing the whole list also checks the order and rules out repeated messages, which
    // separate counts would not show.
    EXPECT_EQ(leftLog->lines, (std::vector<std::string>{"enter Right", "exit Right"}));
}

TEST_F(Contacts, ChildColliderTellsItsObjectAndTheBodyObject) {
    // The body sits on the parent; its shape is a circle on a child (as an item's tagged second collider).
    auto* item = GameObject::Create("Item");
    item->transform().SetPosition({-2, 0, 0});
    item->AddComponent<Rigidbody2D>()->SetVelocity({3, 0});
    auto* marker = GameObject::Create("Marker", &item->transform());
    marker->SetTag("Enemy");
    marker->AddComponent<CircleCollider2D>();
    auto* itemLog = item->AddComponent<MessageLog>();
    auto* markerLog = marker->AddComponent<MessageLog>();
    auto* wall = GameObject::Create("Wall");  // static: no body
    wall->transform().SetPosition({1, 0, 0});
    // The wall spans x from 0.5 to 1.5. Without it the item would travel 4.5 units in 1.5 seconds
    // and end near x = 2.5, so the last check can only hold if the child's collider stops the
    // parent's body.
    wall->AddComponent<BoxCollider2D>()->SetSize({1, 10});
    auto* wallLog = wall->AddComponent<MessageLog>();

    Seconds(1.5f);

    EXPECT_EQ(itemLog->Count("enter Wall"), 1);
    EXPECT_EQ(markerLog->Count("enter Wall"), 1);
    ASSERT_EQ(wallLog->Count("enter Item"), 1) << "names the body's object, not the collider's";
    const Collision2D& c = wallLog->collisions[0];
    // The message names the body's object, but collider still points at the shape that was
    // touched, so a handler can read the tag of the child.
    EXPECT_EQ(c.collider, marker->GetComponent<Collider2D>());
    EXPECT_EQ(c.collider->tag(), "Enemy");
    EXPECT_EQ(c.rigidbody, item->GetComponent<Rigidbody2D>());
    EXPECT_EQ(c.otherRigidbody, nullptr) << "the wall is a static collider";
    EXPECT_EQ(marker->GetComponent<Collider2D>()->attachedRigidbody(), item->GetComponent<Rigidbody2D>());
    EXPECT_LT(At(item).x, 0.5f) << "the child's shape stopped the parent's body";
}

TEST_F(Contacts, OnlyEnabledComponentsOfActiveObjectsHear) {
    GameObject *left, *right;
    Approach(left, right);
    auto* heard = left->AddComponent<MessageLog>();
    auto* muted = left->AddComponent<MessageLog>();
    // Both logs sit on the same object and differ only in this flag, so the missing lines can only
    // come from it.
    muted->SetEnabled(false);
    Seconds(2);
    EXPECT_EQ(heard->Count("enter Right"), 1);
    EXPECT_TRUE(muted->lines.empty());
}

TEST_F(Contacts, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    GameObject *left, *right;
    Approach(left, right);
    auto* thrower = left->AddComponent<MessageLog>();
    thrower->onEnter = [](const Collision2D&) { throw std::runtime_error("boom"); };
    auto* after = left->AddComponent<MessageLog>();
    auto* rightLog = right->AddComponent<MessageLog>();
    Seconds(2);
    // The exception must not escape from the step. It becomes an error naming the message and the
    // receiver, and delivery goes on to the same object's other component and to the other ball.
    EXPECT_TRUE(log->Contains("OnCollisionEnter2D of Left threw: boom", LogLevel::Error));
    EXPECT_EQ(after->Count("enter Right"), 1);
    EXPECT_EQ(rightLog->Count("enter Left"), 1);
}

// A handler that freezes both sides and takes their shapes away, as a merge does.
TEST_F(Contacts, HandlerChangesReachTheWorldAfterTheStep) {
    GameObject *left, *right;
    Approach(left, right);
    auto* leftLog = left->AddComponent<MessageLog>();
    auto* rightLog = right->AddComponent<MessageLog>();
    std::vector<Collider2D*> seenInside;
    // Starts as Dynamic so that the later check for Static passes only if the handler really ran
    // and read the new type.
    RigidbodyType2D typeInside = RigidbodyType2D::Dynamic;
    leftLog->onEnter = [&](const Collision2D& c) {
        for (Rigidbody2D* rb : {c.otherRigidbody, c.rigidbody}) rb->SetBodyType(RigidbodyType2D::Static);
        c.collider->SetEnabled(false);
        c.otherCollider->SetEnabled(false);
        typeInside = c.rigidbody->bodyType();
        // Both colliders were disabled just above, yet this query must still find them: the
        // component settings change at once, while the physics world keeps its shapes until the
        // step is over.
        seenInside = Physics2D::OverlapCircleAll({0, 0}, 2);
    };

    Seconds(2);

    EXPECT_EQ(typeInside, RigidbodyType2D::Static) << "settings read back at once";
    EXPECT_EQ(seenInside.size(), 2u) << "queries inside the handler see the world as the step left it";
    EXPECT_EQ(rightLog->Count("enter Left"), 1) << "the other side still hears about the same contact";
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 2).empty()) << "shapes gone after the step";
    // Positions are taken once the bodies are static; 30 more frames must leave them exactly
    // equal, not merely close.
    const Vector2 l = At(left), r = At(right);
    Frames(30);
    EXPECT_EQ(At(left), l);
    EXPECT_EQ(At(right), r);
    EXPECT_EQ(Body(left).velocity(), Vector2{});
    EXPECT_EQ(leftLog->Count("exit Right"), 1) << "taking a shape away ends its contacts";

    // Bringing both back: dynamic with colliders again, as a tool's end does.
    for (GameObject* go : {left, right}) {
        Body(go).SetBodyType(RigidbodyType2D::Dynamic);
        go->GetComponent<Collider2D>()->SetEnabled(true);
    }
    // No frame runs between enabling the colliders and this query, so outside a step such changes
    // must reach the world immediately.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 2).size(), 2u);
}

TEST_F(Contacts, LaterHandlersSeeFlagsSetByEarlierOnes) {
    // One ball touching two others in the same step: only the first reported pair "merges".
    struct Merger : Component {
        bool canMerge = true;
        int merges = 0;
        void OnCollisionEnter2D(const Collision2D& c) override {
            auto* other = c.gameObject->GetComponent<Merger>();
            // Both flags are needed. If Middle and A are reported first, Middle clears both and
            // counts one merge; A then sees its own flag down, and so does Middle when B's turn
            // comes, leaving B free.
            if (!canMerge || !other || !other->canMerge) return;
            canMerge = other->canMerge = false;
            ++merges;
        }
    };
    GameObject* middle = Ball("Middle", {0, 0});
    // The radii add up to 1, so at distance 0.99 each outer ball already overlaps Middle in the
    // first step, while A and B are 1.98 apart and do not touch each other.
    GameObject* a = Ball("A", {0.99f, 0});
    GameObject* b = Ball("B", {-0.99f, 0});
    Merger* m[3] = {middle->AddComponent<Merger>(), a->AddComponent<Merger>(), b->AddComponent<Merger>()};

    Frames(1);

    EXPECT_EQ(m[0]->merges + m[1]->merges + m[2]->merges, 1);
    EXPECT_FALSE(m[0]->canMerge);
    EXPECT_NE(m[1]->canMerge, m[2]->canMerge) << "exactly one of the outer balls is left";
}

TEST_F(Contacts, DestroyingInsideAHandlerIsSafe) {
    // Each side destroys the other at once: whichever is told first wins, the other never hears.
    GameObject *left, *right;
    Approach(left, right);
    // Counted outside the logs, because a log is destroyed together with its object.
    int heard = 0;
    for (GameObject* go : {left, right})
        go->AddComponent<MessageLog>()->onEnter = [&](const Collision2D& c) {
            ++heard;
            Object::DestroyImmediate(c.gameObject);
        };
    // Handles can be asked whether their object still exists; the raw pointers cannot, and one of
    // them will dangle after the run.
    Handle<GameObject> handles[2] = {left, right};

    Seconds(2);

    EXPECT_EQ(heard, 1);
    ASSERT_NE(IsAlive(handles[0]), IsAlive(handles[1]));
    GameObject* survivor = IsAlive(handles[0]) ? handles[0].Get() : handles[1].Get();
    auto* survivorLog = survivor->GetComponent<MessageLog>();
    EXPECT_EQ(survivorLog->lines.size(), 1u) << "no exit about a destroyed object";
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 5).size(), 1u);
    // Sends the survivor through the place of the collision: from -3 at speed 3 it should reach
    // about 3 after 2 seconds. A leftover body would hold it back or add a second line to its log.
    survivor->transform().SetPosition({-3, 0, 0});
    Body(survivor).SetVelocity({3, 0});
    Seconds(2);
    EXPECT_GT(At(survivor).x, 2.0f) << "nothing left in the way";
    EXPECT_EQ(survivorLog->lines.size(), 1u);
}

TEST_F(Contacts, LaterEventsAboutADestroyedObjectAreDropped) {
    // Three balls in contact at once; the first handler to run on Middle destroys both neighbours, so
    // the second event (about the other neighbour) names a destroyed object.
    GameObject* middle = Ball("Middle", {0, 0});
    GameObject* a = Ball("A", {0.99f, 0});
    GameObject* b = Ball("B", {-0.99f, 0});
    std::vector<std::string> heard;
    struct Killer : Component {
        std::vector<std::string>* heard = nullptr;
        std::vector<GameObject*> victims;
        void OnCollisionEnter2D(const Collision2D& c) override {
            // The name is recorded before the destruction below, since the object named by the
            // collision may itself be one of the victims.
            heard->push_back(gameObject().name() + "<" + c.gameObject->name());
            for (GameObject* v : victims) Object::DestroyImmediate(v);
            // Cleared so that a further call would not destroy the same objects through dangling
            // pointers.
            victims.clear();
        }
    };
    auto* killer = middle->AddComponent<Killer>();
    killer->heard = &heard;
    killer->victims = {a, b};
    for (GameObject* go : {a, b}) go->AddComponent<Killer>()->heard = &heard;

    Frames(3);

    int middleHeard = 0;
    // Searching backwards from position 0 can match only at the start, so this counts lines where
    // Middle was the receiver; "A<Middle" does not count.
    for (const auto& line : heard) middleHeard += line.rfind("Middle<", 0) == 0;
    EXPECT_EQ(middleHeard, 1);
    EXPECT_LE(heard.size(), 2u) << "at most the first neighbour heard, before Middle did";
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 5).size(), 1u);
}

TEST_F(Contacts, DeferredDestroyStillDeliversThisStepThenNothing) {
    GameObject *left, *right;
    Approach(left, right);
    auto* leftLog = left->AddComponent<MessageLog>();
    auto* rightLog = right->AddComponent<MessageLog>();
    int rightHeard = 0;  // the log itself goes with its object
    rightLog->onEnter = [&](const Collision2D&) { ++rightHeard; };
    // Unlike DestroyImmediate, this leaves the object alive while the step's messages are
    // delivered, so Right still hears of the contact.
    leftLog->onEnter = [&](const Collision2D& c) { Object::Destroy(c.gameObject); };
    Seconds(2);
    EXPECT_EQ(rightHeard, 1) << "destruction takes effect at the end of the frame";
    EXPECT_EQ(leftLog->Count("exit Right"), 0);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 5).size(), 1u);
}

TEST_F(Contacts, CreatingAndPushingABodyInsideAHandler) {
    // As a merge does: make a new body in the handler and give it an impulse at once.
    GameObject *left, *right;
    Approach(left, right);
    auto* leftLog = left->AddComponent<MessageLog>();
    Handle<GameObject> made;
    leftLog->onEnter = [&](const Collision2D&) {
        // Makes sure that only one ball is created, even if the handler is called again.
        if (made) return;
        GameObject* go = Ball("Made", {0, 5});
        go->GetComponent<Rigidbody2D>()->AddForce({0, 3}, ForceMode2D::Impulse);
        made = go;
    };
    Seconds(2);
    ASSERT_TRUE(IsAlive(made));
    EXPECT_NEAR(Body(made.Get()).velocity().y, 3.0f, 1e-4f) << "the impulse waited for the body";
    // The contact comes after about 0.75 seconds, leaving over a second of upward flight at 3
    // units per second from y = 5, so the bound is a loose one.
    EXPECT_GT(At(made.Get()).y, 5.5f);
}

TEST_F(Contacts, ConcavePolygonTouchingThroughTwoPiecesIsOneContact) {
    Physics2D::settings().gravity = {0, -9.81f};
    // A V-shaped trough (several convex pieces); a ball dropped into its bottom touches two pieces.
    auto* trough = GameObject::Create("Trough");
    auto* poly = trough->AddComponent<PolygonCollider2D>();
    // The point (0, 0) is the notch that makes the outline concave; the slopes rise from it to
    // (2.5, 3) and (-2.5, 3).
    poly->SetPath(0, {{-3, 3}, {-3, -1}, {3, -1}, {3, 3}, {2.5f, 3}, {0, 0}, {-2.5f, 3}});
    GameObject* ball = Ball("Ball", {0, 4}, 0.5f);
    auto* ballLog = ball->AddComponent<MessageLog>();
    Seconds(4);
    // Touching the second piece must not add another enter, and changes between pieces must not
    // produce an exit.
    EXPECT_EQ(ballLog->lines, (std::vector<std::string>{"enter Trough"}));
    // A circle of radius 0.5 touching both slopes has its centre at about 0.5 * 3.905 / 2.5 =
    // 0.78, well inside these bounds.
    EXPECT_GT(At(ball).y, 0.5f) << "rests between the two slopes";
    EXPECT_LT(At(ball).y, 1.2f);
}

}  // namespace
