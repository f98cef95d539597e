// The ad configuration: the shipped file, faults in the text, and wiring a manager from it.
#include <gtest/gtest.h>

#include "core/Application.h"
#include "kelbo/ads/AdSettings.h"
#include "kelbo/ads/FakeAds.h"
#include "kelbo/ads/KelboAdManager.h"

using namespace Kelbo;
using namespace ads_test;

namespace {

// Maps a format's name to its unit id. The string_view makes the comparisons go by text and not by
// address. "rewardedVideo" has no test of its own and is served by the last return, as any
// unmatched name would be. The reference points into c, which must outlive it.
const std::string& IdOf(const SOAdConfig& c, const char* format) {
    const std::string_view f = format;
    if (f == "appOpen") return c.appOpenId;
    if (f == "interstitial") return c.interstitialId;
    if (f == "banner") return c.bannerId;
    if (f == "collapsibleBanner") return c.collapsibleBannerId;
    if (f == "mrec") return c.mrecId;
    return c.rewardedAdId;
}

// Checks the configuration the game really reads, so a format that is switched on without an ad
// unit id is caught here and not on a device.
TEST_F(AdTest, ShippedConfigurationNamesAnAdUnitForEveryChosenFormat) {
    auto settings = AdSettings::LoadFile(engine::Application::assetsPath() + "/" + AdSettings::FileName);
    // If loading fails, the last log line is printed, because the reason goes to the log and not
    // into the return value.
    ASSERT_TRUE(settings) << (log->lines().empty() ? "" : log->lines().back().text);
    ASSERT_FALSE(settings->networks.empty());
    // The names must match those in IdOf; the pointers refer into settings, which stays alive for
    // the whole test.
    const std::pair<const char*, const AdFormatSettings*> formats[] = {
        {"appOpen", &settings->appOpen}, {"interstitial", &settings->interstitial},
        {"banner", &settings->banner},   {"collapsibleBanner", &settings->collapsibleBanner},
        {"mrec", &settings->mrec},       {"rewardedVideo", &settings->rewardedVideo}};
    for (auto [name, format] : formats) {
        // A format without a network is switched off on purpose and needs no id.
        if (format->network == AdvertiserType::None) continue;
        for (auto& n : settings->networks)
            if (n.network == format->network) {
                EXPECT_FALSE(IdOf(n.android, name).empty()) << name;
            }
    }
    // The formats the game cannot do without.
    for (auto* f : {&settings->appOpen, &settings->interstitial, &settings->rewardedVideo,
                    &settings->collapsibleBanner})
        EXPECT_NE(f->network, AdvertiserType::None);
    // AppLovin also needs an SDK key, which belongs to the network and not to a format, so the
    // loop above does not cover it.
    for (auto& n : settings->networks)
        if (n.network == AdvertiserType::Applovin) {
            EXPECT_FALSE(n.android.sdkKey.empty());
        }
}

TEST(AdSettingsTest, ReadsNetworksInOrderAndEachFormatsChoice) {
    std::string error;
    // The text mixes valid choices with members the parser must pass over. "extra" names a network
    // that does not exist, yet causes no error because the format itself is unknown.
    auto s = AdSettings::Parse(R"({
        "networks": [
            {"network": "admob", "android": {"interstitialId": "i-1", "bannerId": "b-1"}},
            {"network": "applovin", "disabled": true, "android": {"sdkKey": "k", "mrecId": "m-2"}}
        ],
        "formats": {
            "interstitial": {"network": "admob", "blockDuration": 12.5},
            "mrec": {"network": "applovin", "position": "CenterRight"},
            "banner": {"network": "none", "position": "TopLeft"},
            "extra": {"network": "whatever"}
        },
        "comment": "unknown members are ignored"
    })",
                               error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->networks.size(), 2u);
    EXPECT_EQ(s->networks[0].network, AdvertiserType::Admob);
    EXPECT_FALSE(s->networks[0].disabled);
    EXPECT_EQ(s->networks[0].android.interstitialId, "i-1");
    EXPECT_EQ(s->networks[0].android.bannerId, "b-1");
    EXPECT_EQ(s->networks[1].network, AdvertiserType::Applovin);
    EXPECT_TRUE(s->networks[1].disabled);
    EXPECT_EQ(s->networks[1].android.sdkKey, "k");
    EXPECT_EQ(s->interstitial.network, AdvertiserType::Admob);
    EXPECT_EQ(s->interstitial.blockDuration, 12.5f);
    EXPECT_EQ(s->mrec.network, AdvertiserType::Applovin);
    // A missing duration stays unset instead of becoming 0, which lets ApplyTo tell "not given"
    // from "no block".
    EXPECT_FALSE(s->mrec.blockDuration);
    EXPECT_EQ(s->banner.network, AdvertiserType::None);
    // A format that is not mentioned at all ends up like one set to "none".
    EXPECT_EQ(s->appOpen.network, AdvertiserType::None);
    // The position is read even though the banner's network is "none".
    EXPECT_EQ(s->banner.position, BannerPosition::TopLeft);
    EXPECT_EQ(s->mrec.position, BannerPosition::CenterRight);
    EXPECT_FALSE(s->interstitial.position);
}

