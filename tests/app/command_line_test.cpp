// The executable's command line: every bad one is refused before the game starts, with a message naming
// the option and the usage, and exit status 2.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

struct Outcome {
    int status = -1;  // the exit status, or -1 when the program did not exit
    std::string errors;
};

// Runs the game with `args` and collects what it writes to standard error. Its per-user folder is under
// `home`, so that a run never touches the player's own.
Outcome RunGame(const std::vector<std::string>& args, const std::filesystem::path& home) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("HOME", home.c_str(), 1);
        ::dup2(pipeEnds[1], STDERR_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        std::vector<char*> argv{const_cast<char*>(PIBO_EXECUTABLE)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(PIBO_EXECUTABLE, argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    Outcome out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        out.errors.append(buffer, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        out.status = WEXITSTATUS(status);
    return out;
}

struct BadLine {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class BadCommandLineTest : public testing::TestWithParam<BadLine> {};

TEST_P(BadCommandLineTest, IsRefusedWithItsMessageAndTheUsage) {
    // Before the bad part, what makes a line taken by mistake play one frame over a folder of the test's.
    const testing_support::TempDir home;
    std::vector<std::string> line{"--headless", "--frames", "1", "--save-dir",
                                  (home.path() / "data").string()};
    line.insert(line.end(), GetParam().args.begin(), GetParam().args.end());
    const Outcome out = RunGame(line, home.path());
    EXPECT_EQ(out.status, 2) << out.errors;
    EXPECT_NE(out.errors.find(GetParam().message), std::string::npos) << out.errors;
    EXPECT_NE(out.errors.find("usage: pibo"), std::string::npos) << out.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadCommandLineTest,
    testing::Values(
        BadLine{"UnknownOption", {"--fast"}, "unknown option --fast"},
        BadLine{"MissingValue", {"--frames"}, "--frames needs a value"},
        BadLine{"ZeroFrames", {"--frames", "0"}, "--frames takes a positive whole number"},
        BadLine{"FramesWithALeadingSpace", {"--frames", " 5"}, "--frames takes a positive whole number"},
        BadLine{"FramesWithAPlus", {"--frames", "+5"}, "--frames takes a positive whole number"},
        BadLine{"FramesWithATrailingSpace", {"--frames", "5 "}, "--frames takes a positive whole number"},
        BadLine{"SeedWithALeadingSpace", {"--seed", " 7"}, "--seed takes a whole number from 0"},
        BadLine{"GeometryWithAPlus", {"--geometry", "+720x1280"}, "--geometry takes WIDTHxHEIGHT"},
        BadLine{"EmptySaveDir", {"--save-dir", ""}, "--save-dir takes a folder"},
        BadLine{"EmptyScene", {"--scene", ""}, "--scene takes a scene's name"},
        BadLine{"EmptyScreenshot", {"--screenshot", ""}, "--screenshot takes a file name"},
        BadLine{"SafeAreaTallerThanTheScreen", {"--safe-area", "700,600"}, "--safe-area leaves nothing"},
        BadLine{"SafeAreaWiderThanTheScreen",
                {"--safe-area", "0,0,300,300", "--geometry", "600x800"},
                "--safe-area leaves nothing of the 600x800 screen"},
        BadLine{"NegativeSafeArea", {"--safe-area", "-1,0"}, "--safe-area takes TOP,BOTTOM"}),
    [](const testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

// The limits refuse only what leaves no screen: a phone's insets run.
TEST(CommandLineTest, ASafeAreaThatLeavesSomeOfTheScreenIsTaken) {
    const testing_support::TempDir home;
    const Outcome out =
        RunGame({"--headless", "--frames", "1", "--scene", "DemoDraw", "--save-dir",
                 (home.path() / "data").string(), "--safe-area", "90,40,30,30", "--log-level", "error"},
                home.path());
    EXPECT_EQ(out.status, 0) << out.errors;
}

}  // namespace
