// A termination signal ends the game as a closed window does, headless too: the next frame quits, the quit
// saves the round, and the next start resumes it.
#include <gtest/gtest.h>

#include <csignal>

#include "core/Application.h"
#include "gameplay_fixture.h"

namespace gameplay_test {
namespace {

struct QuitSignal {
    const char* name;
    int number;
};

class GamePlaySignalTest : public GamePlayTest, public testing::WithParamInterface<QuitSignal> {};

TEST_P(GamePlaySignalTest, TheNextFrameQuitsAndTheRoundIsSavedAsAtAQuit) {
    for (float x : {-3.0f, 0.0f, 3.0f}) {
        DropAt(x);
        Seconds(0.5f);
    }
    Seconds(2.0f);
    data->UpdateScore(40);
    ASSERT_EQ(Board().size(), 3u);

    ASSERT_EQ(std::raise(GetParam().number), 0);
    EXPECT_FALSE(engine::Application::quitRequested()) << "the handler only notes the signal";
    Frames(1);
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_TRUE(log->Contains(GetParam().name));

    RestartApplication();
    EXPECT_EQ(Board().size(), 3u);
    EXPECT_EQ(data->Score(), 40);
}

INSTANTIATE_TEST_SUITE_P(Signals, GamePlaySignalTest,
                         testing::Values(QuitSignal{"SIGTERM", SIGTERM}, QuitSignal{"SIGINT", SIGINT}),
                         [](const testing::TestParamInfo<QuitSignal>& info) { return info.param.name; });

}  // namespace
}  // namespace gameplay_test
