/*
 * Checks a wrapper that opens scenes additively over a running game and hands each a data object,
 * kept as an entry under the scene's name. Add and Close return tasks that finish over later
 * frames, so the tests start a call, run frames and then read the task's result. Refusals are
 * carried in the task as exceptions and are ready at once. The entry is the shared state: it has
 * to exist before the scene's objects are created and to go when the scene is closed or its load
 * is refused.
 */
#include "fyxcommon/scenes/SceneManagerWrapper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "support/Fixture.h"

using FyxCommon::NullReferenceError;
using FyxCommon::SceneManagerWrapper;

namespace {

// The failure a finished task carries, or nothing when it succeeded.
std::optional<std::string> Failure(engine::Task<>& task) {
    // A result can be taken from a finished task, so this is checked first; await_resume then
    // rethrows the stored exception, whose text is returned.
    EXPECT_TRUE(task.IsCompleted());
    try {
        task.await_resume();
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

class SceneManagerWrapperTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Game");
        // What the panel's objects saw of their data while they were created.
        engine::SceneManager::Register("Panel", [this](engine::Scene&) {
            // This runs when the scene is built, some frames after Add, and so shows what a
            // scene's own objects could read at that moment. A seenData of -1 means it ran without
            // finding data, while the initial 0 means it has not run.
            engine::GameObject::Create("PanelRoot");
            seenData =
                SceneManagerWrapper::HasData("Panel") ? SceneManagerWrapper::GetData<int>("Panel") : -1;
        });
    }
    // Asks the engine itself, whereas IsSceneLoaded also counts a scene that is still loading.
    bool PanelOpen() const { return engine::SceneManager::GetSceneByName("Panel") != nullptr; }
    int seenData = 0;
};

TEST_F(SceneManagerWrapperTest, AddOpensOverTheGameAndHandsItsDataToTheNewScene) {
    auto add = SceneManagerWrapper::Add("Panel", 42);
    EXPECT_TRUE(SceneManagerWrapper::IsSceneLoaded("Panel")) << "a scene still loading counts as loaded";
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(add.IsCompleted());
    Frames(3);
    ASSERT_FALSE(Failure(add));
    EXPECT_TRUE(PanelOpen());
    EXPECT_NE(engine::SceneManager::GetSceneByName("Game"), nullptr) << "additive: the game stays";
    EXPECT_EQ(seenData, 42);
    EXPECT_EQ(SceneManagerWrapper::GetData<int>("Panel"), 42);

    auto close = SceneManagerWrapper::Close("Panel");
    EXPECT_TRUE(SceneManagerWrapper::HasData("Panel")) << "the entry stays until the unload is done";
    Frames(3);
    ASSERT_FALSE(Failure(close));
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(SceneManagerWrapper::IsSceneLoaded("Panel"));
    EXPECT_FALSE(SceneManagerWrapper::HasData("Panel"));

    // Opening the same name again proves that Close freed the entry, and the new value of 7 proves
    // that no old data was kept.
    auto again = SceneManagerWrapper::Add("Panel", 7);
    Frames(3);
    EXPECT_FALSE(Failure(again));
    EXPECT_EQ(seenData, 7);
}

TEST_F(SceneManagerWrapperTest, ASecondAddFailsWhileLoadingAndWhileOpenAndLeavesTheFirstAlone) {
    auto first = SceneManagerWrapper::Add("Panel", 1);
    auto whileLoading = SceneManagerWrapper::Add("Panel", 2);
    // No frame has run yet, so the refusal must already be in the task when Add returns.
    EXPECT_EQ(Failure(whileLoading), "Scene Panel is loaded.");
    Frames(3);
    ASSERT_FALSE(Failure(first));
    auto whileOpen = SceneManagerWrapper::Add("Panel", 3);
    EXPECT_EQ(Failure(whileOpen), "Scene Panel is loaded.");
    Frames(3);
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2) << "one game, one panel";
    // The refused calls brought 2 and 3, and neither may replace the data of the scene that is
    // open.
    EXPECT_EQ(SceneManagerWrapper::GetData<int>("Panel"), 1);
}

