#pragma once
// A headless engine over a temporary data folder of its own, for one benchmark: its log keeps errors only
// (the engine's info lines are not what is measured). One at a time (the engine is global).
#include <cstdint>
#include <filesystem>

#include "core/Engine.h"
#include "core/Log.h"
#include "support/TempDir.h"

namespace testing_support {

class HeadlessRun {
public:
    explicit HeadlessRun(uint32_t seed = 1) {
        engine::EngineOptions o;
        o.headless = true;
        o.seed = seed;
        o.saveDir = _dir.path().string();
        engine::Engine::Init(o);
        engine::Log::SetLevel(engine::LogLevel::Error);
    }
    ~HeadlessRun() {
        engine::Engine::Shutdown();
        engine::Log::SetLevel(_previousLevel);
    }
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    const std::filesystem::path& path() const { return _dir.path(); }

private:
    TempDir _dir{"pibo-bench"};
    engine::LogLevel _previousLevel = engine::Log::level();
};

}  // namespace testing_support
