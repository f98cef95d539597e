// Load retries after failures, and the blocks that keep full-screen ads apart, on the scaled clock.
#include <gtest/gtest.h>

#include "core/Time.h"
#include "kelbo/ads/FakeAds.h"

using namespace Kelbo;
using namespace ads_test;

namespace {

constexpr float kStep = 0.25f;  // exact in binary, so scheduled times are met to the frame

class AdRetryTest : public AdTest {
protected:
    // Steps the clock until it has reached t, so whatever is due exactly at t has already run on
    // return. Nothing happens if t is already past.
    void RunTo(float t) {
        while (engine::Time::time() < t) Frames(1, kStep);
    }
    // Turns load times into waits: {0, 2, 6} gives {2, 4}. The loop starts at 1, so an empty or
    // single-entry list gives no gaps.
    static std::vector<float> Gaps(const std::vector<float>& times) {
        std::vector<float> gaps;
        for (size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
        return gaps;
    }
};

TEST_F(AdRetryTest, ConsecutiveFailuresWaitTwoToSixtyFourSecondsAndASuccessStartsOver) {
    auto* ad = Make<FakeInter>("inter");
    EventLog loads;
    ad->eventLoadResult = &loads.event;
    // Every load fails inside the load call itself, so the wait for the next one is counted from
    // the load time.
    ad->onLoad = [](FakeInter& a) { a.NetworkLoadFailed("3", "no fill"); };
    ad->Init("inter-unit");  // first load at 0

    RunTo(190);  // 2 + 4 + 8 + 16 + 32 + 64 + 64
    // The loads fall at 0, 2, 6, 14, 30, 62, 126 and 190 s, so the frame at 190 already includes
    // the eighth one.
    ASSERT_EQ(ad->loadTimes.size(), 8u);
    EXPECT_EQ(Gaps(ad->loadTimes), (std::vector<float>{2, 4, 8, 16, 32, 64, 64}));
    ASSERT_EQ(loads.results.size(), 8u);
    AdResult failed;
    failed.type = AdResultType::Failed;
    failed.advertiser = AdvertiserType::Admob;
    failed.adUnitId = "inter-unit";
    failed.adFormat = "inter";
    failed.errorCode = "3";
    failed.errorMessage = "no fill";
    // Comparing the whole record also pins the fields not set above to their defaults, such as the
    // placement and the revenue.
    for (auto& r : loads.results) EXPECT_EQ(r, failed);

    // The eighth failure waits 64 s again; that load succeeds.
    ad->onLoad = [](FakeInter& a) { a.NetworkLoaded("net"); };
    // 190 + 64 = 254, so the last frame before that, at 253.75, must not have loaded yet.
    RunTo(253.75f);
    EXPECT_EQ(ad->loadTimes.size(), 8u);
    RunTo(254);
    ASSERT_EQ(ad->loadTimes.size(), 9u);
    EXPECT_EQ(loads.results.back().type, AdResultType::Success);
    EXPECT_EQ(loads.results.back().networkName, "net");
    // The error code of the failures before must not carry over into the success report.
    EXPECT_TRUE(loads.results.back().errorCode.empty());

    // After the success the schedule starts again at 2 s.
    ad->onLoad = [](FakeInter& a) { a.NetworkLoadFailed(); };
    ad->Load();
    RunTo(260);
    // The first nine loads belong to the earlier phase. The rest fall at 254, 256 and 260 s.
    EXPECT_EQ(Gaps({ad->loadTimes.begin() + 9, ad->loadTimes.end()}), (std::vector<float>{2, 4}));
}

TEST_F(AdRetryTest, FailureReportComesAfterTheReloadIsScheduled) {
    auto* ad = Make<FakeInter>("inter");
    EventLog loads;
    ad->eventLoadResult = &loads.event;
    std::vector<bool> scheduledWhenReported;
    // The question is asked inside the report itself, because afterwards the order of scheduling
    // and reporting could no longer be seen.
    loads.event.AddListener(WUXLib::Callback<const AdResult&>(
        [&](const AdResult&) { scheduledWhenReported.push_back(ad->IsInvoking("Load")); }));
    ad->Init("u");
    ad->NetworkLoadFailed();
    ad->NetworkLoadFailed();
    EXPECT_EQ(scheduledWhenReported, (std::vector<bool>{true, true}));
}

// The failure count is the one before the tested failure, so a value equal to the limit means the
// limit has already been reached.
struct LimitCase {
    const char* name;
    int32_t failuresBefore;
    bool retriedAndReported;
};

class AdRetryLimitTest : public AdRetryTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(AdRetryLimitTest, AtTheLimitAFailureIsDroppedWithoutRetryOrReport) {
    auto* ad = Make<FakeInter>("inter");
    EventLog loads;
    ad->eventLoadResult = &loads.event;
    ad->Init("u");
    // Sets the count directly instead of sitting through all the earlier waits on the clock.
    ad->SetConsecutiveFailures(GetParam().failuresBefore);
    ad->NetworkLoadFailed();
    EXPECT_EQ(ad->IsInvoking("Load"), GetParam().retriedAndReported);
    EXPECT_EQ(loads.results.size(), GetParam().retriedAndReported ? 1u : 0u);
    if (GetParam().retriedAndReported) {
        // The failure happened at time 0, so the longest wait ends at exactly 64 s.
        RunTo(63.75f);
        EXPECT_EQ(ad->loadTimes.size(), 1u);  // far past 6 failures the wait stays 64 s
        RunTo(64);
        EXPECT_EQ(ad->loadTimes.size(), 2u);
    }
}

// The pair marks the boundary: one failure below the limit still retries and reports, at the limit
// nothing more happens.
INSTANTIATE_TEST_SUITE_P(Limits, AdRetryLimitTest,
                         testing::Values(LimitCase{"BelowLimit", TAd::_maxRetry - 1, true},
                                         LimitCase{"AtLimit", TAd::_maxRetry, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Blocks laid at given times; readiness checked at given times.
struct BlockCase {
    // Both lists must be sorted by time, since the test moves through them with a clock that only
    // goes forward. A block laid after the last check would never be applied.
    const char* name;
    float ownDuration;                            // refBlockDuration of the blocked ad
    std::vector<std::pair<float, float>> blocks;  // (time laid, duration; < 0: BlockByOther)
    std::vector<std::pair<float, bool>> readyAt;  // (time, ready)
};

class AdBlockTest : public AdRetryTest, public testing::WithParamInterface<BlockCase> {};

TEST_P(AdBlockTest, BlocksOverlapAndEachEndsOnItsOwn) {
    const BlockCase& c = GetParam();
    auto* ad = Make<FakeAppOpen>("appOpen");
    ad->refBlockDuration = FloatReference(c.ownDuration);
    // Set directly, without a load, so that readiness depends on the blocks alone.
    ad->loaded = true;
    size_t nextBlock = 0;
    for (auto [t, ready] : c.readyAt) {
        while (engine::Time::time() < t) {
            // Due blocks are laid before the frame advances, so a block for time 4 starts at 4 and
            // not one step later. The inner loop lays several blocks of the same moment, as in
            // "GivenDurationOutlastsOwn".
            while (nextBlock < c.blocks.size() && c.blocks[nextBlock].first <= engine::Time::time()) {
                float d = c.blocks[nextBlock++].second;
                if (d < 0)
                    ad->BlockByOther();
                else
                    ad->BlockInDuration(d);
            }
            Frames(1, kStep);
        }
        EXPECT_EQ(ad->IsReady(), ready) << "at " << t;
    }
}

// An ad is ready once the last of its blocks has ended, in whatever order they were laid. In
// "ShortInsideLong" the blocks end at 8 and at 4 + 2 = 6; the end at 6 must not release the ad. In
// "TwoOneSecondApart" they end at 5 and 6, so a new block neither replaces nor restarts the
// earlier one.
INSTANTIATE_TEST_SUITE_P(
    Blocks, AdBlockTest,
    testing::Values(
        BlockCase{"OwnDuration", 5, {{0, -1}}, {{0.25f, false}, {4.75f, false}, {5, true}}},
        BlockCase{"TwoOneSecondApart", 5, {{0, -1}, {1, -1}}, {{5, false}, {5.75f, false}, {6, true}}},
        BlockCase{
            "GivenDurationOutlastsOwn", 3, {{0, 10}, {0, -1}}, {{3, false}, {9.75f, false}, {10, true}}},
        BlockCase{"ShortInsideLong", 2, {{0, 8}, {4, -1}}, {{6, false}, {7.75f, false}, {8, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
