// Memory of a long session: ten minutes of game time in the real scene with a seeded random player who
// drops at a random x every 0.3 to 0.7 s and replays each time the round is over. The process's resident
// set is read at the end of minute 1 and of minute 10; between them it should not grow.
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <string>

#include "core/Time.h"
#include "game/eventmaster/EventManager.h"
#include "game/eventmaster/EventName.h"
#include "support/GameSession.h"
#include "support/Steps.h"

namespace {

using testing_support::GameSession;

constexpr long long kFramesPerMinute = 60 * 60;
constexpr float kReplayPause = 1.0f;  // the player looks at the result before replaying

// A field of /proc/self/status in MB ("VmRSS", "VmHWM"); 0 if absent.
double StatusMB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

struct RandomPlayer {
    GameSession& game;
    std::mt19937 rng;
    long long nextDrop = 0;
    long long replayAt = -1;
    int drops = 0;
    int rounds = 1;

    static long long Frame() { return engine::Time::frameCount(); }
    long long FramesIn(float seconds) const {
        return static_cast<long long>(seconds / testing_support::kFrameStep + 0.5f);
    }

    // Plays until the engine's frame count reaches `until` (frames of 1/60 s since the start).
    void PlayTo(long long until) {
        std::uniform_real_distribution<float> x(-Game::GameManager::kHalfWidth,
                                                Game::GameManager::kHalfWidth);
        std::uniform_real_distribution<float> wait(0.3f, 0.7f);
        for (long long frame = Frame(); frame < until; frame = Frame()) {
            if (game.finished()) {
                if (replayAt < 0) replayAt = frame + FramesIn(kReplayPause);
                if (frame >= replayAt) {
                    Game::EventManager::TriggerEvent(Game::EventName::Replay);
                    replayAt = -1;
                    ++rounds;
                }
                testing_support::StepFrames(1);
            } else if (frame >= nextDrop) {
                game.DropAt(x(rng));
                ++drops;
                nextDrop = Frame() + FramesIn(wait(rng));
            } else {
                testing_support::StepFrames(1);
            }
        }
    }
};

void BM_TenMinuteSoak(benchmark::State& state) {
    for (auto _ : state) {
        GameSession game;
        if (!game.ready()) {
            state.SkipWithError("the scene has no game manager");
            return;
        }
        RandomPlayer player{game, std::mt19937(2024)};
        testing_support::StepSeconds(0.2f);  // the first held item comes 0.1 s after the start
        player.PlayTo(kFramesPerMinute);
        const double minute1 = StatusMB("VmRSS");
        player.PlayTo(10 * kFramesPerMinute);
        const double minute10 = StatusMB("VmRSS");
        state.counters["rss_1min_MB"] = minute1;
        state.counters["rss_10min_MB"] = minute10;
        state.counters["growth_MB"] = minute10 - minute1;
        state.counters["peak_MB"] = StatusMB("VmHWM");
        state.counters["drops"] = player.drops;
        state.counters["rounds"] = player.rounds;
    }
}
BENCHMARK(BM_TenMinuteSoak)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
