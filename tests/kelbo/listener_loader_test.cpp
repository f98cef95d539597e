/*
 * Covers the start-up loader and the listener components on a running engine fixture. The loader
 * tests put values in the save store, build settings assets that list variables and collections,
 * then run a frame so that the manager loads them and raises its event. The listener tests switch
 * game objects on and off, and check that a component is registered with exactly one event while
 * enabled and with none afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "kelbo/saveload/SaveLoadManager.h"
#include "kelbo/tessary/Tessary.h"
#include "save/SaveStore.h"
#include "support/Fixture.h"

using namespace Kelbo;
using engine::GameObject;
using engine::Resources;
using engine::SaveStore;

namespace {

// Shared by the traced types, which are built without arguments and so have no other way to reach
// a test's local vector. SetUp clears it, because it outlives each test.
std::vector<std::string> gOrder;

// Records the order in which the loader reaches it.
struct TracedInt : IntVariable {
    void Load() override {
        // Records the name before the base class loads, so the entry marks when the loader
        // arrived, whether or not a value was stored.
        gOrder.push_back(name);
        IntVariable::Load();
    }
};
struct TracedList : IntCollection {
    void Load() override {
        gOrder.push_back(name);
        IntCollection::Load();
    }
};
struct BrokenInt : IntVariable {
    // Fails before any value is read, to show how the loader treats an exception thrown by one
    // entry.
    void Load() override { throw std::runtime_error("unreadable"); }
};

class LoaderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gOrder.clear();
        engine::SceneManager::CreateScene("Init");
    }
    // Adds an asset and marks it for saving under the given key. The loader passes over an asset
    // without this mark, even if it is in the settings list.
    template <class T>
    T* Marked(const std::string& path, const std::string& key) {
        auto* v = Resources::Add(path, std::make_unique<T>());
        v->SetSaveLoad(true, key);
        return v;
    }
};

TEST_F(LoaderTest, LoadsVariablesThenCollectionsInListOrderAndRaisesOnce) {
    SaveStore::Default().Save("a", 10);
    SaveStore::Default().Save("list", std::vector<int>{1, 2});
    auto* vars = Resources::Add("settings/vars", std::make_unique<VariablesSettings>());
    auto* lists = Resources::Add("settings/lists", std::make_unique<CollectionsSettings>());
    auto* a = Marked<TracedInt>("vars/a", "a");
    auto* b = Marked<TracedInt>("vars/b", "b");
    auto* skipped = Resources::Add("vars/notMarked", std::make_unique<TracedInt>());
    skipped->SetAuthoredValue(77);
    auto* list = Marked<TracedList>("lists/list", "list");
    // The order b before a is deliberate, as it differs from the order of creation and of the
    // alphabet. The null entry and the unmarked variable in between must be passed over without
    // ending the loop.
    vars->Variables = {b, nullptr, skipped, a};
    lists->Collections = {nullptr, list};
    auto* loaded = Resources::Add("events/dataLoaded", std::make_unique<GameEvent>());
    std::vector<std::string> atRaise;
    int raised = 0;
    loaded->AddListener(WUXLib::Callback<>([&] {
        ++raised;
        // Takes a copy at the moment of the raise. If the event came before the collections were
        // loaded, this copy would lack "list" and differ from the final order.
        atRaise = gOrder;
    }));

    auto* go = GameObject::Create("SaveLoad");
    auto* manager = go->AddComponent<SaveLoadManager>();
    // The fields can be set after AddComponent because loading waits for Start, which runs in the
    // next frame.
    manager->variablesSettings = vars;
    manager->collectionsSettings = lists;
    manager->eventDataLoaded = loaded;
    EXPECT_TRUE(gOrder.empty());  // nothing before Start
    Frames(1);
    EXPECT_EQ(gOrder, (std::vector<std::string>{"b", "a", "list"}));
    EXPECT_EQ(atRaise, gOrder);  // raised after the last collection
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(a->Value(), 10);
    // Nothing was stored under "b", so loading leaves it at 0. The skipped variable keeps its
    // authored 77 because its Load is not called.
    EXPECT_EQ(b->Value(), 0);
    EXPECT_EQ(skipped->Value(), 77);
    EXPECT_EQ(list->ToArray(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(manager->initialized());

    // A second loader (a scene holding it entered again) goes away without loading or raising.
    auto* copy = GameObject::Create("SaveLoad copy")->AddComponent<SaveLoadManager>();
    copy->variablesSettings = vars;
    copy->eventDataLoaded = loaded;
    Frames(2);
    EXPECT_EQ(raised, 1);
    // Still the three entries b, a and list from the first loader; a second load of the variables
    // would have made it longer.
    EXPECT_EQ(gOrder.size(), 3u);
    EXPECT_EQ(SaveLoadManager::Instance(), manager);
}

TEST_F(LoaderTest, AFailingEntryDoesNotStopTheOthersOrTheEvent) {
    SaveStore::Default().Save("good", 5);
    auto* vars = Resources::Add("settings/vars", std::make_unique<VariablesSettings>());
    auto* broken = Marked<BrokenInt>("vars/broken", "broken");
    auto* good = Marked<IntVariable>("vars/good", "good");
    // The failing variable is placed first, so the good one loads only if the exception is caught
    // for each entry and not around the whole loop.
    vars->Variables = {broken, good};
    auto* loaded = Resources::Add("events/dataLoaded", std::make_unique<GameEvent>());
    int raised = 0;
    loaded->AddListener(WUXLib::Callback<>([&] { ++raised; }));
    auto* manager = GameObject::Create("SaveLoad")->AddComponent<SaveLoadManager>();
    manager->variablesSettings = vars;
    manager->eventDataLoaded = loaded;
    Frames(1);
    EXPECT_EQ(good->Value(), 5);
    EXPECT_EQ(raised, 1);
    // The failure is not silent: the error log has to contain the name of the entry that threw.
    EXPECT_TRUE(log->Contains("broken", engine::LogLevel::Error));
}

using ListenerTest = testing_support::EngineTest;

TEST_F(ListenerTest, RegisteredWhileEnabledAndFollowsRegister) {
    engine::SceneManager::CreateScene("Game");
    auto* first = Resources::Add("events/first", std::make_unique<GameEvent>());
    auto* second = Resources::Add("events/second", std::make_unique<GameEvent>());
    auto* go = GameObject::Create("listener");
    // Kept inactive so that the event can be assigned before the component is enabled and
    // registers itself.
    go->SetActive(false);
    auto* listener = go->AddComponent<GameEventListener>();
    listener->_event = first;
    int responses = 0;
    listener->_response.AddPersistentListener([&] { ++responses; });
    first->Raise();
    EXPECT_EQ(responses, 0);  // not enabled yet

    go->SetActive(true);
    first->Raise();
    EXPECT_EQ(responses, 1);
    go->SetActive(false);
    first->Raise();
    EXPECT_EQ(responses, 1);

    go->SetActive(true);
    listener->_event = second;
    listener->Register();  // leaves the first, joins the second
    first->Raise();
    second->Raise();
    // Of the two raises just the second event's counts, taking the total from 1 to 2. Still being
    // registered with the first as well would give 3.
    EXPECT_EQ(responses, 2);
    EXPECT_EQ(first->listenerCount(), 0u);

    engine::Object::Destroy(go);
    // Destroy takes effect when the frame runs, so the count is checked after it.
    Frames(1);
    EXPECT_EQ(second->listenerCount(), 0u);  // unregistered on the way out
}

TEST_F(ListenerTest, TypedListenerPassesTheValueAndHearsAVariable) {
    engine::SceneManager::CreateScene("Game");
    auto* ev = Resources::Add("events/text", std::make_unique<StringGameEvent>());
    auto* listener = GameObject::Create("typed")->AddComponent<StringGameEventListener>();
    listener->_event = ev;
    // The object was active when the component was added, so enabling happened while the event
    // reference was still empty. The explicit call registers it now that the reference is set.
    listener->Register();
    std::vector<std::string> got;
    listener->_response.AddPersistentListener([&](const std::string& s) { got.push_back(s); });
    ev->Raise("hello");
    EXPECT_EQ(got, std::vector<std::string>{"hello"});

    // A parameterless listener can listen to a variable: every assignment raises it.
    auto* flag = Resources::Add("vars/flag", std::make_unique<BoolVariable>());
    auto* plain = GameObject::Create("plain")->AddComponent<GameEventListener>();
    plain->_event = flag;
    plain->Register();
    int heard = 0;
    plain->_response.AddListener([&] { ++heard; });
    flag->Value(false);
    flag->Value(true);
    EXPECT_EQ(heard, 2);
}

// The event reference changes while the listener is enabled, then the listener goes away: it leaves the
// event it registered with, so that event's next raise reaches no destroyed listener.
TEST_F(ListenerTest, ListenerLeavesTheEventItRegisteredWithAfterItsReferenceChanged) {
    engine::SceneManager::CreateScene("Game");
    auto* oldPlain = Resources::Add("events/old", std::make_unique<GameEvent>());
    auto* newPlain = Resources::Add("events/new", std::make_unique<GameEvent>());
    auto* oldTyped = Resources::Add("events/oldText", std::make_unique<StringGameEvent>());
    auto* newTyped = Resources::Add("events/newText", std::make_unique<StringGameEvent>());
    auto* go = GameObject::Create("listeners");
    go->SetActive(false);
    auto* plain = go->AddComponent<GameEventListener>();
    auto* typed = go->AddComponent<StringGameEventListener>();
    plain->_event = oldPlain;
    typed->_event = oldTyped;
    go->SetActive(true);
    // Changes the references without calling Register, so the components are still in the lists of
    // the old events.
    plain->_event = newPlain;
    typed->_event = newTyped;

    // Disabling must leave the event that was actually joined. Going by the current reference
    // would remove the listener from the new event and keep it in the old one.
    go->SetActive(false);
    EXPECT_EQ(oldPlain->listenerCount(), 0u);
    EXPECT_EQ(oldTyped->listenerCount(), 0u);
    go->SetActive(true);  // enabling again registers with the current reference
    EXPECT_EQ(newPlain->listenerCount(), 1u);
    EXPECT_EQ(oldPlain->listenerCount(), 0u);

    // Repeats the mismatch in the other direction, registered with the new events and pointing at
    // the old ones, this time ending in destruction instead of disabling.
    plain->_event = oldPlain;
    typed->_event = oldTyped;
    engine::Object::Destroy(go);
    Frames(1);
    EXPECT_EQ(newPlain->listenerCount(), 0u);
    oldPlain->Raise();
    newPlain->Raise();
    oldTyped->Raise("after");
    newTyped->Raise("after");  // under ASan a listener left behind is a use after free here
}

}  // namespace
