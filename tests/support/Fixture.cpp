/*
 * Gives each test a newly initialised engine with a fixed seed, saving into a temporary folder.
 */
#include "support/Fixture.h"

#include "support/Steps.h"

namespace testing_support {

void EngineTest::SetUp() {
    dataFolder = std::make_unique<TempDir>();
    dataDir = dataFolder->path();
    log = std::make_unique<engine::LogCapture>();
    engine::EngineOptions o;
    o.headless = true;
    o.seed = 1234;
    o.saveDir = dataDir.string();
    engine::Engine::Init(o);
}

void EngineTest::TearDown() {
    // The engine shuts down first, while the log capture and the save folder it was given still
    // exist.
    engine::Engine::Shutdown();
    log.reset();
    dataFolder.reset();
}

void EngineTest::Frames(int frames, float dt) { StepFrames(frames, dt); }

void EngineTest::Seconds(float seconds, float dt) { StepSeconds(seconds, dt); }

}  // namespace testing_support
