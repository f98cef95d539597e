// Banner and MREC views: the game's wish around full-screen ads, empty list entries, and anchors the
// network cannot use.
#include <gtest/gtest.h>

#include "kelbo/ads/FakeAds.h"

using namespace Kelbo;
using namespace ads_test;

namespace {

// Checks how banner and MREC views behave when full-screen ads hide them and bring them back. A
// view keeps the game's wish, set by Show and cleared by Hide, apart from whether it is on screen;
// HideByOther and ShowByOther leave that wish alone. Tests drive this through an interstitial's
// lists or directly on the view, then read its visibility, wish and recorded calls. The rest
// covers null or destroyed list entries and an unusable position.
struct WishCase {
    const char* name;
    bool shownByGame;
    bool hiddenByGameAfterwards;
    bool visibleAfterClose;
};

class AdViewWishTest : public AdTest, public testing::WithParamInterface<WishCase> {};

TEST_P(AdViewWishTest, FullScreenAdRestoresOnlyAViewTheGameWants) {
    auto* inter = Make<FakeInter>("inter");
    auto* banner = Make<FakeBanner>("banner");
    inter->HideListOnShow = {banner};
    // The banner is in both lists in each case, so the game's wish alone decides whether it comes
    // back.
    inter->ShowAgainListOnHide = {banner};
    inter->Init("inter-unit");
    banner->Init("banner-unit");
    inter->NetworkLoaded();
    if (GetParam().shownByGame) banner->Show("Defaut");
    if (GetParam().hiddenByGameAfterwards) banner->Hide();

    inter->Show("game_over", nullptr);
    EXPECT_FALSE(banner->visible);
    // Off screen is not the same as unwanted: in the Shown case the banner is invisible here but
    // isUsed is still true. After a Hide by the game it is false.
    EXPECT_EQ(banner->isUsed(), GetParam().shownByGame && !GetParam().hiddenByGameAfterwards);
    inter->NetworkClosed();
    EXPECT_EQ(banner->visible, GetParam().visibleAfterClose);
}

INSTANTIATE_TEST_SUITE_P(Wishes, AdViewWishTest,
                         testing::Values(WishCase{"Shown", true, false, true},
                                         WishCase{"ShownThenHidden", true, true, false},
                                         WishCase{"NeverShown", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdTest, ViewShownBeforeItsNetworkStartedKeepsOnlyTheWish) {
    auto* banner = Make<FakeBanner>("banner");
    banner->Show("Defaut");
    EXPECT_TRUE(banner->isUsed());
    EXPECT_TRUE(banner->calls.empty());
    banner->HideByOther();
    banner->ShowByOther();
    EXPECT_TRUE(banner->calls.empty());  // no ad unit yet: nothing to show or hide

    // Init adds no entry to the calls by itself, so the log checked below starts with the hide
    // from HideByOther.
    banner->Init("banner-unit");
    banner->HideByOther();
    EXPECT_TRUE(banner->isUsed());
    banner->ShowByOther();
    EXPECT_EQ(banner->calls, (std::vector<std::string>{"hide", "display"}));
}

TEST_F(AdTest, DisabledViewIgnoresShowButHideStillClearsTheWish) {
    auto* mrec = Make<FakeMREC>("mrec");
    mrec->Init("mrec-unit");
    mrec->Show("p");
    mrec->adDisabled = BoolReference(true);
    // Hide has to work on a disabled view; otherwise one shown before ads were turned off would
    // stay on screen.
    mrec->Hide();
    mrec->Show("p");
    EXPECT_FALSE(mrec->isUsed());
    // The display comes from the first Show and the hide from Hide; the Show after disabling adds
    // nothing.
    EXPECT_EQ(mrec->calls, (std::vector<std::string>{"display", "hide"}));
}

TEST_F(AdTest, EmptyAndDestroyedListEntriesAreSkipped) {
    auto* inter = Make<FakeInter>("inter");
    auto* gone = Make<FakeBanner>("gone");
    auto* banner = Make<FakeBanner>("banner");
    auto* blockedGone = Make<FakeAppOpen>("blockedGone");
    // The live banner stands last, so it is reached only if the null and destroyed entries are
    // skipped and do not end the walk.
    inter->HideListOnShow = {nullptr, gone, banner};
    inter->ShowAgainListOnHide = {gone, nullptr, banner};
    inter->BlockListOnShow = {nullptr, blockedGone};
    banner->Init("banner-unit");
    banner->Show("Defaut");
    inter->Init("inter-unit");
    inter->NetworkLoaded();
    engine::Object::Destroy(&gone->gameObject());
    engine::Object::Destroy(&blockedGone->gameObject());
    Frames(1);

    inter->Show("game_over", nullptr);
    inter->NetworkClosed();
    // The first display is the game's own Show; the hide and second display come from the
    // interstitial opening and closing.
    EXPECT_EQ(banner->calls, (std::vector<std::string>{"display", "hide", "display"}));
}

TEST_F(AdTest, AnchorTheNetworkCannotUseIsReportedForThatViewAlone) {
    auto* bad = Make<FakeBanner>("collapsible");
    auto* good = Make<FakeBanner>("banner");
    EventLog badLoads, goodLoads;
    bad->eventLoadResult = &badLoads.event;
    good->eventLoadResult = &goodLoads.event;
    // One past 8, the highest position that the network's banners map to an anchor.
    bad->position = 9;
    bad->Init("collapsible-unit");
    good->Init("banner-unit");

    EXPECT_EQ(bad->created, 0);
    // The failure is reported during Init itself, with no frame in between.
    ASSERT_EQ(badLoads.results.size(), 1u);
    EXPECT_EQ(badLoads.results[0].type, AdResultType::Failed);
    EXPECT_EQ(badLoads.results[0].errorCode, "position");
    EXPECT_EQ(badLoads.results[0].adUnitId, "collapsible-unit");
    EXPECT_FALSE(bad->IsInvoking("Load"));  // a configuration fault is not retried
    EXPECT_TRUE(log->Contains("collapsible (banner): position 9", engine::LogLevel::Error));
    EXPECT_EQ(good->created, 1);
    // No load outcome is sent in this test, so an empty log shows that the other banner's fault
    // did not leak into this one.
    EXPECT_TRUE(goodLoads.results.empty());
}

}  // namespace
