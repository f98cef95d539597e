#include "support/GameSession.h"

#include "core/Engine.h"

namespace testing_support {

GameSession::GameSession(uint32_t seed) {
    engine::Log::SetLevel(engine::LogLevel::Error);  // the scene's info lines are not what is measured
    engine::EngineOptions o;
    o.headless = true;
    o.seed = seed;
    o.saveDir = _dir.path().string();
    engine::Engine::Init(o);
    _ready = Start();
}

GameSession::~GameSession() {
    engine::Engine::Shutdown();
    engine::Log::SetLevel(_previousLevel);
}

}  // namespace testing_support
