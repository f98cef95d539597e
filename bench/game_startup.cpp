// Start-up: the built executable headless from exec to a first frame and back (the whole process): to the
// loading scene's first frame and, through it in a first session, to the game scene's first frame, beside
// the game scene started directly with --scene GamePlay; and in-process the engine's start, the scene's load
// and the first frame. The game's first frame through "Init" comes a fixed number of frames in (headless
// runs wait for the asset workers instead of outrunning them), counted here in-process and given to
// --frames.
//
// The loading scene's first frame is also timed in turn with two reference programs built beside this one
// (bench/reference), the same way, with the ratios: `ref_loading_screen_alone`, the game's start to that
// frame with the game scene's asset work taken out (so its exit has no worker to wait for), and
// `ref_text_window`, a bare SDL2 and SDL_ttf program that opens a window (SDL's dummy video driver) and
// draws one line of text.
//
//   bench_game_startup [--pibo=PATH] [benchmark flags]
// Without --pibo the executable is looked for beside this program and one folder up; the reference
// programs are looked for beside this program.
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
#include "render/TextRasterizer.h"
#include "support/GamePlayDriver.h"
#include "support/GameSession.h"
#include "support/Steps.h"

extern char** environ;

namespace {

std::filesystem::path piboPath;

std::filesystem::path Self() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
}

std::filesystem::path FindPibo() {
    const std::filesystem::path self = Self();
    if (self.empty()) return {};
    std::error_code ec;
    for (const auto& dir : {self.parent_path(), self.parent_path().parent_path()})
        if (std::filesystem::is_regular_file(dir / "pibo", ec)) return dir / "pibo";
    return {};
}

// A reference program built beside this one, or nothing.
std::filesystem::path FindReference(const char* name) {
    const std::filesystem::path self = Self();
    std::error_code ec;
    if (self.empty() || !std::filesystem::is_regular_file(self.parent_path() / name, ec)) return {};
    return self.parent_path() / name;
}

// Runs a program with its output discarded, with `extraEnv` ("NAME=value") added to this process's
// environment; the exit status, or nothing if it could not be started or did not exit normally.
std::optional<int> RunProcess(std::vector<std::string> args, const std::vector<std::string>& extraEnv = {}) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env(extraEnv);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    for (char** e = environ; *e; ++e) envp.push_back(*e);  // later duplicates lose to the first
    envp.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, args[0].c_str(), &io, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&io);
    if (failed) return std::nullopt;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

// Runs the executable headless for `frames` frames.
std::optional<int> RunPibo(const std::string& saveDir, long long frames, const std::string& scene = {}) {
    std::vector<std::string> args{piboPath.string(),      "--headless", "--frames",
                                  std::to_string(frames), "--save-dir", saveDir};
    if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
    return RunProcess(std::move(args));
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

// The loading scene's first frame (a first session) in turn with each reference program, the same way:
// the iteration's time is the game's; the counters hold each program's mean and the game's ratio to each.
void BM_FirstInitFrameBesideReferences(benchmark::State& state) {
    const std::filesystem::path alone = FindReference("ref_loading_screen_alone");
    const std::filesystem::path text = FindReference("ref_text_window");
    if (piboPath.empty() || alone.empty() || text.empty()) {
        state.SkipWithError("pibo or a reference program not found: build bench_game_startup's dependencies");
        return;
    }
    const std::string font = engine::TextRasterizer::kFontPath;
    double game = 0, withoutAssets = 0, bare = 0;
    auto timed = [](double& total, auto&& run) {
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = run() == std::optional<int>(0);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        total += seconds;
        return ok ? seconds : -1;
    };
    for (auto _ : state) {
        std::optional<testing_support::TempDir> saves;
        saves.emplace("pibo-bench");
        const double seconds = timed(game, [&] { return RunPibo(saves->path().string(), 1); });
        saves.emplace("pibo-bench");
        const bool referencesRan = timed(withoutAssets,
                                         [&] {
                                             return RunProcess({alone.string(), saves->path().string()});
                                         }) >= 0 &&
                                   timed(bare, [&] {
                                       return RunProcess({text.string(), font}, {"SDL_VIDEODRIVER=dummy"});
                                   }) >= 0;
        if (seconds < 0 || !referencesRan) {
            state.SkipWithError("pibo or a reference program did not start or exited with a failure");
            return;
        }
        state.SetIterationTime(seconds);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_ms"] = game / n * 1e3;
    state.counters["without_assets_ms"] = withoutAssets / n * 1e3;
    state.counters["text_window_ms"] = bare / n * 1e3;
    state.counters["ratio_to_without_assets"] = game / withoutAssets;
    state.counters["ratio_to_text_window"] = game / bare;
}
BENCHMARK(BM_FirstInitFrameBesideReferences)->Iterations(20)->Unit(benchmark::kMillisecond)->UseManualTime();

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
