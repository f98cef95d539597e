// Start-up: the built executable headless from exec to a first frame and back (the whole process): to the
// loading scene's first frame and, through it in a first session, to the game scene's first frame, beside
// the game scene started directly with --scene GamePlay; and in-process the engine's start, the scene's load
// and the first frame. The game's first frame through "Init" comes a fixed number of frames in (headless
// runs wait for the asset workers instead of outrunning them), counted here in-process and given to
// --frames.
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

#include "core/Find.h"
#include "game/const/SceneConst.h"
#include "game/controllers/GameManager.h"
#include "support/GamePlayDriver.h"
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

// Runs the executable headless for `frames` frames with its output discarded; the exit status, or nothing
// if it could not be started or did not exit normally.
std::optional<int> RunPibo(const std::string& saveDir, long long frames, const std::string& scene = {}) {
    const std::string exe = piboPath.string();
    std::vector<std::string> args{exe,          "--headless", "--frames", std::to_string(frames),
                                  "--save-dir", saveDir};
    if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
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

// The frame of a first session in which "GamePlay" is first shown after "Init" (0: it never came), counted
// as the executable runs: the engine, the platform and the loading scene, stepped at 1/60 s.
long long FramesToGameThroughInit() {
    testing_support::TempDir saves{"pibo-bench"};
    const engine::LogLevel level = engine::Log::level();
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::EngineOptions o;
    o.headless = true;
    o.seed = 7;
    o.saveDir = saves.path().string();
    engine::Engine::Init(o);
    testing_support::GamePlayDriver().StartThroughLoadingScene();
    long long frames = 0;
    bool shown = false;
    while (!shown && frames < 60 * 20) {
        testing_support::StepFrames(1);
        ++frames;
        shown = engine::FindObjectOfType<Game::GameManager>() != nullptr;
    }
    engine::Engine::Shutdown();
    engine::Log::SetLevel(level);
    return shown ? frames : 0;
}

// A fresh save folder for every run: a first session, which has no app-open ad to wait for.
void RunFirstSessions(benchmark::State& state, long long frames) {
    if (piboPath.empty()) {
        state.SkipWithError("pibo not found: pass --pibo=PATH");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<testing_support::TempDir> saves;
        saves.emplace("pibo-bench");
        state.ResumeTiming();
        if (RunPibo(saves->path().string(), frames) != 0) {
            state.SkipWithError("pibo did not start or exited with a failure");
            return;
        }
        state.PauseTiming();
        saves.reset();
        state.ResumeTiming();
    }
}

// The loading scene's first frame.
void BM_ProcessToFirstInitFrame(benchmark::State& state) { RunFirstSessions(state, 1); }
BENCHMARK(BM_ProcessToFirstInitFrame)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// The game scene's first frame, through the loading scene and its gates.
void BM_ProcessToFirstGameFrameThroughInit(benchmark::State& state) {
    const long long frames = FramesToGameThroughInit();
    if (frames == 0) {
        state.SkipWithError("the loading scene never gave way to the game scene");
        return;
    }
    state.counters["frames"] = static_cast<double>(frames);
    RunFirstSessions(state, frames);
}
BENCHMARK(BM_ProcessToFirstGameFrameThroughInit)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The game scene started directly (--scene GamePlay), to its first frame. The same save folder for every
// run: after the first, each start reads the save the last one wrote, as a returning player's does.
void BM_ProcessToFirstFrame(benchmark::State& state) {
    if (piboPath.empty()) {
        state.SkipWithError("pibo not found: pass --pibo=PATH");
        return;
    }
    testing_support::TempDir saves;
    for (auto _ : state) {
        if (RunPibo(saves.path().string(), 1, Game::SceneConst::GamePlayScene) != 0) {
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
