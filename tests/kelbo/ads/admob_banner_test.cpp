// The first network's plain and collapsible banners over its stand-in: their anchor tables, a second Load,
// the rebuild when a full-screen ad goes, the size written after each outcome and the retry after a failure,
// the collapsible request's extras, its self-block, and notifications of a view destroyed since.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "admob/Control.h"
#include "kelbo/ads/AdapterJournal.h"
#include "kelbo/ads/FakeAds.h"
#include "kelbo/ads/admob/AdmobAdBanner.h"
#include "kelbo/ads/admob/AdmobAdCollapsibleBanner.h"
#include "kelbo/ads/admob/AdmobAdInterstitial.h"

using namespace Kelbo;
using namespace ads_test;
using sdk::admob::AdEvent;
using sdk::admob::AdPosition;
using sdk::admob::Control;
using sdk::admob::Format;
using sdk::admob::LoadOutcome;

namespace {

// xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx in lower-case hex (std::regex trips GCC's optimised warnings).
bool IsUuid4(const std::string& id) {
    // In the shape, h takes a hex digit and v takes 8, 9, a or b. The dashes and the 4 must match
    // as they stand.
    static constexpr const char* kShape = "hhhhhhhh-hhhh-4hhh-vhhh-hhhhhhhhhhhh";
    // Checked first, so that the loop below never indexes past the 36 characters of the shape.
    if (id.size() != 36) return false;
    for (size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        switch (kShape[i]) {
            case 'h':
                if (!hex) return false;
                break;
            case 'v':
                if (c != '8' && c != '9' && c != 'a' && c != 'b') return false;
                break;
            default:
                if (c != kShape[i]) return false;
        }
    }
    return true;
}

// A position number and the anchor that each kind of banner should make from it. An empty optional
// means that no view may be created there.
struct AnchorCase {
    const char* name;
    // Kept as a plain number so that a case can also hold values such as 9 and -1.
    int32_t position;
    std::optional<AdPosition> plain;
    std::optional<AdPosition> collapsible;
};

class AdmobBannerAnchorTest : public AdTest, public testing::WithParamInterface<AnchorCase> {
protected:
    // Sets a banner up at the case's position; returns the anchor its view was made at, if any.
    template <class T>
    std::optional<AdPosition> AnchorOf(std::vector<std::string>& lines) {
        auto* banner = Make<T>("banner");
        AdapterJournal journal;
        // Attached before Init, because an unusable position is reported from within the setup
        // calls.
        journal.Attach(*banner);
        banner->position = static_cast<BannerPosition>(GetParam().position);
        banner->Init("unit");
        // Load and Show follow Init on purpose: a banner without a usable anchor must stay inert
        // through all three and report its fault just once.
        banner->Load();
        banner->Show("Defaut");
        lines = journal.Take();
        const auto made = Control::calls("CreateBanner");
        // The call log is shared by all banners, so it is read first and then emptied for the next
        // kind of banner in the same test.
        Control::Reset();
        if (made.empty()) return std::nullopt;
        // The collapsible banner is created twice, by Init and again by Load, so the creations
        // have to agree on the anchor.
        for (const auto& call : made) EXPECT_EQ(call.position, made[0].position);
        return made[0].position;
    }
};

TEST_P(AdmobBannerAnchorTest, EachBannerAnchorsWhereItsTableSaysOrStaysInert) {
    std::vector<std::string> lines;
    EXPECT_EQ(AnchorOf<AdmobAdBanner>(lines), GetParam().plain);
    // The journal prints the error code and then the message, which is why the word position
    // appears twice. For position 4 the line reads "load Failed position position 4 is not an
    // anchor this network can use".
    const std::string fault = "load Failed position position " + std::to_string(GetParam().position) +
                              " is not an anchor this network can use";
    EXPECT_EQ(lines, GetParam().plain ? std::vector<std::string>{} : std::vector<std::string>{fault});
    EXPECT_EQ(AnchorOf<AdmobAdCollapsibleBanner>(lines), GetParam().collapsible);
    EXPECT_EQ(lines, GetParam().collapsible ? std::vector<std::string>{} : std::vector<std::string>{fault});
}

// The collapsible banner accepts 1 and 7 alone, while the plain one accepts 0 to 8 except 4 and 5.
INSTANTIATE_TEST_SUITE_P(Anchors, AdmobBannerAnchorTest,
                         testing::Values(AnchorCase{"TopLeft", 0, AdPosition::TopLeft, std::nullopt},
                                         AnchorCase{"TopCenter", 1, AdPosition::Top, AdPosition::Top},
                                         AnchorCase{"TopRight", 2, AdPosition::TopRight, std::nullopt},
                                         AnchorCase{"Centered", 3, AdPosition::Center, std::nullopt},
                                         AnchorCase{"CenterLeft", 4, std::nullopt, std::nullopt},
                                         AnchorCase{"CenterRight", 5, std::nullopt, std::nullopt},
                                         AnchorCase{"BottomLeft", 6, AdPosition::BottomLeft, std::nullopt},
                                         AnchorCase{"BottomCenter", 7, AdPosition::Bottom,
                                                    AdPosition::Bottom},
                                         AnchorCase{"BottomRight", 8, AdPosition::BottomRight, std::nullopt},
                                         AnchorCase{"OutOfRange", 9, std::nullopt, std::nullopt},
                                         AnchorCase{"Negative", -1, std::nullopt, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// Holds a plain and a collapsible banner that share one journal and one size variable. Neither is
// initialised here, so a test can queue load outcomes or change settings before Init sends the
// first request.
class AdmobBannerTest : public AdTest {
protected:
    void SetUp() override {
        AdTest::SetUp();
        banner = Make<AdmobAdBanner>("banner");
        collapsible = Make<AdmobAdCollapsibleBanner>("collapsible");
        // The casts give both elements the same type, without which the braced list could not be
        // deduced for the loop.
        for (AdmobBannerAd* b :
             {static_cast<AdmobBannerAd*>(banner), static_cast<AdmobBannerAd*>(collapsible)}) {
            journal.Attach(*b);
            b->bannerSize = Vector2Reference(&size);
        }
        collapsible->refBlockDuration = FloatReference(30.0f);
        // The collapsible banner blocks itself, so a Show makes it unready for the 30 seconds set
        // above.
        collapsible->BlockListOnShow = {collapsible};
    }
    // Filters a copy of the shared call log down to one ad unit and keeps the order, so entry 0 is
    // the earlier request.
    static std::vector<sdk::admob::Call> Calls(const std::string& name, const std::string& unit) {
        auto calls = Control::calls(name);
        std::erase_if(calls, [&](const auto& c) { return c.adUnitId != unit; });
        return calls;
    }

    AdmobAdBanner* banner = nullptr;
    AdmobAdCollapsibleBanner* collapsible = nullptr;
    AdapterJournal journal;
    Vector2Variable size;
};

TEST_F(AdmobBannerTest, BannerShownBeforeItsNetworkStartedComesUpWithItsFirstView) {
    banner->Show("Defaut");
    EXPECT_TRUE(banner->isUsed());
    EXPECT_EQ(Control::calls().size(), 0u);
    // Queued before Init, because Init sends the load that takes this outcome.
    Control::QueueLoad(Format::Banner, LoadOutcome::Fill());
    banner->Init("banner-unit");
    ASSERT_NE(banner->bannerView(), nullptr);
    EXPECT_TRUE(banner->bannerView()->visible()) << "shown before its ad arrives";
    EXPECT_TRUE(banner->loading());
    // The queued fill is delivered by the next frame; until then the request counts as out.
    Frames(1);
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"load Success AdMob"});
    EXPECT_FALSE(banner->loading());
    EXPECT_EQ(size.Value(),
              engine::Vector2(banner->bannerView()->widthInPixels(), banner->bannerView()->heightInPixels()));
    // Without this, the comparison above would also hold if the view and the variable were both
    // zero.
    EXPECT_GT(size.Value().y, 0);
}

TEST_F(AdmobBannerTest, ASecondLoadIsIgnoredByThePlainBannerAndRebuildsTheCollapsibleOne) {
    banner->Init("banner-unit");
    // Init has already made the view and sent its request, so this Load must add neither.
    banner->Load();
    EXPECT_EQ(Calls("CreateBanner", "banner-unit").size(), 1u);
    EXPECT_EQ(Calls("LoadBanner", "banner-unit").size(), 1u);

    collapsible->Init("collapsible-unit");
    collapsible->Load();
    // Init makes the first view and Load replaces it: two created, one destroyed, one left.
    EXPECT_EQ(Calls("CreateBanner", "collapsible-unit").size(), 2u);
    EXPECT_EQ(Calls("DestroyBanner", "collapsible-unit").size(), 1u);
    const auto requests = Calls("LoadBanner", "collapsible-unit");
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& r : requests) {
        EXPECT_EQ(r.extras.at("collapsible"), "bottom");
        EXPECT_TRUE(IsUuid4(r.extras.at("collapsible_request_id"))) << r.extras.at("collapsible_request_id");
    }
    // Each request needs an id of its own; a rebuild that reused the first one would fail here.
    EXPECT_NE(requests[0].extras.at("collapsible_request_id"),
              requests[1].extras.at("collapsible_request_id"));
    EXPECT_FALSE(collapsible->bannerView()->visible()) << "a new collapsible view starts hidden";
}

TEST_F(AdmobBannerTest, CollapsibleAtTheTopAsksToCollapseFromTheTop) {
    // Set before Init, since the request sent there already carries the side to collapse from.
    collapsible->position = BannerPosition::TopCenter;
    collapsible->Init("collapsible-unit");
    const auto requests = Control::calls("LoadBanner");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].extras.at("collapsible"), "top");
    EXPECT_EQ(requests[0].requestKind, sdk::admob::RequestKind::Plain);
}

