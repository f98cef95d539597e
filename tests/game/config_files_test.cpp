// The files in assets/ replaced by what a player's or packager's copy may hold instead: each reader
// refuses it at once (no hang, no exception, no unbounded read) with a line naming the file, and the game
// takes its fallback for that file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/Application.h"
#include "firebase/Control.h"
#include "firebase/RemoteConfig.h"
#include "game/scenes/GameVariables.h"
#include "game/scenes/ItemSettings.h"
#include "game/scenes/LegalLinks.h"
#include "kelbo/ads/AdSettings.h"
#include "support/Fixture.h"
#include "support/OddFiles.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The countdown the test's assets serve, unlike the fallback, so that a fallback shows.
constexpr float kServedCountdown = 45;

struct Reader {
    const char* name;
    const char* file;  // in assets/
    // Reads the file as the game does (running frames with `frame` where it waits for one); true when the
    // game took its fallback for a bad file.
    std::function<bool(const std::function<void()>& frame)> fellBack;
};

std::vector<Reader> Readers() {
    return {
        // Without its items the game does not start: the caller stops with the error logged here.
        {"Items", Game::ItemSettings::FileName, [](auto&) { return !Game::ItemSettings::Load(); }},
        {"Ads", Kelbo::AdSettings::FileName,
         [](auto&) {
             return !Kelbo::AdSettings::LoadFile(engine::Application::assetsPath() + "/" +
                                                 Kelbo::AdSettings::FileName);
         }},
        {"FirebaseSettings", sdk::firebase::Control::SettingsFile,
         [](auto&) { return sdk::firebase::Control::remoteConfigFile().empty(); }},
        {"RemoteDefaults", Game::GameVariables::RemoteConfigFile,
         [](auto&) {
             return Game::GameVariables::Get().toolOfferCountdown->Value() ==
                    Game::GameVariables::kToolOfferCountdownFallback;
         }},
        {"RemoteFetch", Game::GameVariables::RemoteConfigFile,
         [](const std::function<void()>& frame) {
             auto fetch = sdk::firebase::RemoteConfig::DefaultInstance().FetchAsync(0s);
             frame();
             EXPECT_TRUE(fetch.isDone());
             return fetch.isFaulted();
         }},
        {"Legal", Game::LegalLinks::FileName, [](auto&) { return Game::LegalLinks::Load().empty(); }},
    };
}

struct Entry {
    const char* name;
    std::function<void(const fs::path&)> make;
    bool hostile = true;
};

// Valid JSON around the file's own contents, nested far deeper than anything the game writes.
void NestTooDeep(const fs::path& file) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const size_t open = text.find('{');
    ASSERT_NE(open, std::string::npos);
    const int levels = 1000;
    text.insert(open + 1, "\"padding\": " + std::string(levels, '[') + std::string(levels, ']') + ",");
    std::ofstream(file, std::ios::trunc) << text;
}

std::vector<Entry> Entries() {
    std::vector<Entry> out{{"AsShipped", [](const fs::path&) {}, false}};
    for (auto& odd : testing_support::OddFiles())
        out.push_back({odd.name, [make = odd.make](const fs::path& p) {
                           fs::remove(p);
                           make(p);
                       }});
    out.push_back({"NestedTooDeep", NestTooDeep});
    return out;
}

class ConfigFilesTest : public testing_support::EngineTest,
                        public testing::WithParamInterface<std::tuple<Reader, Entry>> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        savedAssets = engine::Application::assetsPath();
        assets = dataDir / "assets";
        fs::copy(savedAssets, assets, fs::copy_options::recursive);
        std::ofstream(assets / Game::GameVariables::RemoteConfigFile, std::ios::trunc)
            << R"({"tool_offer_countdown": 45, "inter_block_duration": 30})";
        engine::Application::SetAssetsPath(assets.string());
    }
    void TearDown() override {
        engine::Application::SetAssetsPath(savedAssets);
        EngineTest::TearDown();
    }

    std::string savedAssets;
    fs::path assets;
};

TEST_P(ConfigFilesTest, AHostileEntryIsRefusedAtOnceWithALineNamingTheFile) {
    const auto& [reader, entry] = GetParam();
    const fs::path file = assets / reader.file;
    entry.make(file);
    log->Clear();
    EXPECT_EQ(reader.fellBack([this] { Frames(1); }), entry.hostile);
    EXPECT_EQ(log->Contains(file.string(), engine::LogLevel::Warning), entry.hostile);
}

INSTANTIATE_TEST_SUITE_P(Files, ConfigFilesTest,
                         testing::Combine(testing::ValuesIn(Readers()), testing::ValuesIn(Entries())),
                         [](const testing::TestParamInfo<ConfigFilesTest::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
