// The game scene's advertising end to end, over the desktop stand-ins: the banner strip comes up at its
// anchor once the networks have started, and a full-screen ad stops the round while it is up and lets it go
// on when it closes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "common/Overlay.h"
#include "common/Strips.h"
#include "core/Engine.h"
#include "core/Time.h"
#include "gameplay_fixture.h"
#include "kelbo/ads/KelboAdManager.h"

namespace gameplay_test {
namespace {

class GamePlayAdsTest : public GamePlayTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The short start matters: the banner test expects no strip on screen yet when its body
        // begins.
        StartGame(0.05f);
    }
    // Returns a copy of what is drawn at the moment of the call, so take a new one after letting
    // time pass.
    static std::vector<sdk::Strips::Strip> Strips() { return sdk::Strips::Get().drawn(); }
    // The ad_paid events in the analytics file for the ad unit `unitId`.
    int PaidEvents(const std::string& unitId) const {
        int count = 0;
        std::ifstream in(dataDir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            // Parsing without exceptions turns a broken or half-written line into a value that is
            // not an object, which adds 0. The params lookup is reached only for ad_paid events,
            // and those must carry that key. A file that cannot be opened yields no lines and a
            // count of 0.
            const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            count += event.is_object() && event.value("event", "") == "ad_paid" &&
                     event["params"].value("ad_unit_id", "") == unitId;
        }
        return count;
    }
    // Tells the two banners apart by label: the ordinary one carries the bare title, the
    // collapsible one the title with a suffix.
    static bool CollapsibleDrawn() {
        for (const auto& strip : Strips())
            if (strip.label == std::string(sdk::Overlay::kTitle) + " (collapsible)") return true;
        return false;
    }
    // Must match the unit in the assets. With a wrong name the check for 0 would still pass, and
    // only the later check for 1 would fail.
    static constexpr const char* kCollapsibleUnit = "pibo-admob-collapsible-banner";  // assets/ads.json
};

TEST_F(GamePlayAdsTest, ABannerPaysOnlyOnceItIsShown) {
    auto* ads = Kelbo::KelboAdManager::Instance();
    Seconds(2);
    ASSERT_TRUE(ads->collapsibleBanner->IsReady()) << "the collapsible banner has loaded, hidden";
    EXPECT_FALSE(CollapsibleDrawn());
    EXPECT_EQ(PaidEvents(kCollapsibleUnit), 0) << "a hidden banner earns nothing";
    ads->collapsibleBanner->Show("test");
    // Leaves time for the strip to be drawn and for its payment to reach the analytics file.
    Seconds(0.2f);
    EXPECT_TRUE(CollapsibleDrawn());
    EXPECT_EQ(PaidEvents(kCollapsibleUnit), 1) << "its impression pays once it is on screen";
}

TEST_F(GamePlayAdsTest, NoBannerShowsThroughAFullScreenAd) {
    auto* ads = Kelbo::KelboAdManager::Instance();
    Seconds(2);
    ads->collapsibleBanner->Show("test");
    Seconds(0.2f);
    ASSERT_TRUE(CollapsibleDrawn());
    ASSERT_TRUE(ads->interstitial->IsReady());
    ads->interstitial->Show("game_over", [](const Kelbo::AdResult&) {});
    Frames(1);
    ASSERT_TRUE(sdk::Overlay::Get().isOpen());
    EXPECT_TRUE(Strips().empty()) << "the overlay covers every banner";
    // Waits out the overlay's own duration plus a margin, so the test follows if that duration
    // changes.
    Seconds(sdk::Overlay::kSeconds + 0.2f);
    ASSERT_FALSE(sdk::Overlay::Get().isOpen());
    EXPECT_TRUE(CollapsibleDrawn()) << "the collapsible banner comes back";
}

TEST_F(GamePlayAdsTest, BannerComesUpAtTheBottomOnceTheNetworksHaveStarted) {
    auto* ads = Kelbo::KelboAdManager::Instance();
    EXPECT_TRUE(Strips().empty());
    Seconds(1);
    ASSERT_TRUE(ads->AdInitialized());
    const auto strips = Strips();
    // Exactly one strip: the collapsible banner must not be drawn until something shows it.
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].anchor, sdk::Anchor::BottomCenter);
    EXPECT_EQ(strips[0].label, sdk::Overlay::kTitle);
    EXPECT_EQ(strips[0].rect().y, 0);
    EXPECT_EQ(vars.bannerSize->Value(), engine::Vector2(strips[0].width, strips[0].height));
}

TEST_F(GamePlayAdsTest, AFullScreenAdStopsTheRoundUntilItCloses) {
    auto* ads = Kelbo::KelboAdManager::Instance();
    Seconds(1);
    ASSERT_TRUE(ads->interstitial->IsReady());
    // Taken before the drop, because afterwards the item is no longer the held one.
    engine::Handle<Game::ItemBase> dropped(Held());
    DropAt(1.0f);

    std::vector<Kelbo::AdResult> shown;
    // The callback writes to a local list by reference, so the ad has to close before the test
    // ends.
    ads->interstitial->Show("game_over", [&](const Kelbo::AdResult& r) { shown.push_back(r); });
    Frames(1);
    ASSERT_TRUE(engine::Engine::frozen());
    const float time = engine::Time::time();
    const float y = dropped->transform().position().y;
    EXPECT_TRUE(Strips().empty()) << "the banner is hidden under the ad";
    Seconds(2);
    // Exact equality is right for these floats: while the engine is frozen neither value may
    // change at all.
    EXPECT_EQ(engine::Time::time(), time);
    EXPECT_EQ(dropped->transform().position().y, y);
    EXPECT_TRUE(shown.empty());

    // Brings the wait to 3.1 s after the ad opened, past its end. The result must arrive now and
    // once, since the list was still empty at 2 s.
    Seconds(1.1f);
    EXPECT_FALSE(engine::Engine::frozen());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].type, Kelbo::AdResultType::Success);
    EXPECT_EQ(shown[0].placement, "game_over");
    Seconds(0.6f);
    EXPECT_GT(engine::Time::time(), time);
    EXPECT_LT(dropped->transform().position().y, y) << "the round goes on";
    EXPECT_EQ(Strips().size(), 1u) << "the banner comes back";
}

}  // namespace
}  // namespace gameplay_test
