// The spawner: the next id by area band and the three-in-a-row rule (seeded draws), what merged and
// restored items get, the merge counters and vibrations, the warning and the freezing of the container.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "audio/AudioSource.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "game/audios/AudioAssets.h"
#include "game/audios/SoundCatalogue.h"
#include "game/datas/GameDataManager.h"
#include "game/items/ItemBase.h"
#include "game/wrappers/ResourcesWrapper.h"
#include "item_fixture.h"
#include "physics/CircleCollider2D.h"
#include "render/SpriteRenderer.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "vibration/Control.h"
#include "wuxlib/audio/AudioPlayer.h"

namespace {

using engine::Vector2;
using Game::ItemBase;
using Game::SpawnItemController;
using items_test::ItemBoardTest;
using Weights = std::array<float, SpawnItemController::kDrawnIds>;

// Adds helpers to the item board for setting the counted area exactly and for measuring the
// spawner's random draws.
class SpawnItemTest : public ItemBoardTest {
protected:
    // A bare child of the pool that counts `area` (nothing else of an item is needed to sum areas).
    ItemBase* AreaChild(float area) {
        auto* go = engine::GameObject::Create("Area", pool);
        auto* item = go->AddComponent<ItemBase>();
        item->area = area;
        return item;
    }
    // The pool holds children whose areas, but for the last, sum to `sum`.
    void FillTo(float sum) {
        // The area goes on an older child because the sum leaves out the last one; with a single
        // child the sum would be 0 whatever its area.
        AreaChild(sum);
        AreaChild(1000);  // the newest child never counts
    }
    // Returns the share of each id among the draws, so the entries add up to about 1. The ids are
    // tested again before indexing because a failed EXPECT does not stop the loop.
    std::array<float, SpawnItemController::kDrawnIds> Frequencies(int draws) {
        std::array<float, SpawnItemController::kDrawnIds> seen{};
        for (int i = 0; i < draws; ++i) {
            const int id = spawner->RandomItemByRate();
            EXPECT_GE(id, 0);
            EXPECT_LT(id, SpawnItemController::kDrawnIds);
            if (id >= 0 && id < SpawnItemController::kDrawnIds) seen[static_cast<size_t>(id)] += 1.0f / draws;
        }
        return seen;
    }
    // Merge counters start at id 5, so the index is id - 5: id 7 reads entry 2. Pass no id below
    // 5.
    int MergeCount(int id) {
        return Game::GameDataManager::Instance()->LocalData().score.GetMergeItemNumber(id - 5)->Count;
    }
};

TEST_F(SpawnItemTest, AreaSumsEveryChildButTheNewest) {
    EXPECT_EQ(spawner->GetAreaItems(), 0);
    AreaChild(5);
    EXPECT_EQ(spawner->GetAreaItems(), 0) << "a single child counts nothing";
    AreaChild(7);
    AreaChild(11);
    // 5 + 7 = 12; the 11 added last is left out. The sum is returned and also kept in itemArea.
    EXPECT_FLOAT_EQ(spawner->GetAreaItems(), 12);
    EXPECT_FLOAT_EQ(spawner->itemArea(), 12);
}

TEST_F(SpawnItemTest, WeightsFollowTheAreaBands) {
    // Percentages in id order, each set adding up to 100, for example 12 + 13 + 25 + 25 + 25.
    const Weights low{12, 13, 25, 25, 25}, middle{25, 25, 20, 15, 15}, flat{20, 20, 20, 20, 20};
    struct Case {
        float area;
        Weights weights;
    };
    // The areas sit right on both sides of the two band edges: 42.8 still draws with the low
    // weights and 42.9 already with the middle ones, and likewise 85.7 and 85.8.
    const Case cases[] = {{0, low},        {42.8f, low},  {42.9f, middle},
                          {85.7f, middle}, {85.8f, flat}, {200, flat}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        while (pool->childCount() > 0) engine::Object::DestroyImmediate(&pool->GetChild(0)->gameObject());
        // Area 0 is tested with an empty pool.
        if (c.area > 0) FillTo(c.area);
        // With 20000 draws a share of 0.25 has a standard deviation of about 0.003, so the
        // tolerance of 0.015 leaves room for chance yet still tells 25% from 20%.
        const auto seen = Frequencies(20000);
        // Nothing here calls GetAreaItems, so a matching itemArea shows that drawing an id
        // refreshes the area by itself.
        EXPECT_FLOAT_EQ(spawner->itemArea(), c.area);
        for (size_t id = 0; id < seen.size(); ++id)
            EXPECT_NEAR(seen[id], c.weights[id] / 100.0f, 0.015f) << id;
    }
}

TEST_F(SpawnItemTest, NoIdComesFourTimesInARow) {
    // last starts at -1, which is no id, so the first draw begins a run of 1.
    int run = 0, last = -1, longest = 0, runsOfThree = 0, leadingZeros = 0;
    bool leading = true;
    for (int i = 0; i < 20000; ++i) {
        const int id = spawner->GetNextItem();
        // Counts zeros up to the first other id; leading must be updated after the count, and once
        // false it stays false.
        if (leading && id == 0) ++leadingZeros;
        leading = leading && id == 0;
        run = id == last ? run + 1 : 1;
        last = id;
        longest = std::max(longest, run);
        // Counts a run at the moment it reaches three, so it adds one per such run.
        runsOfThree += run == 3;
    }
    // Exactly 3 checks both sides: a run of 4 breaks the rule, and a longest run of 2 would mean
    // the rule cuts in too early.
    EXPECT_EQ(longest, 3);
    EXPECT_GT(runsOfThree, 0) << "three in a row still happens";
    // The first draws continue the run of the first held item, id 0, which had no draw.
    EXPECT_LE(leadingZeros, 2);
}

TEST_F(SpawnItemTest, ABrokenRunIsUniformAmongTheOtherIds) {
    for (int id = 0; id < SpawnItemController::kDrawnIds; ++id) {
        SCOPED_TRACE(id);
        std::array<int, SpawnItemController::kDrawnIds> seen{};
        for (int i = 0; i < 8000; ++i) {
            // The argument is the id to leave out. The pick becomes the current id and the run
            // counter goes back to 0, so the count starts afresh with the new id.
            const int pick = spawner->RandomInlist(id);
            ++seen[static_cast<size_t>(pick)];
            EXPECT_EQ(spawner->currentItemId(), pick);
            EXPECT_EQ(spawner->countSpawn(), 0);
        }
        for (int other = 0; other < SpawnItemController::kDrawnIds; ++other) {
            // Four ids remain, so each should take a quarter of the picks: about 2000 of 8000,
            // give or take 160.
            if (other == id)
                EXPECT_EQ(seen[static_cast<size_t>(other)], 0);
            else
                EXPECT_NEAR(seen[static_cast<size_t>(other)] / 8000.0f, 0.25f, 0.02f) << other;
        }
    }
}

TEST_F(SpawnItemTest, TheHeldItemTakesThePreviewedId) {
    auto* canvas = engine::GameObject::Create<engine::RectTransform>("Next");
    auto* preview = canvas->AddComponent<engine::Image>();
    spawner->nextItemSp = preview;
    for (int i = 0; i < 12; ++i) {
        spawner->SetupNextItem();
        // The id is read before spawning, so the held item is compared with what the preview
        // showed and not with any later draw.
        const int next = spawner->nextItemId();
        ASSERT_GE(next, 0);
        ASSERT_LT(next, SpawnItemController::kDrawnIds);
        EXPECT_EQ(preview->sprite(), spawner->sprites[static_cast<size_t>(next)]);
        ItemBase* held = spawner->SpawnItem({0, 5.25f, 0});
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->Id(), next);
        // The held item is removed at once, so each of the twelve rounds spawns into an empty
        // pool.
        engine::Object::DestroyImmediate(&held->gameObject());
    }
}

