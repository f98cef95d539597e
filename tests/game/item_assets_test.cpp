// The authored item data: the numbers file and its reader, the eleven templates, their effects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "core/Application.h"
#include "core/GameObject.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "core/Transform.h"
#include "game/const/SceneConst.h"
#include "game/controllers/ParticleController.h"
#include "game/items/ItemBase.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/ItemArt.h"
#include "game/scenes/ItemAssets.h"
#include "game/scenes/ItemSettings.h"
#include "game/scenes/ItemTemplates.h"
#include "game/scenes/ParticleEffects.h"
#include "game/so/ItemBaseStats.h"
#include "physics/CircleCollider2D.h"
#include "physics/Physics2D.h"
#include "physics/Rigidbody2D.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"
#include "support/Fixture.h"

namespace {

using Game::ItemSettings;

// The radius is pasted in as raw JSON text, not as a quoted value, so a caller can put in a
// string, an array or an invalid word: Entry("[1]") gives "radius": [1]. The other numbers are
// valid, which leaves the radius as the only possible reason for a refusal.
std::string Entry(const std::string& radius = "0.5", const std::string& extra = "") {
    return R"({"radius": )" + radius +
           R"(, "itemScore": 3, "area": 2, "friction": 0.4, "bounciness": 0.1, "mass": 6)" + extra + "}";
}
// Item 0 is the entry under test and the rest are valid defaults: a count of 10 gives the first
// plus nine more. The first entry is not checked, so it may be broken on purpose.
std::string File(const std::string& first, int count = ItemSettings::kItemCount) {
    std::string text = R"({"items": [)" + first;
    for (int i = 1; i < count; ++i) text += ", " + Entry();
    return text + "]}";
}

TEST(ItemSettingsTest, ReadsEveryNumberOfEachItem) {
    std::string error;
    // The extra member "note" must not make the reader refuse the file.
    auto s = ItemSettings::Parse(File(R"({"radius": 0.42, "itemScore": 1, "area": 1.5, "friction": 0.35,
                                         "bounciness": 0.12, "mass": 6, "note": "ignored"})"),
                                 error);
    ASSERT_TRUE(s.has_value()) << error;
    EXPECT_FLOAT_EQ(s->items[0].radius, 0.42f);
    EXPECT_EQ(s->items[0].itemScore, 1);
    EXPECT_FLOAT_EQ(s->items[0].area, 1.5f);
    EXPECT_FLOAT_EQ(s->items[0].friction, 0.35f);
    EXPECT_FLOAT_EQ(s->items[0].bounciness, 0.12f);
    EXPECT_FLOAT_EQ(s->items[0].mass, 6);
    // The last item comes from Entry's default with its score of 3, which shows that the reading
    // goes on to the end of the list.
    EXPECT_EQ(s->items[10].itemScore, 3);
}

// Each case breaks one thing and names a piece of the message it must give. Only that piece is
// searched for, so the wording around it may change, but the member, the value and the bounds that
// are quoted here may not.
TEST(ItemSettingsTest, RefusesDamagedFilesWithAReason) {
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // The count must match exactly, so both 10 and 12 items are refused. Values are expected back
    // as they were written: 1e400 fits no double, yet the message must still show it.
    const Case cases[] = {
        {"not JSON", "{\"items\": [", "not JSON"},
        {"an array", "[]", "not a JSON object"},
        {"no list", "{}", "must list 11"},
        {"ten items", File(Entry(), 10), "must list 11 items, not 10"},
        {"twelve items", File(Entry(), 12), "must list 11"},
        {"an entry not an object", File("3"), "item 0 must be an object"},
        {"a member missing", File(R"({"radius": 0.5})"), "\"itemScore\" is missing"},
        {"a text for a number", File(Entry("\"big\"")), "\"radius\" is \"big\", not a number"},
        {"a radius wider than the container", File(Entry("5")), "\"radius\" is 5, outside"},
        {"a negative radius", File(Entry("-1")), "\"radius\" is -1, outside"},
        {"a number beyond any float", File(Entry("1e400")), "1e400"},
        {"NaN", File(Entry("NaN")), "invalid literal; last read: '\"radius\": N'"},
        {"a wrong type names the value", File(Entry("[1]")), "\"radius\" is [1], not a number"},
        {"a value out of range names it", File(Entry("7.5")), "\"radius\" is 7.5, outside 0.01 to 4.92"},
        {"a fractional score", File(R"({"radius": 0.5, "itemScore": 2.5, "area": 2, "friction": 0.4,
                                        "bounciness": 0.1, "mass": 6})"),
         "whole number"},
        {"a bounciness above 1", File(R"({"radius": 0.5, "itemScore": 2, "area": 2, "friction": 0.4,
                                          "bounciness": 1.5, "mass": 6})"),
         "\"bounciness\" is 1.5, outside 0 to 1"},
        {"a zero mass", File(R"({"radius": 0.5, "itemScore": 2, "area": 2, "friction": 0.4,
                                 "bounciness": 0.1, "mass": 0})"),
         "\"mass\" is 0, outside 0.001 to 10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh for each case, so a message left by the case before cannot satisfy this one.
        std::string error;
        EXPECT_FALSE(ItemSettings::Parse(c.text, error).has_value());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Each bound the file's description gives is a value the file may hold.