// The error is only a fragment that the message has to contain, so the rest of the wording may
// change without touching the cases.
struct BadText {
    const char* name;
    const char* json;
    const char* error;
};

class AdSettingsFaultTest : public testing::TestWithParam<BadText> {};

TEST_P(AdSettingsFaultTest, FaultIsReportedWithoutThrowing) {
    std::string error;
    // The result must be empty and the reason must arrive in the out parameter. An exception
    // leaving Parse would fail the test as well.
    EXPECT_FALSE(AdSettings::Parse(GetParam().json, error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// Some cases sit close to valid input. "none" is accepted as a format's choice but not as a listed
// network. 1e300 is a valid JSON number but far beyond a float. A position has to be a known name,
// so the number 7 is refused. In messages the networks are counted from 1.
INSTANTIATE_TEST_SUITE_P(
    Faults, AdSettingsFaultTest,
    testing::Values(
        BadText{"NotJson", R"({"networks": [)", "not JSON"},
        BadText{"NotAnObject", R"([1, 2])", "not a JSON object"},
        BadText{"NetworksNotAList", R"({"networks": {"network": "admob"}})", "must be a list"},
        BadText{"NetworkWithoutName", R"({"networks": [{"android": {}}]})", "network 1: must be an object"},
        BadText{"UnknownNetwork", R"({"networks": [{"network": "other"}]})", "unknown network \"other\""},
        BadText{"NoneIsNoNetwork", R"({"networks": [{"network": "none"}]})", "unknown network"},
        BadText{"Duplicate", R"({"networks": [{"network": "admob"}, {"network": "admob"}]})", "listed twice"},
        BadText{"DisabledNotBool", R"({"networks": [{"network": "admob", "disabled": 1}]})", "\"disabled\""},
        BadText{"IdNotText", R"({"networks": [{"network": "admob", "android": {"bannerId": 7}}]})",
                "\"bannerId\" must be a text"},
        BadText{"AndroidNotObject", R"({"networks": [{"network": "admob", "android": "x"}]})", "\"android\""},
        BadText{"FormatsNotObject", R"({"formats": []})", "\"formats\" must be an object"},
        BadText{"FormatNotObject", R"({"formats": {"banner": "admob"}})", "format banner: must be an object"},
        BadText{"FormatOfUnlistedNetwork", R"({"formats": {"banner": {"network": "admob"}}})",
                "is not in \"networks\""},
        BadText{"NegativeBlock", R"({"formats": {"appOpen": {"blockDuration": -1}}})", "blockDuration"},
        BadText{"HugeBlock", R"({"formats": {"appOpen": {"blockDuration": 1e300}}})", "blockDuration"},
        BadText{"BlockNotNumber", R"({"formats": {"appOpen": {"blockDuration": "30"}}})", "blockDuration"},
        BadText{"UnknownAnchor", R"({"formats": {"banner": {"position": "Bottom"}}})", "\"position\""},
        BadText{"AnchorByNumber", R"({"formats": {"banner": {"position": 7}}})", "\"position\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives each network only part of the formats: Admob has an interstitial and an app open ad,
// AppLovin a rewarded ad. That leaves gaps, such as the banner, for configurations that ask for
// more than the scene offers.
class AdSettingsApplyTest : public AdTest {
protected:
    void SetUp() override {
        AdTest::SetUp();
        root = engine::GameObject::Create("KelboAdManager");
        root->SetActive(false);
        manager = root->AddComponent<KelboAdManager>();
        // The type is left at the fake's default, which has to be Admob for the tests below to
        // match the entry with "admob" in the text.
        admob = engine::GameObject::Create("Admob", &root->transform())->AddComponent<FakeNetwork>();
        admob->interstitial = inter = admob->gameObject().AddComponent<FakeInter>();
        admob->appOpen = appOpen = admob->gameObject().AddComponent<FakeAppOpen>();
        applovin = engine::GameObject::Create("AppLovin", &root->transform())->AddComponent<FakeNetwork>();
        applovin->type = AdvertiserType::Applovin;
        applovin->rewardedVideo = rewarded = applovin->gameObject().AddComponent<FakeRewarded>();
    }
    engine::GameObject* root = nullptr;
    KelboAdManager* manager = nullptr;
    FakeNetwork *admob = nullptr, *applovin = nullptr;
    FakeInter* inter = nullptr;
    FakeAppOpen* appOpen = nullptr;
    FakeRewarded* rewarded = nullptr;
};

// The text lists AppLovin first while the entries are passed with Admob first, so the test can
// tell which of the two orders wins.
TEST_F(AdSettingsApplyTest, WiresConfigurationOrderChoicesAndBlockDurations) {
    std::string error;
    auto s = AdSettings::Parse(R"({
        "networks": [
            {"network": "applovin", "disabled": true, "android": {"rewardedAdId": "r"}},
            {"network": "admob", "android": {"interstitialId": "i", "appOpenId": "a"}}
        ],
        "formats": {
            "interstitial": {"network": "admob", "blockDuration": 20},
            "appOpen": {"network": "admob"},
            "rewardedVideo": {"network": "applovin", "blockDuration": 0},
            "banner": {"network": "admob"}
        }
    })",
                               error);
    ASSERT_TRUE(s) << error;
    // Set beforehand to show that a format without "blockDuration" keeps what the object already
    // has, while the interstitial's is replaced by 20.
    appOpen->refBlockDuration = FloatReference(7.0f);
    s->ApplyTo(*manager, {admob, applovin});

    // The start order follows the configuration, not the order of the entries passed in.
    EXPECT_EQ(manager->advertisers, (std::vector<engine::Handle<TAdvertiser>>{applovin, admob}));
    ASSERT_NE(admob->androidConfig, nullptr);
    EXPECT_EQ(admob->androidConfig->interstitialId, "i");
    // The config is also registered as a resource under the network's name, and it is the same
    // object, not an equal copy.
    EXPECT_EQ(engine::Resources::Load<SOAdConfig>("Ads/admob"), admob->androidConfig);
    EXPECT_EQ(applovin->androidConfig->rewardedAdId, "r");
    EXPECT_TRUE(applovin->adDisabled.Value());
    EXPECT_FALSE(admob->adDisabled.Value());
    EXPECT_EQ(manager->interstitial.Get(), inter);
    EXPECT_EQ(manager->appOpen.Get(), appOpen);
    EXPECT_EQ(manager->rewardedVideo.Get(), rewarded);
    EXPECT_EQ(inter->refBlockDuration.Value(), 20.0f);
    EXPECT_EQ(appOpen->refBlockDuration.Value(), 7.0f);  // kept: the file names none
    // Choosing a network that has no object for the format leaves the slot empty and logs an
    // error; the other formats are wired all the same.
    EXPECT_FALSE(manager->banner);                       // the network has no banner object
    EXPECT_TRUE(log->Contains("no banner ad object of network \"admob\"", engine::LogLevel::Error));
}

// Here the configuration names a network the scene does not have. The rest must still be wired and
// the start must not wait for the missing one.
TEST_F(AdSettingsApplyTest, NetworkWithoutAnEntryIsLeftOutAndItsFormatsStayAbsent) {
    std::string error;
    auto s = AdSettings::Parse(R"({
        "networks": [{"network": "applovin"}, {"network": "admob"}],
        "formats": {"rewardedVideo": {"network": "applovin"}, "interstitial": {"network": "admob"}}
    })",
                               error);
    ASSERT_TRUE(s) << error;
    s->ApplyTo(*manager, {admob});
    EXPECT_EQ(manager->advertisers, (std::vector<engine::Handle<TAdvertiser>>{admob}));
    // Before the start the slot is really empty. It becomes callable only when the manager has
    // started, which the last part of the test relies on.
    EXPECT_FALSE(manager->rewardedVideo);
    EXPECT_EQ(manager->interstitial.Get(), inter);
    EXPECT_TRUE(log->Contains("network \"applovin\" has no entry", engine::LogLevel::Error));

    // Started, the absent format answers Unavailable.
    admob->completeAtOnce = true;
    root->SetActive(true);
    Frames(1);
    CallbackLog caller;
    // The call goes through a slot that was empty a moment ago. No reward callback is passed, as
    // none may be needed for an ad that cannot be shown.
    manager->rewardedVideo->Show("reward_loopBOOM", caller.callback(), nullptr);
    ASSERT_EQ(caller.results.size(), 1u);
    EXPECT_EQ(caller.results[0].type, AdResultType::Unavailable);
}

// A missing file gives an empty result and a log entry, not an exception, so the caller can carry
// on without ads.
TEST_F(AdTest, MissingConfigurationFileIsLogged) {
    EXPECT_FALSE(AdSettings::LoadFile((dataDir / "nothing.json").string()));
    EXPECT_TRUE(log->Contains("cannot read the ad configuration", engine::LogLevel::Error));
}

}  // namespace