TEST_F(AdmobBannerTest, AFullScreenAdGoingRebuildsTheWantedBannerButOnlyShowsTheCollapsibleOne) {
    // Two fills, one for the first load of each banner.
    Control::QueueLoad(Format::Banner, LoadOutcome::Fill());
    Control::QueueLoad(Format::Banner, LoadOutcome::Fill());
    banner->Init("banner-unit");
    collapsible->Init("collapsible-unit");
    Frames(1);
    banner->Show("Defaut");
    collapsible->Show("close_setting");
    banner->HideByOther();
    collapsible->HideByOther();
    // Empties the call log, so the counts below cover only what ShowByOther does.
    Control::Reset();

    banner->ShowByOther();
    collapsible->ShowByOther();
    // The plain banner comes back through a full rebuild: old view destroyed, new one created and
    // loaded. It is visible at once, before any ad for the new view has arrived.
    EXPECT_EQ(Calls("DestroyBanner", "banner-unit").size(), 1u);
    EXPECT_EQ(Calls("CreateBanner", "banner-unit").size(), 1u);
    EXPECT_EQ(Calls("LoadBanner", "banner-unit").size(), 1u);
    EXPECT_TRUE(banner->bannerView()->visible());
    // The collapsible banner keeps its view and its ad, and is merely shown again.
    EXPECT_TRUE(Calls("CreateBanner", "collapsible-unit").empty());
    EXPECT_EQ(Calls("ShowBanner", "collapsible-unit").size(), 1u);
}

