// The real frame time that keeps counting while the engine is frozen.
#include <gtest/gtest.h>

#include "core/Engine.h"
#include "core/Time.h"
#include "support/Fixture.h"

namespace {

class RealTimeTest : public testing_support::EngineTest {};

TEST_F(RealTimeTest, FrozenFramesKeepTheirRealTimeButStopTheClocks) {
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(engine::Time::realDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.25f);
    engine::Engine::SetFrozen(true);
    // Read after freezing, so the frozen frames must leave both exactly here although 1.5 s of
    // real time goes by in them.
    const float time = engine::Time::time(), unscaled = engine::Time::unscaledTime();
    Frames(3, 0.5f);
    // The real delta follows the frame given, frozen or not.
    EXPECT_FLOAT_EQ(engine::Time::realDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::time(), time);
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), unscaled);
    engine::Engine::SetFrozen(false);
    Frames(1, 0.125f);
    EXPECT_FLOAT_EQ(engine::Time::realDeltaTime(), 0.125f);
    // Only the 0.125 s frame is added: the 1.5 s spent frozen is not made up on thawing.
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), unscaled + 0.125f);
}

}  // namespace