TEST(ItemSettingsTest, TheWrittenBoundsAreAccepted) {
    // The first entry holds all the lower bounds and the second all the upper ones. They are the
    // limits quoted by the refusals above, such as 0.01 to 4.92 for the radius, and both ends
    // belong to the range. A change of a limit has to be made in both tests.
    const char* entries[] = {
        R"({"radius": 0.01, "itemScore": 0, "area": 0, "friction": 0, "bounciness": 0, "mass": 0.001})",
        R"({"radius": 4.92, "itemScore": 1000000, "area": 10000, "friction": 10, "bounciness": 1, "mass": 10000})",
    };
    for (const char* entry : entries) {
        std::string error;
        EXPECT_TRUE(ItemSettings::Parse(File(entry), error).has_value()) << entry << ": " << error;
    }
}

// Registers the item templates, stats and effects from the real numbers file in an otherwise bare
// scene, without starting the game. The settings are kept beside them as the expected values.
class ItemAssetsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Physics2D::Install();
        engine::SceneManager::CreateScene("Game");
        // A failure here ends SetUp and the test body is skipped, so the next line does not
        // dereference an empty optional.
        ASSERT_TRUE(Game::ItemAssets::Register(nullptr));
        settings = *ItemSettings::Load();
    }
    ItemSettings settings;
};

// A file that is absent, is no regular file or holds a bad value gives one error naming the file and
// what is wrong; the game scene then quits instead of being built.
TEST_F(ItemAssetsTest, ABadNumbersFileStopsTheGameSceneWithOneClearError) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        // Receives the full path where the numbers file belongs; its folder exists already. The
        // case creates something wrong there, or nothing at all for the missing file.
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}, "cannot be read"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file"},
        {"malformed", [](const fs::path& p) { std::ofstream(p) << "{\"items\": ["; }, "not JSON"},
        {"a bad value", [](const fs::path& p) { std::ofstream(p) << File(Entry("\"big\"")); }, "\"big\""},
        {"ten items", [](const fs::path& p) { std::ofstream(p) << File(Entry(), 10); }, "not 10"},
    };
    // The assets path is shared by the whole process, so the real one is kept here and put back
    // after the loop for the tests that follow.
    const std::string assets = engine::Application::assetsPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The loop variable refers to the array element itself, so subtracting the array's start
        // gives the case's index: assets-0 to assets-4. Separate folders keep one case's file from
        // being found by the next.
        const fs::path folder = dataDir / ("assets-" + std::to_string(&c - cases));
        fs::create_directories(folder);
        c.make(folder / ItemSettings::FileName);
        // The numbers are read once per run, and SetUp has already read the good ones. Without a
        // new engine the scene would be built from those and the bad file would never be opened.
        engine::Engine::Shutdown();  // a fresh start of the game
        engine::EngineOptions o;
        o.headless = true;
        o.saveDir = dataDir.string();
        engine::Engine::Init(o);
        engine::Application::SetAssetsPath(folder.string());
        // The new engine starts without the game's scenes, so this one has to be registered again
        // before it can be loaded.
        Game::RegisterGamePlayScene();
        // Cleared for each case, so that the messages checked below can come only from this
        // loading.
        log->Clear();
        engine::SceneManager::LoadScene(Game::SceneConst::GamePlayScene);
        Frames(2);
        EXPECT_TRUE(engine::Application::quitRequested());
        EXPECT_TRUE(log->Contains((folder / ItemSettings::FileName).string(), engine::LogLevel::Error));
        EXPECT_TRUE(log->Contains(c.reason, engine::LogLevel::Error)) << c.reason;
    }
    engine::Application::SetAssetsPath(assets);
}

