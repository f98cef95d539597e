// The five callback lists of the engine and the game, driven through the same scenarios of changes made
// while they are being raised: every one of them keeps its listeners in engine::CallbackList.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/Event.h"
#include "core/Signal.h"
#include "kelbo/tessary/ListenerList.h"
#include "support/CaseName.h"
#include "ui/Event.h"
#include "wuxlib/common/Callback.h"

namespace {

// A list under test through the calls all five have. Tokens name a registration for Remove.
class Subject {
public:
    virtual ~Subject() = default;
    virtual int Add(std::function<void()> fn) = 0;
    virtual void Remove(int token) = 0;
    virtual void Clear() = 0;
    virtual void Raise() = 0;
    // True when a raise reaches the last added first.
    virtual bool lastFirst() const { return false; }
};

// For the lists that hand back an id to remove by.
template <class List>
class ById : public Subject {
public:
    int Add(std::function<void()> fn) override {
        ids_.push_back(AddTo(list_, std::move(fn)));
        return static_cast<int>(ids_.size()) - 1;
    }
    void Remove(int token) override { RemoveFrom(list_, ids_[token]); }
    void Clear() override { ClearOf(list_); }
    void Raise() override { list_.Invoke(); }

private:
    template <class L>
    static auto AddTo(L& l, std::function<void()> fn) {
        if constexpr (requires { l.AddListener(fn); })
            return l.AddListener(std::move(fn));
        else
            return l.Add(std::move(fn));
    }
    template <class L, class Id>
    static void RemoveFrom(L& l, Id id) {
        if constexpr (requires { l.RemoveListener(id); })
            l.RemoveListener(id);
        else
            l.Remove(id);
    }
    template <class L>
    static void ClearOf(L& l) {
        if constexpr (requires { l.RemoveAllListeners(); })
            l.RemoveAllListeners();
        else
            l.Clear();
    }
    List list_;
    std::vector<uint64_t> ids_;
};

// For the lists that find a registration again by an equal callback.
template <class List>
class ByEquality : public Subject {
public:
    int Add(std::function<void()> fn) override {
        callbacks_.emplace_back(std::move(fn));  // a lambda wrapped once: copies of it are equal
        list_.Add(callbacks_.back());
        return static_cast<int>(callbacks_.size()) - 1;
    }
    void Remove(int token) override { list_.Remove(callbacks_[token]); }
    void Clear() override { list_.Clear(); }
    void Raise() override {
        if constexpr (kRaisedLastFirst)
            list_.RaiseReverse([](const WUXLib::Callback<>& cb) { cb(); });
        else
            list_.Invoke();
    }
    bool lastFirst() const override { return kRaisedLastFirst; }

private:
    static constexpr bool kRaisedLastFirst = requires(List l) {
        l.RaiseReverse([](const auto&) {});
    };
    List list_;
    std::vector<WUXLib::Callback<>> callbacks_;
};

struct ListKind {
    const char* name;
    std::function<std::unique_ptr<Subject>()> make;
};

const std::vector<ListKind> kLists = {
    {"engine Signal", [] { return std::make_unique<ById<engine::Signal<>>>(); }},
    {"engine Event", [] { return std::make_unique<ById<engine::Event<>>>(); }},
    {"sdk Event", [] { return std::make_unique<ById<sdk::Event<>>>(); }},
    {"MulticastCallback", [] { return std::make_unique<ByEquality<WUXLib::MulticastCallback<>>>(); }},
    {"ListenerList", [] { return std::make_unique<ByEquality<Kelbo::ListenerList<WUXLib::Callback<>>>>(); }},
};

// Listeners named by letters, each logging its name and then doing its part of the scenario.
class Script {
public:
    explicit Script(Subject& s) : subject(s) {}
    using Action = std::function<void(Script&)>;

    // Adds the listeners so that a raise reaches them in the order given.
    void Listeners(std::vector<std::pair<std::string, Action>> inRaiseOrder) {
        if (subject.lastFirst()) std::reverse(inRaiseOrder.begin(), inRaiseOrder.end());
        for (auto& [name, action] : inRaiseOrder) Listener(name, std::move(action));
    }
    void Listener(const std::string& name, Action action = {}) {
        tokens[name] = subject.Add([this, name, action] {
            calls.push_back(name);
            if (action) action(*this);
        });
    }
    void Remove(const std::string& name) { subject.Remove(tokens.at(name)); }
    // Runs `action` the first time only, so that raising again from a listener ends.
    static Action Once(Action action) {
        auto done = std::make_shared<bool>(false);
        return [done, action](Script& s) {
            if (!std::exchange(*done, true)) action(s);
        };
    }

