// The cached asset loader: hits, misses, wrong types, and never a destroyed asset.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/Resources.h"
#include "game/so/AudioSO.h"
#include "game/so/ItemBaseStats.h"
#include "game/wrappers/ResourcesWrapper.h"
#include "support/Fixture.h"

namespace {

using Game::ResourcesWrapper;

// A bare asset type private to these tests; its id only gives the assets different contents, while
// the checks compare addresses.
struct Stats : engine::Asset {
    int id = 0;
};

// The registry takes ownership through the move, so the returned pointer is for comparing identity
// and lives no longer than the registered asset.
Stats* AddStats(const std::string& path, int id) {
    auto s = std::make_unique<Stats>();
    s->id = id;
    return engine::Resources::Add(path, std::move(s));
}

class ResourcesWrapperTest : public testing_support::EngineTest {};

TEST_F(ResourcesWrapperTest, LoadsOnceByFileNameAndCachesMisses) {
    Stats* a = AddStats("ItemStats/ItemStatsConfig 3", 3);
    EXPECT_EQ(ResourcesWrapper::GetCache<Stats>("ItemStats", "ItemStatsConfig 3"), a);
    // The key is the file name alone: another folder with that name answers from the cache.
    EXPECT_EQ(ResourcesWrapper::GetCache<Stats>("Elsewhere", "ItemStatsConfig 3"), a);

    EXPECT_EQ(ResourcesWrapper::GetCache<Stats>("ItemStats", "ItemStatsConfig 4"), nullptr);
    // The asset now exists under the very path that missed, so a second null can come only from
    // the remembered miss and not from another look in the registry.
    AddStats("ItemStats/ItemStatsConfig 4", 4);
    EXPECT_EQ(ResourcesWrapper::GetCache<Stats>("ItemStats", "ItemStatsConfig 4"), nullptr)
        << "a miss stays cached for the run";
}

TEST_F(ResourcesWrapperTest, ItemStatsAreFoundByTheirId) {
    auto stats = std::make_unique<Game::ItemBaseStats>();
    stats->Id = 7;
    Game::ItemBaseStats* seven = engine::Resources::Add("ItemStats/ItemStatsConfig 7", std::move(stats));
    EXPECT_EQ(ResourcesWrapper::LoadItemStatsConfig(7), seven);
    EXPECT_EQ(ResourcesWrapper::LoadItemStatsConfig(8), nullptr);
}

TEST_F(ResourcesWrapperTest, AskingForAnotherTypeIsAnError) {
    // This puts an asset of the wrong type at the path LoadAudio reads: the lookup finds
    // something, yet the caller gets null and the log an error.
    AddStats("Audios/Audio", 1);
    EXPECT_EQ(ResourcesWrapper::LoadAudio(), nullptr);
    EXPECT_TRUE(log->Contains("another type", engine::LogLevel::Error));
}

TEST_F(ResourcesWrapperTest, NeverHandsOutADestroyedAsset) {
    AddStats("ItemStats/ItemStatsConfig 0", 0);
    // This first load fills the cache. Without it the replacement below would simply be a first
    // load and the check would prove nothing.
    ASSERT_NE(ResourcesWrapper::GetCache<Stats>("ItemStats", "ItemStatsConfig 0"), nullptr);
    // Adding under a path already in use replaces the asset there, so the cached pointer goes
    // stale and the next lookup must fetch the new one.
    Stats* replacement = AddStats("ItemStats/ItemStatsConfig 0", 10);
    EXPECT_EQ(ResourcesWrapper::GetCache<Stats>("ItemStats", "ItemStatsConfig 0"), replacement);

    auto* catalogue = engine::Resources::Add("Audios/Audio", std::make_unique<Game::AudioSO>());
    EXPECT_EQ(ResourcesWrapper::LoadAudio(), catalogue);
    // Size 1 shows that the replaced asset is not listed beside its replacement. The call also
    // fills the array cache, so that the restart below has both kinds of entry to invalidate.
    ASSERT_EQ(ResourcesWrapper::GetCacheArray<Stats>("ItemStats").size(), 1u);
    // A new run of the engine starts with an empty registry.
    engine::EngineOptions o;
    o.headless = true;
    o.saveDir = dataDir.string();
    engine::Engine::Init(o);
    EXPECT_EQ(ResourcesWrapper::LoadAudio(), nullptr);
    EXPECT_TRUE(ResourcesWrapper::GetCacheArray<Stats>("ItemStats").empty());
}

TEST_F(ResourcesWrapperTest, ArraysHoldEveryAssetOfTheTypeUnderTheFolder) {
    // B is added before A, but the expected list is A, B, Old/C: the order follows the paths and
    // not the order of adding.
    Stats* b = AddStats("ItemStats/B", 2);
    Stats* a = AddStats("ItemStats/A", 1);
    Stats* deep = AddStats("ItemStats/Old/C", 3);
    // This folder name merely begins with the same letters, so matching by plain text prefix would
    // wrongly let this asset in.
    AddStats("ItemStatsExtra/D", 4);
    // An asset of another type in the same folder is left out of the Stats array and found by the
    // last check, so one folder can have an array per type.
    engine::Resources::Add("ItemStats/Sounds", std::make_unique<Game::AudioSO>());
    const auto& all = ResourcesWrapper::GetCacheArray<Stats>("ItemStats");
    EXPECT_EQ(all, (std::vector<Stats*>{a, b, deep}));
    // Addresses are compared because a reloaded array would have equal contents and pass a
    // comparison by value.
    EXPECT_EQ(&ResourcesWrapper::GetCacheArray<Stats>("ItemStats"), &all) << "loaded once";
    EXPECT_EQ(ResourcesWrapper::GetCacheArray<Game::AudioSO>("ItemStats").size(), 1u);
}

}  // namespace