TEST_F(SpawnItemTest, RestoredItemsMakeNoSoundImpulseOrCount) {
    Game::AudioAssets::Register();
    const auto& mergeClip =
        Game::ResourcesWrapper::LoadAudio()->audioClips[Game::SoundCatalogue::kMerge].clip;
    // Counts channels by the clip they play, so sounds other than the merge sound do not disturb
    // the result.
    auto mergeSounds = [&] {
        int n = 0;
        for (auto* channel : WUXLib::AudioPlayer::Instance()->currentSounds())
            n += channel->Source()->clip() == mergeClip;
        return n;
    };
    for (bool restored : {true, false}) {
        SCOPED_TRACE(restored ? "restored" : "merged");
        sdk::vibration::Control::Reset();
        // Read anew in each round, so the check is on the increase and not on the total.
        const int counted = MergeCount(7);
        // A neighbour of another id right beside where the item appears.
        ItemBase* neighbour = Place(3, {2.2f, 0});
        // A static neighbour cannot be moved itself, so any motion seen below belongs to the new
        // item. It has another id, so the two do not merge.
        neighbour->SetupItemPhysics(engine::RigidbodyType2D::Static, true);
        ItemBase* item = spawner->SpawnItem({0, 0, 0}, 7, {0, 0, 30}, restored);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->transform().GetSiblingIndex(), pool->childCount() - 1) << "the pool's last child";
        EXPECT_NEAR(item->transform().localEulerAngles().z, 30, 1e-3f);
        EXPECT_EQ(MergeCount(7), counted + (restored ? 0 : 1));
        EXPECT_EQ(mergeSounds(), restored ? 0 : 1);
        EXPECT_EQ(item->tensionForce(), restored ? 0 : SpawnItemController::kMergeTension);
        EXPECT_EQ(sdk::vibration::Control::calls().size(), restored ? 0u : 1u);
        // Without gravity the velocity after one frame comes from the pull alone: the merged item
        // must move to positive x, where the neighbour stands, and the restored one must stay at
        // rest.
        engine::Physics2D::settings().gravity = {0, 0};
        Frames(1);
        const Vector2 v = item->GetComponent<engine::Rigidbody2D>()->velocity();
        if (restored)
            EXPECT_LT(v.magnitude(), 1e-4f);
        else
            EXPECT_GT(v.x, 0.1f) << "pulled towards its neighbour";
        // The physics settings are shared, so normal gravity is put back before the next round.
        engine::Physics2D::settings().gravity = {0, -9.81f};
        spawner->DestroyItems();
        Frames(1);
        // Stopped sounds leave the player's list, so the next round counts its merge sounds from
        // zero.
        WUXLib::AudioPlayer::Instance()->StopSoundList();
    }
}

