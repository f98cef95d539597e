// The game's process-wide notification lists start empty after Engine::Shutdown, so no registration of one
// run (a test, a scene) is raised in the next.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Engine.h"
#include "core/Log.h"
#include "game/controllers/MergeNotifications.h"
#include "game/eventmaster/EventManager.h"
#include "wuxlib/loadscene/LoadSceneManager.h"

namespace {

// Shared by the subscribers in the table, which capture nothing, and set to 0 at the start of each
// test.
int gCalls = 0;

// Hides the differing signatures of the lists behind two plain calls, so one test body can run
// them all.
struct ListCase {
    const char* name;
    std::function<void()> subscribe;
    std::function<void()> raise;
};

// A new process-wide list is covered by adding a row here; its name becomes the suffix of the
// test's name, so it must be unique and hold letters, digits or underscores.
const ListCase kLists[] = {
    {"EventManager", [] { Game::EventManager::RegisterEvent(Game::EventName::FinishGame, [] { ++gCalls; }); },
     [] { Game::EventManager::TriggerEvent(Game::EventName::FinishGame); }},
    {"OnMergeItem", [] { Game::MergeNotifications::OnMergeItem += [](engine::Vector3, int) { ++gCalls; }; },
     [] { Game::MergeNotifications::OnMergeItem.Invoke({}, 3); }},
    {"OnUpdateScore", [] { Game::MergeNotifications::OnUpdateScore += [](int) { ++gCalls; }; },
     [] { Game::MergeNotifications::OnUpdateScore.Invoke(5); }},
    {"OnLoadSceneDone",
     [] { WUXLib::LoadSceneManager::OnLoadSceneDone += [](const std::string&) { ++gCalls; }; },
     [] { WUXLib::LoadSceneManager::OnLoadSceneDone.Invoke("GamePlay"); }},
    {"BeforeExitScene", [] { WUXLib::LoadSceneManager::BeforeExitScene += [] { ++gCalls; }; },
     [] { WUXLib::LoadSceneManager::BeforeExitScene.Invoke(); }},
};

class StaticLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(StaticLists, ForgetTheirSubscribersAtShutdown) {
    engine::LogCapture quiet;
    gCalls = 0;
    engine::Engine::Init({.headless = true, .seed = 1, .saveDir = ""});
    GetParam().subscribe();
    GetParam().raise();
    // Shows that the subscription works at all; without this the last check would also pass for a
    // list that never calls anyone.
    EXPECT_EQ(gCalls, 1);
    engine::Engine::Shutdown();
    engine::Engine::Init({.headless = true, .seed = 1, .saveDir = ""});
    // Raised in the second run without subscribing again, so a count of 2 would mean the first
    // run's subscriber survived the shutdown.
    GetParam().raise();
    EXPECT_EQ(gCalls, 1);
    // Ends the second run too, so the next row starts with no engine running.
    engine::Engine::Shutdown();
}

INSTANTIATE_TEST_SUITE_P(Game, StaticLists, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