TEST_F(AdmobBannerTest, HiddenBannerStaysHiddenWhenAFullScreenAdGoes) {
    banner->Init("banner-unit");
    banner->Show("Defaut");
    banner->Hide();
    // Hide has cleared the wish, so this neither shows the banner nor rebuilds it; the one
    // creation counted below is from Init.
    banner->ShowByOther();
    EXPECT_FALSE(banner->bannerView()->visible());
    EXPECT_EQ(Control::Count("CreateBanner"), 1);
}

TEST_F(AdmobBannerTest, AFailedLoadWritesTheViewsSizeAndReloadsTwoSecondsLater) {
    // Outcomes are taken in order: the failure answers the load from Init, the fill answers the
    // retry.
    Control::QueueLoad(Format::Banner, LoadOutcome::Fail(2, "network down"));
    Control::QueueLoad(Format::Banner, LoadOutcome::Fill());
    banner->Init("banner-unit");
    // Kept aside because bannerView() returns a different view once the retry has rebuilt it.
    const auto first = banner->bannerView();
    Frames(1);
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"load Failed 2 network down"});
    EXPECT_FALSE(banner->loading());
    // The size is written after a failure as well, from the view that failed.
    EXPECT_EQ(size.Value(), engine::Vector2(first->widthInPixels(), first->heightInPixels()));
    // 1.9 seconds fall short of the two-second delay, and 0.2 more make 2.1, which passes it. The
    // two creation counts pin the retry between those points.
    Seconds(1.9f);
    EXPECT_EQ(Control::Count("CreateBanner"), 1);
    Seconds(0.2f);
    EXPECT_EQ(Control::Count("CreateBanner"), 2);
    EXPECT_TRUE(first->destroyed());
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"load Success AdMob"});
}