TEST_F(SpawnItemTest, MergesCountFromIdFiveAndVibrateFromIdSix) {
    // Starts at 1 because a merge yields the id above its two parts, so id 0 cannot result from
    // one.
    for (int id = 1; id <= ItemBase::kMaxId; ++id) {
        SCOPED_TRACE(id);
        sdk::vibration::Control::Reset();
        std::array<int, 6> before{};
        // Takes all six counters beforehand, so the check after the spawn also catches a merge
        // counted under a wrong id.
        for (int k = 5; k <= 10; ++k) before[static_cast<size_t>(k - 5)] = MergeCount(k);
        ASSERT_NE(spawner->SpawnItem({0, 0, 0}, id, {}, false), nullptr);
        for (int k = 5; k <= 10; ++k)
            EXPECT_EQ(MergeCount(k), before[static_cast<size_t>(k - 5)] + (k == id ? 1 : 0)) << k;
        const auto calls = sdk::vibration::Control::calls();
        // Id 5 is the case between the two limits: it is counted but does not vibrate.
        if (id >= 6) {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].name, "Vibrate");
            EXPECT_EQ(calls[0].milliseconds, 100);
            EXPECT_EQ(calls[0].amplitude, 1);
            EXPECT_TRUE(calls[0].cancelRunning);
        } else {
            EXPECT_TRUE(calls.empty());
        }
        spawner->DestroyItems();
        Frames(1);
    }
}

TEST_F(SpawnItemTest, AnIdWithoutTemplateMakesNothing) {
    EXPECT_EQ(spawner->SpawnItem({0, 0, 0}, 11, {}, true), nullptr);
    EXPECT_EQ(spawner->SpawnItem({0, 0, 0}, -1, {}, false), nullptr);
    // Neither the restored nor the merged call may leave a half-made child behind, as it would
    // count in the area and in the list of items.
    EXPECT_EQ(pool->childCount(), 0);
    EXPECT_TRUE(log->Contains("no item template", engine::LogLevel::Error));
}

