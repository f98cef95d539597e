// The vibration stand-in: valid requests run for their time in real frame time, cancel stops them, and bad
// durations or amplitudes are refused.
#include <gtest/gtest.h>

#include "core/Engine.h"
#include "support/Fixture.h"
#include "vibration/Control.h"
#include "vibration/Vibration.h"

using namespace sdk::vibration;

namespace {

// The first test checks which arguments are accepted, comparing the return value, the running
// state and the recorded call. The second steps frames past a vibration's time and checks when it
// ends.
class VibrationTest : public testing_support::EngineTest {};

TEST_F(VibrationTest, RequestsOutsideTheDeviceRangeAreRefused) {
    struct Case {
        int64_t ms;
        int amplitude;
        bool accepted;
    };
    // Both edges are covered: amplitudes 1 and 255 pass while 0 and 256 fail, and 1 ms passes
    // while 0 ms fails.
    const Case cases[] = {{100, 1, true}, {300, 3, true}, {200, 4, true},  {1, 255, true},
                          {0, 1, false},  {-5, 1, false}, {100, 0, false}, {100, 256, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ms) + " ms at " + std::to_string(c.amplitude));
        // No frame runs between cases, so without this an accepted vibration would still be
        // running when a refused case expects none.
        Vibration::Cancel();
        EXPECT_EQ(Vibration::Vibrate(c.ms, c.amplitude, true), c.accepted);
        EXPECT_EQ(Vibration::isVibrating(), c.accepted);
        EXPECT_EQ(Control::calls().back(), (Call{"Vibrate", c.ms, c.amplitude, true, c.accepted}));
    }
    EXPECT_TRUE(log->Contains("refused to vibrate 0 ms", engine::LogLevel::Warning));
    EXPECT_TRUE(log->Contains("vibrate 300 ms at amplitude 3"));
}

TEST_F(VibrationTest, AVibrationRunsForItsTimeEvenWhileTheEngineIsFrozenAndCancelStopsIt) {
    Vibration::Vibrate(200, 4, false);
    engine::Engine::SetFrozen(true);
    // At 1/60 s a frame this is 9 frames, 0.15 s; the next wait rounds up to 4 more, about 0.217 s
    // in all, just past the 200 ms.
    Seconds(0.15f);
    EXPECT_TRUE(Vibration::isVibrating());
    Seconds(0.06f);
    EXPECT_FALSE(Vibration::isVibrating());
    engine::Engine::SetFrozen(false);

    Vibration::Vibrate(1000, 2, false);
    Vibration::Vibrate(100, 1, false);  // takes over
    // 8 frames, about 0.133 s: past the second request's 100 ms but far short of the first one's
    // 1000 ms, so the replaced vibration must not resume.
    Seconds(0.12f);
    EXPECT_FALSE(Vibration::isVibrating());

    Vibration::Vibrate(1000, 2, true);
    Frames(1);
    Vibration::Cancel();
    EXPECT_FALSE(Vibration::isVibrating());
    EXPECT_EQ(Control::calls().back().name, "Cancel");
}

}  // namespace