TEST_F(SceneManagerWrapperTest, ALoadTheEngineRefusesForgetsItsDataSoTheSceneCanBeAskedForAgain) {
    // No scene is registered as "Later" yet, so the engine refuses the load. The entry made for it
    // must be taken back, or the retry below would be turned away as a duplicate.
    auto refused = SceneManagerWrapper::Add("Later", 5);
    EXPECT_TRUE(Failure(refused).has_value());
    EXPECT_FALSE(SceneManagerWrapper::HasData("Later"));
    EXPECT_FALSE(SceneManagerWrapper::IsSceneLoaded("Later"));

    engine::SceneManager::Register("Later", [](engine::Scene&) { engine::GameObject::Create("LaterRoot"); });
    auto retried = SceneManagerWrapper::Add("Later", 6);
    Frames(3);
    EXPECT_FALSE(Failure(retried));
    EXPECT_NE(engine::SceneManager::GetSceneByName("Later"), nullptr);
    EXPECT_EQ(SceneManagerWrapper::GetData<int>("Later"), 6);
}

TEST_F(SceneManagerWrapperTest, CloseRightAfterAddWhileLoadingSucceedsAndTheSceneNeverAppears) {
    auto add = SceneManagerWrapper::Add("Panel", 1);
    // No frame runs between the two calls, so the load is still pending. Both tasks end without an
    // error, although the scene is never shown.
    auto close = SceneManagerWrapper::Close("Panel");
    Frames(3);
    EXPECT_FALSE(Failure(add));
    EXPECT_FALSE(Failure(close));
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(SceneManagerWrapper::IsSceneLoaded("Panel"));
    EXPECT_FALSE(SceneManagerWrapper::HasData("Panel"));
    Frames(5);
    EXPECT_FALSE(PanelOpen()) << "the cancelled load must not activate later";
}

// The error does not leave Close itself but waits in the task. Two calls are made so that one can
// check the exception's type and the other its text.
TEST_F(SceneManagerWrapperTest, CloseOfASceneNotOpenFailsWithANullReference) {
    auto close = SceneManagerWrapper::Close("Panel");
    ASSERT_TRUE(close.IsCompleted());
    EXPECT_THROW(close.await_resume(), NullReferenceError);
    auto again = SceneManagerWrapper::Close("Panel");
    EXPECT_EQ(Failure(again), "Scene Panel has not been loaded.");
}

TEST_F(SceneManagerWrapperTest, AnAbsentDataObjectIsAnEntryWithoutData) {
    auto add = SceneManagerWrapper::Add("Panel");
    // The entry exists even without data, so the scene counts as loaded while HasData is false;
    // GetData then fails just as it does for an unknown name.
    EXPECT_TRUE(SceneManagerWrapper::IsSceneLoaded("Panel"));
    EXPECT_FALSE(SceneManagerWrapper::HasData("Panel"));
    Frames(3);
    EXPECT_FALSE(Failure(add));
    EXPECT_EQ(seenData, -1);
    try {
        SceneManagerWrapper::GetData<int>("Panel");
        ADD_FAILURE() << "GetData without data must fail";
    } catch (const NullReferenceError& e) {
        EXPECT_STREQ(e.what(), "Can't get scene Panel data.");
    }
    EXPECT_THROW(SceneManagerWrapper::GetData<int>("Nothing"), NullReferenceError);
}

TEST_F(SceneManagerWrapperTest, AScenesDataOfAnotherTypeIsRefused) {
    // Reading the data needs the exact stored type, so the text is passed as a std::string and not
    // as a literal. A failed read leaves the value in place, and no frame is needed before
    // reading.
    auto add = SceneManagerWrapper::Add("Panel", std::string("text"));
    EXPECT_THROW(SceneManagerWrapper::GetData<int>("Panel"), std::bad_any_cast);
    EXPECT_EQ(SceneManagerWrapper::GetData<std::string>("Panel"), "text");
}

TEST_F(SceneManagerWrapperTest, ASceneThatLeftWithoutCloseKeepsItsEntryUntilTheEngineShutsDown) {
    auto add = SceneManagerWrapper::Add("Panel", 1);
    Frames(3);
    // Unloading through the engine bypasses the wrapper, so the entry outlives its scene. The next
    // Add passes the check for a loaded scene and fails when it stores its own entry, hence the
    // different message.
    engine::SceneManager::UnloadSceneAsync("Panel");
    Frames(2);
    ASSERT_FALSE(PanelOpen());
    auto again = SceneManagerWrapper::Add("Panel", 2);
    EXPECT_EQ(Failure(again), "An item with the same key has already been added. Key: Panel");

    // A full restart within one process shows that the entries are cleared with the engine and do
    // not live on as static state.
    engine::Engine::Shutdown();
    engine::EngineOptions o;
    o.headless = true;
    o.saveDir = dataDir.string();
    engine::Engine::Init(o);
    EXPECT_FALSE(SceneManagerWrapper::HasData("Panel")) << "a new engine run starts with no entries";
}

}  // namespace
