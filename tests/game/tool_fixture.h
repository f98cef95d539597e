#pragma once
// The game scene with a board laid out by hand, for the tools and their panels: items placed on the floor
// of the container, taps at world points and on buttons, scripted ad objects, and a record of the bus events
// the tools raise and hear.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/Transform.h"
#include "fyxcommon/scenes/SceneManagerWrapper.h"
#include "game/controllers/ToolController.h"
#include "game/datas/GameDataManager.h"
#include "game/eventmaster/EventManager.h"
#include "game/panels/ToolPanelController.h"
#include "game/scenes/ToolPanelScenes.h"
#include "gameplay_fixture.h"
#include "kelbo/ads/FakeAds.h"
#include "kelbo/ads/KelboAdManager.h"
#include "physics/Rigidbody2D.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/RectTransformUtility.h"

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
        Game::RegisterToolPanelScenes();
        InstallAds();
    }

    // Scripted ad objects in place of the networks' (none ready until a test loads them).
    void InstallAds() {
        auto* ads = Kelbo::KelboAdManager::Instance();
        rewarded = engine::GameObject::Create("FakeRewarded")->AddComponent<ads_test::FakeRewarded>();
        inter = engine::GameObject::Create("FakeInter")->AddComponent<ads_test::FakeInter>();
        collapsible = engine::GameObject::Create("FakeCollapsible")->AddComponent<ads_test::FakeBanner>();
        banner = engine::GameObject::Create("FakeBanner")->AddComponent<ads_test::FakeBanner>();
        rewarded->Init("rewarded-unit");
        inter->Init("inter-unit");
        collapsible->Init("collapsible-unit");
        banner->Init("banner-unit");
        ads->rewardedVideo = rewarded;
        ads->interstitial = inter;
        ads->collapsibleBanner = collapsible;
        ads->banner = banner;
    }

    // Chooses `type` with its button, with one use in stock, and uses it from the panel.
    void Arm(Game::CurrencyType type) {
        currency().tool[static_cast<size_t>(type)].Amount = 1;
        tools->ChangeCurrency(static_cast<int>(type));
        UseFromPanel();
    }
    // Taps the open panel's use button and waits for the panel to close.
    void UseFromPanel() {
        Game::ToolPanelController* panel = OpenToolPanel();
        ASSERT_NE(panel, nullptr);
        Tap(*panel->useBtn);
        Seconds(0.2f);
    }
    Game::ToolPanelController* OpenToolPanel() {
        Frames(2);  // the panel's scene loads
        return engine::FindObjectOfType<Game::ToolPanelController>();
    }

    static bool Open(const std::string& scene) {
        return FyxCommon::SceneManagerWrapper::IsSceneLoaded(scene);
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
    ads_test::FakeRewarded* rewarded = nullptr;
    ads_test::FakeInter* inter = nullptr;
    ads_test::FakeBanner* collapsible = nullptr;
    ads_test::FakeBanner* banner = nullptr;
};

}  // namespace gameplay_test
