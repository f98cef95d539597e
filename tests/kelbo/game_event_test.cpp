/*
 * Exercises the raise order, duplicate handling and removal rules of the parameterless and typed
 * events. Each test registers listeners or callbacks that append to a shared vector, raises the
 * event, and compares that vector with the exact expected sequence. Later tests reach the same
 * lists through the IGameEvent interfaces and through a variable, which raises on assignment.
 * Vectors and counters captured by reference are declared in the test body and must outlive the
 * raises.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelbo/tessary/Tessary.h"

using namespace Kelbo;

namespace {

// Implements both listener interfaces, so one object can sit in a parameterless list and a typed
// one. The label tells which object ran, and the appended number shows that the typed overload was
// the one called: "t1-" raised with 7 records "t1-7".
struct Recorder : IGameEventListener<>, IGameEventListener<int> {
    Recorder(std::vector<std::string>& out, std::string label) : out(out), label(std::move(label)) {}
    void OnEventRaised() override { out.push_back(label); }
    void OnEventRaised(const int& v) override { out.push_back(label + std::to_string(v)); }
    std::vector<std::string>& out;
    std::string label;
};

TEST(GameEventTest, ListenersRunInReverseRegistrationOrderWithoutDuplicates) {
    std::vector<std::string> calls;
    Recorder a(calls, "A"), b(calls, "B"), c(calls, "C");
    GameEvent ev;
    ev.AddListener(&a);
    ev.AddListener(&b);
    ev.AddListener(&c);
    ev.AddListener(&a);  // already there
    WUXLib::Callback<> action = [&] { calls.push_back("action"); };
    ev.AddListener(action);
    // Both additions pass the same Callback object, and the expected single "action" shows that
    // the second one is recognised as a duplicate.
    ev.AddListener(action);
    ev.Raise();
    // The repeated &a neither adds a call nor moves A to the newest place, otherwise A would run
    // first. Listener objects run before callbacks, although the callback was registered last.
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A", "action"}));

    calls.clear();
    ev.RemoveListener(&b);
    ev.RemoveListener(&b);  // not there any more: nothing
    ev.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "A", "action"}));
}

TEST(GameEventTest, TypedRaiseWalksItsFourListsInOrder) {
    std::vector<std::string> calls;
    Recorder plain1(calls, "p1"), plain2(calls, "p2"), typed1(calls, "t1-"), typed2(calls, "t2-");
    IntGameEvent ev;
    // The cast is required: a Recorder converts to either listener interface and this event has an
    // overload for both, so a bare pointer would be ambiguous.
    ev.AddListener(static_cast<IGameEventListener<>*>(&plain1));
    ev.AddListener(static_cast<IGameEventListener<>*>(&plain2));
    ev.AddListener(static_cast<IGameEventListener<int>*>(&typed1));
    ev.AddListener(static_cast<IGameEventListener<int>*>(&typed2));
    ev.AddListener(WUXLib::Callback<const int&>([&](int v) { calls.push_back("ta" + std::to_string(v)); }));
    ev.AddListener(WUXLib::Callback<>([&] { calls.push_back("pa"); }));
    ev.Raise(7);
    // The four lists run as typed objects, parameterless objects, typed callbacks, parameterless
    // callbacks. Within each object list the newest runs first, hence t2 before t1 and p2 before
    // p1.
    EXPECT_EQ(calls, (std::vector<std::string>{"t2-7", "t1-7", "p2", "p1", "ta7", "pa"}));

    calls.clear();
    ev.RemoveAll();  // the parameterless lists only
    ev.Raise(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"t2-8", "t1-8", "ta8"}));
    EXPECT_EQ(ev.ToString(), "GameEventBase<Int32>");
}

// Changes the callback list from inside a running raise. An entry removed before its turn is not
// called, an entry added during the raise waits for a later one, and the remaining entries are
// neither skipped nor repeated.
TEST(GameEventTest, RaiseSurvivesCallbacksThatChangeTheLists) {
    // Registered in order 0..3, so called 3, 2, 1, 0.
    struct Case {
        const char* what;
        std::vector<int> removedBy3;  // entries callback 3 removes
        bool addsNew;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"removes itself", {3}, false, {3, 2, 1, 0}},
        {"removes two not yet called", {1, 2}, false, {3, 0}},
        {"removes everything", {0, 1, 2, 3}, false, {3}},
        {"adds one", {}, true, {3, 2, 1, 0}},
    };
    for (const auto& c : cases) {
        GameEvent ev;
        std::vector<int> calls;
        std::vector<WUXLib::Callback<>> cbs;
        for (int i = 0; i < 4; ++i) cbs.push_back([&calls, i] { calls.push_back(i); });
        WUXLib::Callback<> added = [&calls] { calls.push_back(99); };
        // Replaces the plain callback 3 before registration, because the event must receive this
        // version. It records its own call first, so 3 is present in every expected list even when
        // it removes itself.
        cbs[3] = [&, c] {
            calls.push_back(3);
            for (int r : c.removedBy3) ev.RemoveListener(cbs[r]);
            if (c.addsNew) ev.AddListener(added);
        };
        for (auto& cb : cbs) ev.AddListener(cb);
        ev.Raise();
        EXPECT_EQ(calls, c.expected) << c.what;
        // Checks the list after the raise as well as the calls made: removing two of four leaves
        // 2, and adding one leaves 5, though the new one was not called.
        EXPECT_EQ(ev.listenerCount(), 4 - c.removedBy3.size() + (c.addsNew ? 1 : 0)) << c.what;
    }
}

// Code that holds only the interface reaches the asset's own lists, in the asset's order.
TEST(GameEventTest, HoldersOfTheInterfacesReachTheEventsLists) {
    std::vector<std::string> calls;
    Recorder plain(calls, "p"), typed(calls, "t");
    IntGameEvent asset;
    // Registration goes through the interface reference, while the final count is read from the
    // asset, so both must work on the same lists.
    IGameEvent<int>& held = asset;
    held.AddListener(static_cast<IGameEventListener<>*>(&plain));
    held.AddListener(static_cast<IGameEventListener<int>*>(&typed));
    held.AddListener(WUXLib::Callback<const int&>([&](int v) { calls.push_back("ta" + std::to_string(v)); }));
    held.AddListener(WUXLib::Callback<>([&] { calls.push_back("pa"); }));
    held.Raise(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"t5", "p", "ta5", "pa"}));

    calls.clear();
    IGameEvent<>& untyped = held;
    untyped.Raise();  // without a value: the parameterless lists only
    EXPECT_EQ(calls, (std::vector<std::string>{"p", "pa"}));

    calls.clear();
    // Emptying through the untyped interface drops "p" and "pa". With the typed object removed
    // next, just the typed callback is left, which gives the final count of 1.
    untyped.RemoveAll();
    held.RemoveListener(static_cast<IGameEventListener<int>*>(&typed));
    held.Raise(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"ta6"}));
    EXPECT_EQ(asset.listenerCount(), 1u);
}

// A variable held as a parameterless event: assigning raises it, and emptying it through the interface
// also drops the run-time listeners of its change event.
TEST(GameEventTest, AVariableHeldAsAnEventIsRaisedByAssignmentAndEmptiedWhole) {
    IntVariable variable;
    IGameEvent<>& held = variable;
    int raised = 0, changed = 0;
    held.AddListener(WUXLib::Callback<>([&] { ++raised; }));
    variable.AddListener(WUXLib::Callback<const int&>([&](int) { ++changed; }));
    // One assignment reaches both kinds of callback, the parameterless one added through the
    // interface and the typed one added on the variable.
    variable.Value(3);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(changed, 1);

    held.RemoveAll();
    variable.Value(4);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(changed, 1);
}

}  // namespace
