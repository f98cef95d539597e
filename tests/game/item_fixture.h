#pragma once
// A small board for the item tests: physics, the registered item assets, a container (floor, walls and
// the danger line), the spawner with its pool, and a stand-in for the game manager's merge handling that
// records what it was told and creates the merged item as the game does.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameObject.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "core/Transform.h"
#include "game/controllers/MergeNotifications.h"
#include "game/controllers/SpawnItemController.h"
#include "game/eventmaster/EventManager.h"
#include "game/items/ItemBase.h"
#include "game/scenes/ItemAssets.h"
#include "game/scenes/ItemSettings.h"
#include "kelbo/tessary/Tessary.h"
#include "physics/BoxCollider2D.h"
#include "physics/Physics2D.h"
#include "physics/Rigidbody2D.h"
#include "support/Fixture.h"

namespace items_test {

// What the game manager does with the merge notifications, recorded.
class MergeRecorder : public engine::Component {
public:
    struct Created {
        engine::Vector3 position;
        int id;
    };
    Game::SpawnItemController* spawner = nullptr;
    std::vector<Created> created;
    std::vector<int> points;
    std::vector<Game::ItemBase*> made;  // the items created, alive until the next frame's end at least

    void OnChangeMergeItem(engine::Vector3 position, int id) {
        created.push_back({position, id});
        if (spawner) made.push_back(spawner->SpawnItem(position, id, {}, false));
    }
    void OnChangeUpdateScore(int gained) { points.push_back(gained); }
};

// Counts the bus event FinishGame.
class FinishCounter : public engine::Component {
public:
    int count = 0;
    void OnFinish() { ++count; }
};

class ItemBoardTest : public testing_support::EngineTest {
protected:
    static constexpr float kFloorTop = -6.9f;
    static constexpr float kDangerY = 4.0f;

    void SetUp() override {
        EngineTest::SetUp();
        engine::Physics2D::Install();
        engine::SceneManager::CreateScene("Game");
        Game::MergeNotifications::OnMergeItem.Clear();
        Game::MergeNotifications::OnUpdateScore.Clear();

        auto loaded = Game::ItemSettings::Load();
        ASSERT_TRUE(loaded.has_value());
        settings = *loaded;
        isFinishGame =
            engine::Resources::Add("Variables/isFinishGame", std::make_unique<Kelbo::BoolVariable>());
        Game::ItemAssets::Register(settings, isFinishGame);

        Wall({0, kFloorTop - 0.5f}, {12, 1});
        Wall({-5.42f, 0}, {1, 16});
        Wall({5.42f, 0}, {1, 16});
        auto* line = engine::GameObject::Create("DangerLine");
        line->SetTag(Game::ItemBase::FinishTag);
        line->transform().SetPosition({0, kDangerY, 0});
        auto* trigger = line->AddComponent<engine::BoxCollider2D>();
        trigger->SetSize({9.84f, 0.1f});
        trigger->SetIsTrigger(true);

        pool = &engine::GameObject::Create("ItemPool")->transform();
        spawner = engine::GameObject::Create("Spawner")->AddComponent<Game::SpawnItemController>();
        spawner->SetItemPool(pool);
        spawner->itemFr = Game::ItemAssets::ItemTemplates();
        spawner->sprites = Game::ItemAssets::PreviewSprites();

        recorder = engine::GameObject::Create("GameManager")->AddComponent<MergeRecorder>();
        recorder->spawner = spawner;
        Game::MergeNotifications::OnMergeItem += {recorder, &MergeRecorder::OnChangeMergeItem};
        Game::MergeNotifications::OnUpdateScore += {recorder, &MergeRecorder::OnChangeUpdateScore};
        finish = recorder->gameObject().AddComponent<FinishCounter>();
        Game::EventManager::RegisterEvent(Game::EventName::FinishGame, {finish, &FinishCounter::OnFinish});
    }

    void TearDown() override {
        Game::MergeNotifications::OnMergeItem.Clear();
        Game::MergeNotifications::OnUpdateScore.Clear();
        EngineTest::TearDown();
    }

    static engine::GameObject* Wall(engine::Vector2 center, engine::Vector2 size) {
        auto* go = engine::GameObject::Create("Wall");
        go->transform().SetPosition(center);
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }

    // An item in the container as a restore makes it: dynamic, may merge at once, no sound or impulse.
    Game::ItemBase* Place(int id, engine::Vector2 at) { return spawner->SpawnItem(at, id, {}, true); }
    float Radius(int id) const { return settings.items[static_cast<size_t>(id)].radius; }
    int Score(int id) const { return settings.items[static_cast<size_t>(id)].itemScore; }
    // Items of the pool, alive and not on their way out.
    std::vector<Game::ItemBase*> LiveItems() const {
        std::vector<Game::ItemBase*> out;
        for (int i = 0; i < pool->childCount(); ++i) {
            auto& go = pool->GetChild(i)->gameObject();
            if (auto* item = go.GetComponent<Game::ItemBase>(); item && !go.destroyRequested())
                out.push_back(item);
        }
        return out;
    }

    Game::ItemSettings settings;
    Kelbo::BoolVariable* isFinishGame = nullptr;
    engine::Transform* pool = nullptr;
    Game::SpawnItemController* spawner = nullptr;
    MergeRecorder* recorder = nullptr;
    FinishCounter* finish = nullptr;
};

}  // namespace items_test