    Subject& subject;
    std::map<std::string, int> tokens;
    std::vector<std::string> calls;
};

struct Scenario {
    const char* name;
    std::function<void(Script&)> setUp;
    // Who is called in each raise. The order within a raise is each list's own policy for listeners added
    // meanwhile, so a raise is compared as a set.
    std::vector<std::vector<std::string>> raises;
};

const std::vector<Scenario> kScenarios = {
    {"remove itself during its own call",
     [](Script& s) {
         s.Listeners({{"A", {}}, {"B", [](Script& s) { s.Remove("B"); }}, {"C", {}}});
     },
     {{"A", "B", "C"}, {"A", "C"}}},
    {"remove one not reached yet",
     [](Script& s) {
         s.Listeners({{"A", [](Script& s) { s.Remove("C"); }}, {"B", {}}, {"C", {}}});
     },
     {{"A", "B"}, {"A", "B"}}},
    {"remove one already called",
     [](Script& s) {
         s.Listeners({{"A", {}}, {"B", [](Script& s) { s.Remove("A"); }}});
     },
     {{"A", "B"}, {"B"}}},
    {"add during a raise",
     [](Script& s) {
         s.Listeners({{"A", Script::Once([](Script& s) { s.Listener("D"); })}, {"B", {}}});
     },
     {{"A", "B"}, {"A", "B", "D"}}},
    {"raise again from a listener",
     [](Script& s) {
         s.Listeners({{"A", Script::Once([](Script& s) { s.subject.Raise(); })}, {"B", {}}});
     },
     {{"A", "A", "B", "B"}, {"A", "B"}}},
    {"a removal in a nested raise holds for the outer one",
     [](Script& s) {
         s.Listeners({{"A", Script::Once([](Script& s) { s.subject.Raise(); })},
                      {"B", [](Script& s) { s.Remove("C"); }},
                      {"C", {}}});
     },
     {{"A", "A", "B", "B"}, {"A", "B"}}},
    {"one added before a nested raise runs in it but not in the outer one",
     [](Script& s) {
         s.Listeners({{"A", Script::Once([](Script& s) {
                           s.Listener("D");
                           s.subject.Raise();
                       })},
                      {"B", {}}});
     },
     {{"A", "A", "B", "D", "B"}, {"A", "B", "D"}}},
    {"clear during a raise",
     [](Script& s) {
         s.Listeners({{"A", [](Script& s) { s.subject.Clear(); }}, {"B", {}}});
     },
     {{"A"}, {}}},
    {"clear and add during a raise",
     [](Script& s) {
         s.Listeners({{"A", Script::Once([](Script& s) {
                           s.subject.Clear();
                           s.Listener("D");
                       })},
                      {"B", {}}});
     },
     {{"A"}, {"D"}}},
    {"clear in a nested raise",
     [](Script& s) {
         s.Listeners({{"A", Script::Once([](Script& s) { s.subject.Raise(); })},
                      {"B", [](Script& s) { s.subject.Clear(); }},
                      {"C", {}}});
     },
     {{"A", "A", "B"}, {}}},
};

void PrintTo(const ListKind& kind, std::ostream* os) { *os << kind.name; }
void PrintTo(const Scenario& scenario, std::ostream* os) { *os << scenario.name; }

class CallbackListsTest : public ::testing::TestWithParam<std::tuple<ListKind, Scenario>> {};

TEST_P(CallbackListsTest, ChangesDuringARaiseFollowTheSharedRule) {
    const auto& [kind, scenario] = GetParam();
    auto subject = kind.make();
    Script script(*subject);
    scenario.setUp(script);
    for (size_t raise = 0; raise < scenario.raises.size(); ++raise) {
        script.calls.clear();
        subject->Raise();
        auto expected = scenario.raises[raise];
        std::sort(expected.begin(), expected.end());
        std::sort(script.calls.begin(), script.calls.end());
        EXPECT_EQ(script.calls, expected) << "raise " << raise + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(AllFive, CallbackListsTest,
                         ::testing::Combine(::testing::ValuesIn(kLists), ::testing::ValuesIn(kScenarios)),
                         [](const auto& info) {
                             return testing_support::TestName(std::string(std::get<0>(info.param).name) +
                                                              " " + std::get<1>(info.param).name);
                         });

}  // namespace
