// Start-up: the built executable from exec to its first frame of "GamePlay" headless and back (the whole
// process), and in-process the engine's start, the scene's load and the first frame.
//
//   bench_game_startup [--pibo=PATH] [benchmark flags]
// Without --pibo the executable is looked for beside this program and one folder up.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/GameSession.h"
#include "support/Steps.h"

extern char** environ;

namespace {

std::filesystem::path piboPath;

std::filesystem::path FindPibo() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    for (const auto& dir : {self.parent_path(), self.parent_path().parent_path()})
        if (std::filesystem::is_regular_file(dir / "pibo", ec)) return dir / "pibo";
    return {};
}

// Runs the executable to its end with its output discarded; the exit status, or nothing if it could
// not be started or did not exit normally.
std::optional<int> RunPibo(const std::string& saveDir) {
    const std::string exe = piboPath.string();
    std::vector<std::string> args{exe, "--headless", "--frames", "1", "--save-dir", saveDir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, exe.c_str(), &io, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&io);
    if (failed) return std::nullopt;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

// The same save folder for every run: after the first, each start reads the save the last one wrote, as
// a returning player's does.
void BM_ProcessToFirstFrame(benchmark::State& state) {
    if (piboPath.empty()) {
        state.SkipWithError("pibo not found: pass --pibo=PATH");
        return;
    }
    testing_support::TempDir saves;
    for (auto _ : state) {
        if (RunPibo(saves.path().string()) != 0) {
            state.SkipWithError("pibo did not start or exited with a failure");
            return;
        }
    }
}
BENCHMARK(BM_ProcessToFirstFrame)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// Engine::Init, the platform, the scene's load and its first frame; the shutdown is left out.
void BM_InProcessToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        std::optional<testing_support::GameSession> game;
        game.emplace();
        testing_support::StepFrames(1);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (!game->ready()) {
            state.SkipWithError("the scene has no game manager");
            return;
        }
    }
}
BENCHMARK(BM_InProcessToFirstFrame)->Iterations(20)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--pibo=", 7) == 0)
            piboPath = argv[i] + 7;
        else
            rest.push_back(argv[i]);
    }
    if (piboPath.empty()) piboPath = FindPibo();
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