// The start's check, the loading scene's pictures and the game scene's templates see one reading of the
// file: a change while the game runs cannot make them disagree; the next run reads it again.
TEST_F(ItemAssetsTest, TheNumbersFileIsReadOncePerRun) {
    namespace fs = std::filesystem;
    const std::string assets = engine::Application::assetsPath();
    const fs::path folder = dataDir / "assets";
    fs::create_directories(folder);
    // Works on a copy, because the test overwrites the file further down and must leave the real
    // one alone.
    fs::copy_file(fs::path(assets) / ItemSettings::FileName, folder / ItemSettings::FileName);
    engine::Application::SetAssetsPath(folder.string());
    const auto first = ItemSettings::Load();
    ASSERT_TRUE(first);
    // Puts a valid file with another radius in its place. It has to be valid: a refused file would
    // not show whether the first reading was kept or the new one failed.
    std::ofstream(folder / ItemSettings::FileName, std::ios::trunc) << File(Entry("0.9"));
    const auto again = ItemSettings::Load();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->items[0].radius, first->items[0].radius);

    // Ends the run, and with it the reading that was kept. The engine that follows must take the
    // radius from the changed file.
    engine::Engine::Shutdown();
    engine::EngineOptions o;
    o.headless = true;
    o.saveDir = dataDir.string();
    engine::Engine::Init(o);
    engine::Application::SetAssetsPath(folder.string());
    const auto nextRun = ItemSettings::Load();
    // Comes before the assertion on purpose: a failed ASSERT returns at once and would leave the
    // wrong path to the next test.
    engine::Application::SetAssetsPath(assets);
    ASSERT_TRUE(nextRun);
    EXPECT_FLOAT_EQ(nextRun->items[0].radius, 0.9f);
}

TEST_F(ItemAssetsTest, AMissingNumbersFileRegistersNothing) {
    // SetUp has registered everything from the good file. Clearing drops those templates and the
    // numbers with them, so Register has to go to the missing file.
    engine::Resources::Clear();
    const std::string assets = engine::Application::assetsPath();
    engine::Application::SetAssetsPath((dataDir / "nowhere").string());
    EXPECT_FALSE(Game::ItemAssets::Register(nullptr));
    engine::Application::SetAssetsPath(assets);
    EXPECT_TRUE(log->Contains("items.json", engine::LogLevel::Error));
    // After a failed registration there must be no half-built set: whatever entries the list still
    // has are null.
    for (const engine::Prefab* p : Game::ItemAssets::ItemTemplates()) EXPECT_EQ(p, nullptr);
}

// Growth is strict, so two neighbouring ids may not share a radius. The tolerance lets the largest
// radius lie between 2.335 and 2.585.
TEST_F(ItemAssetsTest, RadiusGrowsWithIdUpToHalfTheContainer) {
    for (int id = 1; id < ItemSettings::kItemCount; ++id)
        EXPECT_GT(settings.items[id].radius, settings.items[id - 1].radius) << id;
    // The largest spans about half the container's width of 2 x 4.92.
    EXPECT_NEAR(2 * settings.items[10].radius, 4.92f, 0.25f);
    // Score and area must rise with the id as well, so a merge into a larger item is always worth
    // more than one into the item before it.
    for (int id = 1; id < ItemSettings::kItemCount; ++id) {
        EXPECT_GT(settings.items[id].itemScore, settings.items[id - 1].itemScore) << id;
        EXPECT_GT(settings.items[id].area, settings.items[id - 1].area) << id;
    }
}

