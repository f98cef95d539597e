#include "support/Fixture.h"

#include <cmath>
#include <random>

#include "core/Application.h"

namespace testing_support {

void EngineTest::SetUp() {
    std::random_device rd;
    dataDir = std::filesystem::temp_directory_path() /
              ("pibo-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dataDir);
    log = std::make_unique<engine::LogCapture>();
    engine::EngineOptions o;
    o.headless = true;
    o.seed = 1234;
    o.saveDir = dataDir.string();
    engine::Engine::Init(o);
}

void EngineTest::TearDown() {
    engine::Engine::Shutdown();
    log.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

void EngineTest::Frames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine::Engine::Step(dt);
}

void EngineTest::Seconds(float seconds, float dt) {
    int n = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
    Frames(n, dt);
}

}  // namespace testing_support
