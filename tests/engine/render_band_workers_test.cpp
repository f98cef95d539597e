// The software renderer's helper threads: every band of a run is drawn exactly once, run after run, and
// the threads start and stop with their owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "render/BandWorkers.h"
#include "support/CaseName.h"

namespace {

class BandWorkersRun : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(BandWorkersRun, CallsTheJobOnceForEveryBand) {
    const auto [threads, bands] = GetParam();
    engine::BandWorkers workers(threads);
    EXPECT_EQ(workers.threads(), threads);
    std::vector<std::atomic<int>> calls(static_cast<size_t>(bands));
    // Many runs in a row: a thread that wakes late for one run must not draw in the next one's bands.
    constexpr int kRuns = 200;
    for (int run = 0; run < kRuns; ++run) workers.Run(bands, [&](int band) { ++calls[size_t(band)]; });
    for (int band = 0; band < bands; ++band) EXPECT_EQ(calls[size_t(band)].load(), kRuns) << "band " << band;
}

std::string RunName(const testing::TestParamInfo<BandWorkersRun::ParamType>& info) {
    return testing_support::TestName(std::to_string(std::get<0>(info.param)) + " threads " +
                                     std::to_string(std::get<1>(info.param)) + " bands");
}

INSTANTIATE_TEST_SUITE_P(Runs, BandWorkersRun,
                         testing::Combine(testing::Values(0, 1, 3), testing::Values(0, 1, 7, 64)), RunName);

TEST(BandWorkers, TheCallerWaitsForBandsDrawnOnOtherThreads) {
    engine::BandWorkers workers(3);
    std::vector<int> drawn(64, 0);  // plain ints: Run's return must make the threads' writes visible
    for (int run = 1; run <= 50; ++run) {
        workers.Run(64, [&](int band) { drawn[size_t(band)] = run; });
        for (int band = 0; band < 64; ++band) ASSERT_EQ(drawn[size_t(band)], run) << "band " << band;
    }
}

TEST(BandWorkers, DefaultLeavesOneCoreToTheCallerAndStaysSmall) {
    const int threads = engine::BandWorkers::DefaultThreads();
    EXPECT_GE(threads, 0);
    EXPECT_LE(threads, 3);
    EXPECT_LT(threads, std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
}

}  // namespace