TEST_F(ItemAssetsTest, EveryTemplateMakesAnItemOfItsId) {
    const auto templates = Game::ItemAssets::ItemTemplates();
    ASSERT_EQ(templates.size(), static_cast<size_t>(ItemSettings::kItemCount));
    // Collects the picture of each template by address. A set drops duplicates, so it reaches
    // eleven only if no two ids share one.
    std::set<const engine::Sprite*> sprites;
    for (int id = 0; id < ItemSettings::kItemCount; ++id) {
        SCOPED_TRACE(id);
        ASSERT_NE(templates[id], nullptr);
        // Checks a live copy instead of the template, because the links between components exist
        // only once the item has been made.
        engine::GameObject* go = engine::Instantiate(*templates[id], {0, 0, 0}, {});
        auto* item = go->GetComponent<Game::ItemBase>();
        ASSERT_NE(item, nullptr);
        const auto& n = settings.items[id];
        EXPECT_EQ(item->Id(), id);
        EXPECT_EQ(item->itemScore, n.itemScore);
        EXPECT_FLOAT_EQ(item->Area(), n.area);
        EXPECT_EQ(go->tag(), Game::ItemTemplates::ItemTag);

        // A dynamic body with its collider on, which merged and restored items keep.
        auto* body = go->GetComponent<engine::Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
        EXPECT_FLOAT_EQ(body->mass(), n.mass);
        ASSERT_TRUE(item->circleCollider);
        EXPECT_TRUE(item->circleCollider->enabled());
        EXPECT_FALSE(item->circleCollider->isTrigger());
        // The collider stores its radius before scaling. Multiplied by the object's world scale it
        // must give the radius from the file: a stored 0.5 at scale 2 is a radius of 1.
        EXPECT_NEAR(item->circleCollider->radius() * go->transform().lossyScale().x, n.radius, 1e-4f);
        ASSERT_NE(item->material, nullptr);
        // Must be the same object, not an equal one, so that a change made through the item's
        // material reaches its collider.
        EXPECT_EQ(item->circleCollider->sharedMaterial(), item->material);
        EXPECT_TRUE(item->ShaderFade());

        // The sprite shows the collider's circle.
        ASSERT_TRUE(item->spriteRenderer);
        // The bounds give the full width, hence twice the radius. If the two drifted apart, items
        // would seem to overlap or to touch across a gap.
        EXPECT_NEAR(item->spriteRenderer->bounds().size().x, 2 * n.radius, 0.02f);
        sprites.insert(item->spriteRenderer->sprite().get());

        // Children: the guide and the marker hidden, the tools' "Enemy" trigger.
        ASSERT_EQ(go->transform().childCount(), 3);
        EXPECT_EQ(item->guide(), &go->transform().GetChild(0)->gameObject());
        EXPECT_FALSE(item->guide()->activeSelf());
        EXPECT_FALSE(go->transform().GetChild(1)->gameObject().activeSelf());
        ASSERT_NE(item->TutUseTool(), nullptr);
        // The tool hint sits inside the marker, so hiding the marker hides it too.
        EXPECT_TRUE(item->TutUseTool()->transform().IsChildOf(*go->transform().GetChild(1)));
        auto& enemy = go->transform().GetChild(2)->gameObject();
        EXPECT_EQ(enemy.tag(), Game::ItemBase::EnemyTag);
        auto* enemyCollider = enemy.GetComponent<engine::CircleCollider2D>();
        ASSERT_NE(enemyCollider, nullptr);
        EXPECT_TRUE(enemyCollider->isTrigger());
        // The trigger has no body of its own and belongs to the item's, so it moves with the item
        // and a hit on it leads back there.
        EXPECT_EQ(enemyCollider->attachedRigidbody(), body);
        // Removed at once, not at the end of the frame, so that the next id starts in an empty
        // scene.
        engine::Object::DestroyImmediate(go);
    }
    EXPECT_EQ(sprites.size(), static_cast<size_t>(ItemSettings::kItemCount)) << "a picture per id";
}

TEST_F(ItemAssetsTest, APointOnAnItemFindsItsEnemyColliderFirst) {
    // The tools cast a zero-length ray at the touch and act only on a collider tagged "Enemy".
    const auto templates = Game::ItemAssets::ItemTemplates();
    engine::GameObject* go = engine::Instantiate(*templates[4], {1, 1, 0}, {});
    // One frame lets the physics take in the new colliders before the ray is cast.
    Frames(1);
    // The point lies 0.2 and 0.1 from the centre, inside both the item's own circle and the
    // trigger. Only the first hit is returned, so the trigger has to come before the solid
    // collider or the tools would find nothing to act on.
    engine::RaycastHit2D hit = engine::Physics2D::Raycast({1.2f, 1.1f}, {0, 0}, 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->tag(), Game::ItemBase::EnemyTag);
    EXPECT_EQ(hit.collider->transform().parent(), &go->transform());
}

TEST_F(ItemAssetsTest, StatsAssetsCarryEachIdsNumbers) {
    for (int id = 0; id < ItemSettings::kItemCount; ++id) {
        SCOPED_TRACE(id);
        // The id is the last part of the resource's name, after a space. Changing that form breaks
        // the lookup, and the assertion below then stops before the null is used.
        auto* stats =
            engine::Resources::Load<Game::ItemBaseStats>("ItemStats/ItemStatsConfig " + std::to_string(id));
        ASSERT_NE(stats, nullptr);
        EXPECT_EQ(stats->Id, id);
        EXPECT_EQ(stats->ScoreMerge, settings.items[id].itemScore);
        EXPECT_FLOAT_EQ(stats->Area, settings.items[id].area);
        EXPECT_FLOAT_EQ(stats->Mass, settings.items[id].mass);
        ASSERT_NE(stats->physicsMaterial, nullptr);
        EXPECT_FLOAT_EQ(stats->physicsMaterial->friction(), settings.items[id].friction);
        EXPECT_EQ(stats->spritesTheme.size(), 1u);
    }
}

