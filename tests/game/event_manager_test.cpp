/*
 * Checks how callbacks registered under an event name are called, ordered and removed. Component
 * handlers and lambdas append a label to one shared list, and each test compares that list with
 * the calls it expects. Raising is synchronous, so the list can be read as soon as TriggerEvent
 * returns. The callback table belongs to the process and not to a test, which is why the fixture
 * notes what goes through its Register helper and takes it out again in TearDown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "game/eventmaster/EventManager.h"
#include "support/Fixture.h"

using namespace engine;
using Game::EventManager;
using Game::EventName;

namespace {

// Holds the labels in the order of the calls. It is cleared in SetUp and between raises, so that
// each raise is judged by itself.
std::vector<std::string> gCalls;

// The label is read when the event arrives, so it can be set after the component is added or even
// after it is registered.
struct Handler : Component {
    std::string label;
    void OnFinish() { gCalls.push_back(label); }
};

class EventManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gCalls.clear();
    }
    void TearDown() override {
        // A test may already have removed some of these; removing a callback that is no longer
        // there has no effect.
        for (auto& cb : registered) EventManager::UnRegisterEvent(cb.first, cb.second);
        EngineTest::TearDown();
    }
    // Registers and remembers, so that the process-wide table is left as found.
    EventManager::CallBackType Register(EventName name, EventManager::CallBackType cb) {
        EventManager::RegisterEvent(name, cb);
        registered.emplace_back(name, cb);
        return cb;
    }
    std::vector<std::pair<EventName, EventManager::CallBackType>> registered;
};

TEST_F(EventManagerTest, RaisesInRegistrationOrderAndOnlyThatName) {
    SceneManager::CreateScene("Game");
    auto* hud = GameObject::Create("hud")->AddComponent<Handler>();
    hud->label = "hud";
    auto* manager = GameObject::Create("manager")->AddComponent<Handler>();
    manager->label = "manager";
    Register(EventName::FinishGame, {hud, &Handler::OnFinish});
    Register(EventName::FinishGame, {manager, &Handler::OnFinish});
    // Registered under another name, this must stay silent when FinishGame is raised.
    Register(EventName::Replay, [] { gCalls.push_back("replay"); });

    EventManager::TriggerEvent(EventName::FinishGame);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"hud", "manager"}));
    gCalls.clear();
    EventManager::TriggerEvent(EventName::GetItem);  // nobody registered
    EXPECT_TRUE(gCalls.empty());
}

// The table keeps duplicates: the same callback registered twice is called twice per raise, and
// each removal takes out one of the two.
TEST_F(EventManagerTest, DoubleRegistrationNeedsTwoRemovals) {
    SceneManager::CreateScene("Game");
    auto* h = GameObject::Create("h")->AddComponent<Handler>();
    h->label = "h";
    EventManager::CallBackType cb{h, &Handler::OnFinish};
    EventManager::RegisterEvent(EventName::UseTool, cb);
    EventManager::RegisterEvent(EventName::UseTool, cb);
    EventManager::TriggerEvent(EventName::UseTool);
    EXPECT_EQ(gCalls.size(), 2u);

    gCalls.clear();
    // Built anew from the same component and method. Removal goes by equality, so the caller need
    // not keep the original object.
    EventManager::UnRegisterEvent(EventName::UseTool, {h, &Handler::OnFinish});  // an equal callback
    EventManager::TriggerEvent(EventName::UseTool);
    EXPECT_EQ(gCalls.size(), 1u);

    gCalls.clear();
    EventManager::UnRegisterEvent(EventName::UseTool, cb);
    EventManager::UnRegisterEvent(EventName::UseTool, cb);  // nothing left: no effect
    EventManager::TriggerEvent(EventName::UseTool);
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(EventManagerTest, RemovingANeverRegisteredCallbackChangesNothing) {
    Register(EventName::EndUseTool, [] { gCalls.push_back("kept"); });
    // Two lambdas are different callbacks even with the same signature, so this one matches
    // nothing in the table and the kept one still runs.
    EventManager::UnRegisterEvent(EventName::EndUseTool, [] { gCalls.push_back("other"); });
    EventManager::TriggerEvent(EventName::EndUseTool);
    EXPECT_EQ(gCalls, std::vector<std::string>{"kept"});
}

TEST_F(EventManagerTest, AHandlerRemovingSkipsTheRemovedAndAddingWaitsForTheNextRaise) {
    EventManager::CallBackType late = [] { gCalls.push_back("late"); };
    EventManager::CallBackType second = [] { gCalls.push_back("second"); };
    // Captures the two local callbacks by reference, so this handler must not be raised after the
    // test body has returned.
    Register(EventName::CheckFinishGame, [&] {
        gCalls.push_back("first");
        EventManager::UnRegisterEvent(EventName::CheckFinishGame, second);
        EventManager::RegisterEvent(EventName::CheckFinishGame, late);
    });
    Register(EventName::CheckFinishGame, second);
    registered.emplace_back(EventName::CheckFinishGame, late);

    EventManager::TriggerEvent(EventName::CheckFinishGame);
    EXPECT_EQ(gCalls, std::vector<std::string>{"first"});  // removed one not reached, new one not yet
    gCalls.clear();
    // The second raise finds the callback added during the first one, and the removed one stays
    // out.
    EventManager::TriggerEvent(EventName::CheckFinishGame);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"first", "late"}));
}

TEST_F(EventManagerTest, DestroyedComponentIsNotCalled) {
    SceneManager::CreateScene("Game");
    auto* gone = GameObject::Create("gone")->AddComponent<Handler>();
    gone->label = "gone";
    auto* stays = GameObject::Create("stays")->AddComponent<Handler>();
    stays->label = "stays";
    Register(EventName::DeActiveItem, {gone, &Handler::OnFinish});
    Register(EventName::DeActiveItem, {stays, &Handler::OnFinish});
    Object::Destroy(&gone->gameObject());
    // The destruction takes effect with a frame. The callback is still registered afterwards, so
    // it is the raise that has to pass over it and go on to the next one.
    Frames(1);
    EventManager::TriggerEvent(EventName::DeActiveItem);
    EXPECT_EQ(gCalls, std::vector<std::string>{"stays"});
}

}  // namespace
