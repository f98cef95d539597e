#pragma once
// Test fixture: a fresh headless engine, a fixed frame step, log capture and a temporary data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/Engine.h"
#include "core/Log.h"
#include "support/TempDir.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `frames` frames of 1/60 s each (or `dt`).
    void Frames(int frames, float dt = 1.0f / 60.0f);
    // Runs frames until `seconds` of real time have passed.
    void Seconds(float seconds, float dt = 1.0f / 60.0f);

    std::unique_ptr<TempDir> dataFolder;
    std::filesystem::path dataDir;  // the folder of dataFolder
    std::unique_ptr<engine::LogCapture> log;
};

}  // namespace testing_support