TEST_F(ItemAssetsTest, EveryEffectPlaysAndDestroysItself) {
    auto* player = engine::GameObject::Create("Particles")->AddComponent<Game::ParticleController>();
    // The player takes its effects from this list by index, so the order of the templates gives
    // each effect its number.
    player->par = Game::ItemAssets::ParticleTemplates();
    ASSERT_EQ(player->par.size(), static_cast<size_t>(Game::ParticleEffects::kCount));
    for (int n = 0; n < Game::ParticleEffects::kCount; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(player->par[n], nullptr);
        // A handle turns false when its object is destroyed, which is what the last check relies
        // on; a plain pointer would dangle. The switch effect is played under a parent, the others
        // at a point in the scene.
        engine::Handle<engine::GameObject> copy =
            n == Game::ParticleEffects::kSwitch ? player->PlayParticleByParent(n, &player->transform(), 1)
                                                : player->PlayParticle(n, {1, 2, 0}, {-90, 0, 0}, 3);
        ASSERT_TRUE(copy);
        // The copy must survive the first frames and already show particles, so an effect that
        // removed itself too early fails here and not as a success below.
        Frames(2);
        ASSERT_TRUE(copy);
        auto* ps = copy->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(ps, nullptr);
        EXPECT_GT(ps->particleCount(), 0) << "it plays at once";
        Seconds(3);
        EXPECT_FALSE(copy) << "done within 3 s, it is gone";
    }
}

TEST_F(ItemAssetsTest, EffectsArePlacedAsAsked) {
    // Nothing in this test placed a player beforehand; Instance supplies one, and asking again
    // must return the same one.
    auto* player = Game::ParticleController::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject().name(), "ParticleController");
    EXPECT_EQ(Game::ParticleController::Instance(), player) << "one player per scene";
    player->par = Game::ItemAssets::ParticleTemplates();

    // A free effect takes its place in world coordinates and the same scale on all three axes. The
    // angle of -90 is read back as 270, since angles are reported from 0 to 360.
    engine::GameObject* free = player->PlayParticle(3, {1, 2, 0}, {-90, 0, 0}, 3);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->transform().parent(), nullptr);
    EXPECT_EQ(free->transform().position(), (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(free->transform().localScale(), (engine::Vector3{3, 3, 3}));
    EXPECT_NEAR(free->transform().localEulerAngles().x, 270, 1e-3f);

    auto* parent = engine::GameObject::Create("Carried");
    parent->transform().SetPosition({-2, 1, 0});
    parent->transform().SetLocalScale({0.7f, 0.7f, 1});
    // The parent is moved and scaled to 0.7, yet the copy's local position is zero and its local
    // scale the 1 asked for. It follows its parent, so its size in the world is 0.7 of its own.
    engine::GameObject* attached =
        player->PlayParticleByParent(Game::ParticleEffects::kSwitch, &parent->transform(), 1);
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->transform().parent(), &parent->transform());
    EXPECT_EQ(attached->transform().localPosition(), engine::Vector3{});
    EXPECT_EQ(attached->transform().localScale(), (engine::Vector3{1, 1, 1}));

    // An effect authored with a rotation keeps it under a turned parent.
    auto* tilted = engine::Resources::Add(
        "Particles/Tilted", std::make_unique<engine::Prefab>("Tilted", [](engine::GameObject& root) {
            root.transform().SetLocalEulerAngles({-90, 0, 0});
        }));
    // The resources own the new prefab and the list only points to it. Added last, it is played by
    // the index size() - 1.
    player->par.push_back(tilted);
    // The parent's turn must not enter the copy's own angles: it keeps its 270 about x, and z
    // stays 0 instead of taking up 45 or cancelling it with -45.
    parent->transform().SetLocalEulerAngles({0, 0, 45});
    engine::GameObject* kept =
        player->PlayParticleByParent(static_cast<int>(player->par.size()) - 1, &parent->transform(), 2);
    ASSERT_NE(kept, nullptr);
    EXPECT_NEAR(kept->transform().localEulerAngles().x, 270, 1e-3f);
    EXPECT_NEAR(kept->transform().localEulerAngles().z, 0, 1e-3f);
    // Brings the list back to its normal length. With the extra entry still there, the index
    // kCount would be valid and the refusal below could not be tested.
    player->par.pop_back();

    // The valid numbers are 0 to 22, so kCount, which is 23, is the first one outside. It must
    // give null and a message naming the number, not a read past the end.
    EXPECT_EQ(player->PlayParticle(Game::ParticleEffects::kCount, {}, {}, 1), nullptr);
    EXPECT_TRUE(log->Contains("no effect number 23", engine::LogLevel::Error));
}

}  // namespace
