#include "wuxlib/common/Callback.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "support/Fixture.h"

using WUXLib::Callback;
using WUXLib::MulticastCallback;

namespace {

std::vector<std::string> gCalls;

struct Plain {
    std::string label;
    void Ping() { gCalls.push_back(label); }
    void Pong() { gCalls.push_back(label + "-pong"); }
};
void FreeA() { gCalls.push_back("freeA"); }
void FreeB() { gCalls.push_back("freeB"); }

struct Listener : engine::Component {
    void Ping() { gCalls.push_back("component"); }
};

TEST(CallbackTest, EqualityFollowsObjectAndMethod) {
    Plain a{"a"}, b{"b"};
    auto lambda = [] {};
    Callback<> copied = lambda;
    struct Case {
        const char* what;
        Callback<> left, right;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"same object and method", {&a, &Plain::Ping}, {&a, &Plain::Ping}, true},
        {"other object", {&a, &Plain::Ping}, {&b, &Plain::Ping}, false},
        {"other method", {&a, &Plain::Ping}, {&a, &Plain::Pong}, false},
        {"same free function", FreeA, FreeA, true},
        {"other free function", FreeA, FreeB, false},
        {"copy of a wrapped lambda", copied, copied, true},
        {"the same lambda wrapped twice", lambda, lambda, false},
        {"empty and empty", nullptr, Callback<>(), true},
        {"empty and bound", nullptr, {&a, &Plain::Ping}, false},
        {"free function and lambda", FreeA, [] { FreeA(); }, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.left == c.right, c.equal) << c.what;
}

TEST(CallbackTest, CallsWithArgumentsAndEmptyDoesNothing) {
    int sum = 0;
    Callback<int, int> add = [&](int x, int y) { sum += x + y; };
    add(2, 3);
    EXPECT_EQ(sum, 5);
    Callback<int, int> empty;
    EXPECT_FALSE(empty);
    empty(1, 1);  // no crash, no effect
    EXPECT_EQ(sum, 5);
}

using CallbackObjectTest = testing_support::EngineTest;

TEST_F(CallbackObjectTest, BoundComponentIsSkippedOnceDestroyed) {
    gCalls.clear();
    engine::SceneManager::CreateScene("Game");
    auto* listener = engine::GameObject::Create("listener")->AddComponent<Listener>();
    Callback<> cb{listener, &Listener::Ping};
    cb();
    EXPECT_TRUE(cb.targetAlive());
    engine::Object::Destroy(&listener->gameObject());
    Frames(1);
    EXPECT_FALSE(cb.targetAlive());
    cb();
    EXPECT_EQ(gCalls, std::vector<std::string>{"component"});
}

TEST(MulticastCallbackTest, RemoveTakesTheLastEqualRegistration) {
    gCalls.clear();
    Plain a{"a"}, b{"b"};
    MulticastCallback<> list;
    list += {&a, &Plain::Ping};
    list += {&b, &Plain::Ping};
    list += {&a, &Plain::Ping};
    list -= {&a, &Plain::Ping};
    list.Invoke();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a", "b"}));
    list -= {&a, &Plain::Pong};  // never added
    EXPECT_EQ(list.count(), 2u);
}

TEST(MulticastCallbackTest, InvokeEachKeepsGoingPastAThrowingCallback) {
    engine::LogCapture log;
    std::vector<int> seen;
    MulticastCallback<int> list;
    list += [&](int v) { seen.push_back(v); };
    list += [](int) { throw std::runtime_error("disk full"); };
    list += [&](int v) { seen.push_back(v * 10); };
    list.InvokeEach("pause", 3);
    EXPECT_EQ(seen, (std::vector<int>{3, 30}));
    EXPECT_TRUE(log.Contains("disk full", engine::LogLevel::Error));
    EXPECT_THROW(list.Invoke(4), std::runtime_error);  // the plain call passes the failure on
}

}  // namespace