TEST_F(SpawnItemTest, TheWarningBlinksWhenTheContainerIsNearlyFull) {
    auto* line = engine::GameObject::Create("Warning");
    auto* warning = line->AddComponent<engine::SpriteRenderer>();
    // Starts hidden, so that seeing it active later can only be the spawner's doing.
    line->SetActive(false);
    spawner->warning = warning;

    // 148.5 x 0.7 = 103.95 stays just under 130 x 0.8 = 104, while the 149 used further down gives
    // 104.3 and crosses it.
    FillTo(148.5f);
    // Sums the area first, so itemArea holds the new filling when the warning is judged.
    spawner->GetAreaItems();
    spawner->OnChangeWarningLine(false);
    EXPECT_FALSE(spawner->isWarning()) << "148.5 x 0.7 is not above 130 x 0.8";
    EXPECT_FALSE(line->activeSelf());

    while (pool->childCount() > 0) engine::Object::DestroyImmediate(&pool->GetChild(0)->gameObject());
    FillTo(149);
    spawner->GetAreaItems();
    // The second round shows that blinking can start again after a stop, and again from full
    // opacity.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        spawner->OnChangeWarningLine(false);
        EXPECT_TRUE(spawner->isWarning());
        EXPECT_TRUE(line->activeSelf());
        EXPECT_FLOAT_EQ(warning->color().a, 1) << "blinking starts from full opacity";
        Seconds(0.3f);
        // A repeated call while the warning is on must not restart the blink; if it did, the alpha
        // would jump back to 1 and the next check would fail.
        spawner->OnChangeWarningLine(false);
        EXPECT_LT(warning->color().a, 0.05f) << "faded out in 0.3 s";
        Seconds(0.3f);
        EXPECT_GT(warning->color().a, 0.95f) << "and back in 0.3 s";

        spawner->OnChangeWarningLine(true);  // the round is over
        EXPECT_FALSE(spawner->isWarning());
        EXPECT_FALSE(line->activeSelf());
        EXPECT_FLOAT_EQ(warning->color().a, 1);
        // A fade takes 0.3 s, so a blink still running would have visibly lowered the alpha after
        // 0.2 s.
        Seconds(0.2f);
        EXPECT_FLOAT_EQ(warning->color().a, 1) << "the blinking stopped";
    }
}

TEST_F(SpawnItemTest, ToolsAndTheRoundsEndFreezeTheContainerButNotTheHeldItem) {
    ItemBase* held = spawner->SpawnItem({0, 5.25f, 0});
    ItemBase* a = Place(1, {-2, kFloorTop + 1});
    ItemBase* b = Place(2, {2, kFloorTop + 1});
    auto type = [](ItemBase* item) { return item->GetComponent<engine::Rigidbody2D>()->bodyType(); };
    Game::EventManager::TriggerEvent(Game::EventName::DeActiveItem);
    for (ItemBase* item : {a, b}) {
        EXPECT_EQ(type(item), engine::RigidbodyType2D::Static);
        EXPECT_TRUE(item->circleCollider->enabled());
    }
    // The held item is static before the event as well, so its disabled collider is what tells it
    // from the frozen items, whose colliders stay on.
    EXPECT_EQ(type(held), engine::RigidbodyType2D::Static);
    EXPECT_FALSE(held->circleCollider->enabled()) << "the held item is left as it is";

    Game::EventManager::TriggerEvent(Game::EventName::ActiveItem);
    for (ItemBase* item : {a, b}) {
        EXPECT_EQ(type(item), engine::RigidbodyType2D::Dynamic);
        EXPECT_TRUE(item->circleCollider->enabled());
    }
    // Thawing must skip the held item too, or it would fall before the player lets go.
    EXPECT_EQ(type(held), engine::RigidbodyType2D::Static);
    EXPECT_FALSE(held->circleCollider->enabled());

    // The list includes the held item and follows the order in which the items joined the pool.
    const auto& items = spawner->GetItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], held);
    EXPECT_EQ(items[1], a);
    EXPECT_EQ(items[2], b);

    // A destroyed spawner hears the bus no more.
    engine::Object::DestroyImmediate(&spawner->gameObject());
    Game::EventManager::TriggerEvent(Game::EventName::DeActiveItem);
    // The item was thawed above, so still being dynamic shows that the freeze event found no
    // handler.
    EXPECT_EQ(type(a), engine::RigidbodyType2D::Dynamic);
}

}  // namespace
