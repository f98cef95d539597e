/*
 * Drives the input system with scripted and direct events and checks what a game polling it once
 * per frame would see. Events are queued first and take effect when the next frame runs, so the
 * tests queue, run frames through the fixture and then read Input. The cases follow touches
 * through their phases, the mouse that finger 0 stands for, keys, drags and cancellation. Down, up
 * and the Began and Ended phases each last a single frame, which makes the exact number of frames
 * run between checks matter.
 */
#include <gtest/gtest.h>

#include "core/Engine.h"
#include "core/Time.h"
#include "input/Input.h"
#include "input/InputSimulator.h"
#include "support/Fixture.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

class InputTest : public testing_support::EngineTest {
protected:
    // The base set-up goes first, since the input subsystem is added to the engine it prepares.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Engine::AddSubsystem(&Input::subsystem());
    }
    engine::InputSimulator sim;
};

TEST_F(InputTest, PressMoveReleaseGoThroughThePhases) {
    // Without a frame number the press shows in the next frame, the first row below. The move at
    // +2 and the release at +4 land in the second and fourth rows, which leaves row three
    // Stationary and row five without a touch.
    sim.Press({100, 200});
    sim.Move({150, 260}, 0, engine::Time::frameCount() + 2);
    sim.Release({150, 260}, 0, engine::Time::frameCount() + 4);
    struct Expect {
        int count;
        TouchPhase phase;
        Vector2 position, delta;
        bool down, held, up;
    } frames[] = {
        {1, TouchPhase::Began, {100, 200}, {0, 0}, true, true, false},
        {1, TouchPhase::Moved, {150, 260}, {50, 60}, false, true, false},
        {1, TouchPhase::Stationary, {150, 260}, {0, 0}, false, true, false},
        {1, TouchPhase::Ended, {150, 260}, {0, 0}, false, false, true},
        {0, TouchPhase::Began, {}, {}, false, false, false},
    };
    int i = 0;
    for (const auto& e : frames) {
        Frames(1);
        SCOPED_TRACE(i++);
        ASSERT_EQ(Input::touchCount(), e.count);
        EXPECT_EQ(Input::GetMouseButtonDown(0), e.down);
        EXPECT_EQ(Input::GetMouseButton(0), e.held);
        EXPECT_EQ(Input::GetMouseButtonUp(0), e.up);
        // The last row has no touch, and asking for touch 0 would then be an error.
        if (e.count == 0) continue;
        const engine::Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.phase, e.phase);
        EXPECT_EQ(t.position, e.position);
        EXPECT_EQ(t.deltaPosition, e.delta);
        EXPECT_EQ(Input::mousePosition().x, e.position.x);
    }
}

TEST_F(InputTest, APressAndReleaseInOneFrameAreSpreadOverTwo) {
    Input::PointerDown(0, {10, 10});
    // The release is held back by a frame. Applied at once, it would leave a polling game with a
    // press it never saw.
    Input::PointerUp(0, {10, 10});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingersAreFurtherTouchesInTheOrderTheyBegan) {
    // Finger 2 starts a frame before the others, so order of arrival and finger number disagree:
    // index 0 is finger 2, then come 0 and 1.
    sim.Press({300, 300}, 2);
    Frames(1);
    sim.Press({100, 100}, 0);
    sim.Press({200, 200}, 1);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 3);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(2).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButton(0));  // only finger 0 is the mouse
    sim.Release({300, 300}, 2);
    // The first frame shows finger 2 as Ended, still counted; in the second it is gone and the
    // others move up one index.
    Frames(2);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(InputTest, GetTouchOutOfRangeIsLoggedNotACrash) {
    // No touch exists, so any index is out of range; the result is a default Touch along with an
    // error in the log.
    const engine::Touch t = Input::GetTouch(3);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(log->Contains("GetTouch", engine::LogLevel::Error));
}

TEST_F(InputTest, KeysAreDownForOneFrameAndHeldUntilReleased) {
    // One call queues both the press and the release, which shows in the frame after.
    sim.KeyPress(engine::KeyCode::Space);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(engine::KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::A));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(engine::KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(engine::KeyCode::Space));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(engine::KeyCode::Space));
}

TEST_F(InputTest, DragMovesEveryFrameThenReleases) {
    sim.Drag({0, 0}, {90, 30}, 3);
    std::vector<Vector2> seen;
    std::vector<TouchPhase> phases;
    // Five frames: one for the press, three moves of (30, 10) each, and a release at the end
    // point. The last position therefore appears twice.
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        ASSERT_EQ(Input::touchCount(), 1);
        seen.push_back(Input::GetTouch(0).position);
        phases.push_back(Input::GetTouch(0).phase);
    }
    EXPECT_EQ(seen, (std::vector<Vector2>{{0, 0}, {30, 10}, {60, 20}, {90, 30}, {90, 30}}));
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                               TouchPhase::Moved, TouchPhase::Ended}));
}

TEST_F(InputTest, CancelEndsHeldTouches) {
    sim.Press({5, 5});
    Frames(1);
    Input::CancelAll();
    // Canceled touches are still reported for one frame, as ended ones are, but the mouse button
    // is already up in that frame.
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::GetMouseButton(0));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
