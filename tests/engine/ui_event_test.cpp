/*
 * Drives an event through adding, invoking, removing, copying, moving and destroying, and reads
 * the outcome from a Counter component or from a log of strings. Listeners are persistent or
 * run-time, and both kinds can be tied to a target object whose destruction silences them. The
 * fixture creates a scene first, because the target objects are created in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "support/Fixture.h"
#include "ui/Event.h"

namespace {

using engine::Event;
using engine::GameObject;

class EventTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Test");
    }
};

class Counter : public engine::Component {
public:
    void Add(int n) { total += n; }
    int total = 0;
};

TEST_F(EventTest, ArgumentsReachEveryKindOfListener) {
    auto* counter = GameObject::Create("Counter")->AddComponent<Counter>();
    Event<int> changed;
    std::vector<int> seen;
    changed.AddPersistentListener(counter, &Counter::Add);
    changed.AddListener([&](int v) { seen.push_back(v); });
    changed.AddListener(counter, &Counter::Add);
    changed.Invoke(4);
    changed.Invoke(5);
    EXPECT_EQ(seen, (std::vector<int>{4, 5}));
    // The counter is registered twice, once persistently and once at run time, so it receives both
    // values twice: 2 x (4 + 5) = 18.
    EXPECT_EQ(counter->total, 18);
    EXPECT_EQ(changed.GetPersistentEventCount(), 1);
    // The lambda and the run-time Add are counted here; the persistent listener is not.
    EXPECT_EQ(changed.listenerCount(), 2);
}

TEST_F(EventTest, ListenersOfADestroyedObjectAreSkipped) {
    auto* go = GameObject::Create("Panel");
    auto* counter = go->AddComponent<Counter>();
    Event<int> e;
    int others = 0;
    e.AddPersistentListener(counter, [counter](int v) { counter->Add(v); });  // would touch freed memory
    e.AddListener(counter, [counter](int v) { counter->Add(v); });
    e.AddListener([&](int) { ++others; });
    // The component dies with its object, so the event has to skip both lambdas by checking the
    // target it was given, since it cannot see the pointer they captured.
    engine::Object::DestroyImmediate(go);
    e.Invoke(1);
    EXPECT_EQ(others, 1);
}

TEST_F(EventTest, CopiesKeepTheirOwnListsAndMovedFromEventsAreEmpty) {
    std::vector<std::string> calls;
    Event<> a;
    a.AddListener([&] { calls.push_back("first"); });
    Event<> b = a;
    b.AddListener([&] { calls.push_back("only b"); });
    a.Invoke();
    b.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "only b"}));

    Event<> c = std::move(b);
    calls.clear();
    b.Invoke();  // empty, still usable
    b.AddListener([&] { calls.push_back("new b"); });
    b.Invoke();
    c.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"new b", "first", "only b"}));
}

TEST_F(EventTest, AResponseChangingTheRunTimeListenersActsOnTheSameInvocation) {
    auto* counter = GameObject::Create("Counter")->AddComponent<Counter>();
    Event<int> e;
    std::vector<std::string> calls;
    bool first = true;
    e.AddPersistentListener(counter, [&](int) {
        calls.push_back("response");
        // exchange returns the old value, so the list is edited during the first Invoke and later
        // ones just log.
        if (!std::exchange(first, false)) return;
        e.RemoveListener(counter, &Counter::Add);
        e.AddListener([&](int) { calls.push_back("added"); });
    });
    e.AddListener(counter, &Counter::Add);
    e.AddListener([&](int) { calls.push_back("kept"); });
    e.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"response", "kept"}));  // not reached, not yet
    EXPECT_EQ(counter->total, 0);
    calls.clear();
    e.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"response", "kept", "added"}));
}

TEST_F(EventTest, AnEventDestroyedByItsOwnListenerFinishesTheInvocation) {
    // The event is held by pointer so that a listener can delete it while Invoke is still running.
    // The second listener must still be called, so the invocation cannot rely on the event object
    // after the first one returns.
    auto holder = std::make_unique<Event<>>();
    std::vector<std::string> calls;
    holder->AddListener([&] {
        calls.push_back("destroys");
        holder.reset();
    });
    holder->AddListener([&] { calls.push_back("after"); });
    holder->Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"destroys", "after"}));
}

}  // namespace