TEST_F(AdmobBannerTest, CollapsibleIsNotReadyForItsBlockDurationAfterAShow) {
    EXPECT_FALSE(collapsible->IsReady()) << "no view yet";
    collapsible->Init("collapsible-unit");
    // Readiness needs a view, not a filled one: no load outcome has been queued in this test.
    EXPECT_TRUE(collapsible->IsReady());
    collapsible->Show("close_record_panel");
    EXPECT_TRUE(collapsible->bannerView()->visible());
    EXPECT_FALSE(collapsible->IsReady());
    // Just past the 30 seconds of its own block, with no new load or Show in between.
    Seconds(30.1f);
    EXPECT_TRUE(collapsible->IsReady());
}

TEST_F(AdmobBannerTest, RevenueOfABannerImpressionIsInCurrencyUnits) {
    Control::QueueLoad(Format::Banner, LoadOutcome::Fill());
    banner->Init("banner-unit");
    Frames(1);
    // Drops the line for the load, so that only the payment is left to compare.
    journal.Take();
    // AdMob reports values in millionths of a currency unit: 2500 / 1,000,000 = 0.0025.
    ASSERT_TRUE(Control::Send(Format::Banner, {AdEvent::Paid(2500)}));
    Frames(1);
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"paid 0.0025 AdMob"});
}

TEST_F(AdmobBannerTest, WithAdsDisabledNothingIsRequestedAndShowKeepsNoWish) {
    for (AdmobBannerAd* b : {static_cast<AdmobBannerAd*>(banner), static_cast<AdmobBannerAd*>(collapsible)}) {
        b->adDisabled = BoolReference(true);
        b->Init("unit");
        b->Load();
        b->Show("Defaut");
        // A wish kept by a disabled banner could bring it up later, when a full-screen ad closes.
        EXPECT_FALSE(b->isUsed());
        EXPECT_FALSE(b->IsReady());
    }
    EXPECT_TRUE(Control::calls().empty());
}

TEST_F(AdmobBannerTest, LoadWithoutAnAdUnitDoesNothing) {
    banner->Init("");
    collapsible->Init("");
    banner->Load();
    collapsible->Load();
    // Covers Init and Load of both banners: none of the four calls may reach the network.
    EXPECT_TRUE(Control::calls().empty());
}

// A view that loaded refreshes; in the same frame an interstitial closes first, and its step rebuilds the
// banner. The refreshed view's notification then concerns a destroyed view and must change nothing: no
// report, no size, and the new view's request still counts as out.
TEST_F(AdmobBannerTest, NotificationsOfAViewDestroyedSinceAreDropped) {
    auto* inter = Make<AdmobAdInterstitial>("inter");
    // The interstitial writes to the same journal as the banners, so the lines also show the order
    // of reports between them.
    journal.Attach(*inter);
    inter->ShowAgainListOnHide = {banner};
    inter->HideListOnShow = {banner};
    Control::QueueLoad(Format::Interstitial, LoadOutcome::Fill());
    Control::QueueLoad(Format::Banner, LoadOutcome::Fill());
    inter->Init("inter-unit");
    banner->Init("banner-unit");
    banner->Show("Defaut");
    Frames(1);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"load Success", "load Success AdMob"}));
    const auto old = banner->bannerView();
    // Zeroed so that a size written for the old view would show up in the check below.
    size.Value({0, 0});

    // No events are queued with the show, so the close comes from the test and can share a frame
    // with the banner's refresh.
    Control::QueueShow(Format::Interstitial, {});
    inter->Show("game_over", nullptr);
    // The order of these two sends matters. The close is handled first and rebuilds the banner, so
    // the Loaded sent after it, while the old view was still current, reaches a view that is gone.
    ASSERT_TRUE(Control::Send(Format::Interstitial, {AdEvent::Closed()}));
    ASSERT_TRUE(Control::Send(Format::Banner, {AdEvent::Loaded()}));
    Control::QueueLoad(Format::Banner, LoadOutcome::Fail(3, "later"));  // the new view's outcome, next frame
    Frames(1);
    EXPECT_NE(banner->bannerView(), old);
    // Had the old view's Loaded been taken for the new one's, this would already be false.
    EXPECT_TRUE(banner->loading());
    EXPECT_EQ(size.Value(), engine::Vector2(0, 0));
    // A load line beside the show result would mean that the old view's notification had got
    // through.
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"show Success game_over AdMob"});
}

}  // namespace
