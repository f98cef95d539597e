// Trigger messages: once on entering, once on leaving, to both sides, with the other collider's tag.
#include <gtest/gtest.h>

#include "physics_fixture.h"

using namespace engine;
using physics_test::MessageLog;
using physics_test::PhysicsTest;

namespace {

class Triggers : public PhysicsTest {
protected:
    // A static trigger band across y in [bottom, bottom + 1], tagged like the game's danger line.
    GameObject* Line(float bottom) {
        auto* go = GameObject::Create("Line");
        go->SetTag("Finish");
        // The box is centred on its object, so the object goes half a unit above the band's lower
        // edge.
        go->transform().SetPosition({0, bottom + 0.5f, 0});
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({20, 1});
        box->SetIsTrigger(true);
        return go;
    }
};

TEST_F(Triggers, FallingThroughReportsEnterThenExitOnce) {
    GameObject* line = Line(2);
    auto* lineLog = line->AddComponent<MessageLog>();
    GameObject* ball = Ball("Ball", {0, 6});
    auto* ballLog = ball->AddComponent<MessageLog>();
    std::string tagSeen;
    // Stores the tag from the latest trigger message, so the test ends up with the one seen last.
    ballLog->onTrigger = [&](Collider2D& other) { tagSeen = other.tag(); };

    Seconds(1.5f);  // falls through the band and below it

    // With radius 0.5, a centre below 1 puts the whole ball under the band's lower edge at 2, so
    // the exit must have happened by now.
    ASSERT_LT(At(ball).y, 1.0f);
    // Comparing the complete logs rules out repeated messages as well as a wrong order.
    EXPECT_EQ(ballLog->lines, (std::vector<std::string>{"trigger-enter Line", "trigger-exit Line"}));
    EXPECT_EQ(lineLog->lines, (std::vector<std::string>{"trigger-enter Ball", "trigger-exit Ball"}));
    EXPECT_EQ(tagSeen, "Finish");
    EXPECT_TRUE(ballLog->collisions.empty()) << "a trigger does not collide";
}

TEST_F(Triggers, StayingInsideIsNotEnteringAgain) {
    Line(0);
    // Resting on this floor, the ball spans y 0.5 to 1.5 and so keeps overlapping the band, which
    // spans 0 to 1.
    Floor(0.5f);  // the ball rests inside the band
    GameObject* ball = Ball("Ball", {0, 3});
    auto* ballLog = ball->AddComponent<MessageLog>();

    Seconds(4);
    EXPECT_EQ(ballLog->Count("trigger-enter Line"), 1);
    EXPECT_EQ(ballLog->Count("trigger-exit Line"), 0);

    // Lifted out and dropped back: a second entry.
    ball->transform().SetPosition({0, 3, 0});
    // The ball's lower edge is now at 2.5. A tenth of a second is long enough to report the exit
    // but too short to fall the 1.5 units back to the band.
    Seconds(0.1f);
    EXPECT_EQ(ballLog->Count("trigger-exit Line"), 1);
    Seconds(3);
    EXPECT_EQ(ballLog->Count("trigger-enter Line"), 2);
}

TEST_F(Triggers, TriggerOnAChildReachesTheBodyObjectToo) {
    Physics2D::settings().gravity = {0, 0};
    auto* item = GameObject::Create("Item");
    item->transform().SetPosition({0, -3, 0});
    // At speed 4 the sensor first touches the post when its centre reaches y -1, half a second
    // into the run.
    item->AddComponent<Rigidbody2D>()->SetVelocity({0, 4});
    auto* sensor = GameObject::Create("Sensor", &item->transform());
    auto* circle = sensor->AddComponent<CircleCollider2D>();
    circle->SetIsTrigger(true);
    auto* itemLog = item->AddComponent<MessageLog>();
    auto* sensorLog = sensor->AddComponent<MessageLog>();
    auto* post = GameObject::Create("Post");
    post->AddComponent<BoxCollider2D>();
    auto* postLog = post->AddComponent<MessageLog>();

    Seconds(1);

    // The item has no collider itself. It gets the message because it holds the body that the
    // sensor's collider belongs to.
    EXPECT_EQ(itemLog->Count("trigger-enter Post"), 1);
    EXPECT_EQ(sensorLog->Count("trigger-enter Post"), 1);
    EXPECT_EQ(postLog->Count("trigger-enter Sensor"), 1) << "names the trigger collider's own object";
}

TEST_F(Triggers, DisablingATriggerWhileInsideReportsExitAndEnablingEntersAgain) {
    GameObject* line = Line(0);
    Floor(0.5f);
    GameObject* ball = Ball("Ball", {0, 2});
    auto* ballLog = ball->AddComponent<MessageLog>();
    Seconds(3);
    ASSERT_EQ(ballLog->Count("trigger-enter Line"), 1);

    line->SetActive(false);
    Frames(2);
    EXPECT_EQ(ballLog->Count("trigger-exit Line"), 1);
    // The point lies inside the band's area but above the floor and well to the side of the ball,
    // so the switched-off trigger is the one thing that could be found there.
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0.7f}), nullptr);

    line->SetActive(true);
    // The ball has not moved out, so the second entry comes purely from the trigger being back.
    Frames(2);
    EXPECT_EQ(ballLog->Count("trigger-enter Line"), 2);
}

TEST_F(Triggers, TurningIntoATriggerStopsPushing) {
    Floor(0);
    GameObject* ball = Ball("Ball", {0, 2});
    Seconds(2);
    ASSERT_NEAR(At(ball).y, 0.5f, 0.03f);
    // The ball has come to rest by now, so the change must also set it moving again.
    ball->GetComponent<Collider2D>()->SetIsTrigger(true);
    Seconds(1);
    EXPECT_LT(At(ball).y, -1.0f) << "falls through the floor";
}

}  // namespace
