#pragma once
// The game scene with a board laid out by hand, for the tools: items placed on the floor of the container,
// taps at world points, and a record of the bus events the tools raise and hear.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/Transform.h"
#include "fyxcommon/scenes/SceneManagerWrapper.h"
#include "game/controllers/ToolController.h"
#include "game/datas/GameDataManager.h"
#include "game/eventmaster/EventManager.h"
#include "gameplay_fixture.h"
#include "physics/Rigidbody2D.h"

namespace gameplay_test {

// Every raise of the listed bus events, in order; leaves the process-wide bus as it found it.
class BusLog {
public:
    explicit BusLog(std::vector<Game::EventName> names) {
        for (Game::EventName name : names) {
            Game::EventManager::CallBackType cb = [this, name] { raised.push_back(name); };
            Game::EventManager::RegisterEvent(name, cb);
            registered.emplace_back(name, cb);
        }
    }
    ~BusLog() {
        for (auto& [name, cb] : registered) Game::EventManager::UnRegisterEvent(name, cb);
    }
    BusLog(const BusLog&) = delete;
    BusLog& operator=(const BusLog&) = delete;

    int Count(Game::EventName name) const {
        return static_cast<int>(std::count(raised.begin(), raised.end(), name));
    }
    std::vector<Game::EventName> raised;

private:
    std::vector<std::pair<Game::EventName, Game::EventManager::CallBackType>> registered;
};

class ToolTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        tools = gm->toolController.Get();
        ASSERT_NE(tools, nullptr);
        engine::SceneManager::Register(Game::SceneConst::ToolPanel, [](engine::Scene&) {});
    }

    // Chooses `type` with its button (one use in stock) and takes the panel's part.
    void Arm(Game::CurrencyType type) {
        currency().tool[static_cast<size_t>(type)].Amount = 1;
        tools->ChangeCurrency(static_cast<int>(type));
        UseFromPanel();
    }
    // The panel's use: one use off the stock, UseTool, the touch back, the panel closed.
    void UseFromPanel() {
        Frames(2);  // the panel opens
        ASSERT_TRUE(FyxCommon::SceneManagerWrapper::IsSceneLoaded(Game::SceneConst::ToolPanel));
        currency().GetCurrentTool().Amount -= 1;
        Game::EventManager::TriggerEvent(Game::EventName::UseTool);
        vars.isActivePopUp->Value(false);
        FyxCommon::SceneManagerWrapper::Close(Game::SceneConst::ToolPanel);
        Frames(2);
    }

    Game::Currency& currency() const { return Game::GameDataManager::Instance()->LocalData().Currency(); }

    // Restored items (no impulse) at (x, the floor) for each (x, id), left to settle.
    std::vector<engine::Handle<Game::ItemBase>> Lay(const std::vector<std::pair<float, int>>& items) {
        std::vector<engine::Handle<Game::ItemBase>> out;
        for (auto [x, id] : items)
            out.push_back(spawner->SpawnItem({x, -5.0f, 0}, id, {}, /*isLoaditem=*/true));
        Seconds(1.5f);
        return out;
    }

    void TapWorld(engine::Vector3 world) {
        engine::Vector3 s = gm->mainCamera->WorldToScreenPoint(world);
        input.Tap({s.x, s.y});
        Frames(2);
    }
    void TapItem(const engine::Handle<Game::ItemBase>& item) { TapWorld(item->transform().position()); }
    // Inside the container, above every item laid on the floor.
    void TapEmpty() { TapWorld({0, 2.0f, 0}); }

    static bool Marked(const engine::Handle<Game::ItemBase>& item) {
        return item->transform().GetChild(1)->gameObject().activeSelf();
    }
    static engine::RigidbodyType2D Body(const engine::Handle<Game::ItemBase>& item) {
        return item->GetComponent<engine::Rigidbody2D>()->bodyType();
    }

    Game::ToolController* tools = nullptr;
};

}  // namespace gameplay_test
