// Remote configuration over the services' stand-in: fetch outcomes, values applied only once activated,
// duplicate keys, values a kind cannot hold, hierarchy order and inactive values, and the dependency check.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "firebase/App.h"
#include "firebase/Control.h"
#include "kelbo/firebase/FirebaseManager.h"
#include "kelbo/firebase/TTracking.h"
#include "support/Fixture.h"

using namespace Kelbo;
using sdk::firebase::Control;
using sdk::firebase::FetchOutcome;

namespace {

// Builds the manager, its remote configuration and its tracking under one inactive root, so that
// nothing starts while a test is still adding values and queueing outcomes. Start then switches
// the root on and lets the whole sequence run.
class RemoteConfigTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Remote");
        root = engine::GameObject::Create("FirebaseManager");
        // Must come before the components are added, or they would start with their references
        // still unset.
        root->SetActive(false);
        firebase = root->AddComponent<FirebaseManager>();
        auto* remoteGo = engine::GameObject::Create("RemoteConfig", &root->transform());
        remote = remoteGo->AddComponent<FirebaseRemoteConfigManager>();
        firebase->remoteConfigManager = remote;
        auto* trackingGo = engine::GameObject::Create("Tracking", &root->transform());
        firebase->trackingManager = trackingGo->AddComponent<FirebaseTrackingManager>();
        sender = trackingGo->AddComponent<TTracking>();
        // These serve twice: AddValue copies them as defaults, and the tests compare against them
        // to show that a variable was left alone.
        countdown.Value(120);
        count.Value(3);
        flag.Value(false);
        text.Value("hello");
    }
    // Creates a value object bound to a variable. The default is the variable's content at the
    // time of the call. Without a parent given the object goes under the remote configuration, so
    // the order of calls becomes the hierarchy order in which values are applied.
    template <class T, class V>
    T* AddValue(const std::string& key, V* variable, engine::Transform* parent = nullptr) {
        auto* value =
            engine::GameObject::Create(key, parent ? parent : &remote->transform())->AddComponent<T>();
        value->remoteKey = key;
        value->defaultValue = variable->Value();
        value->_reference.SetVariable(variable);
        return value;
    }
    // The boolean is deliberately not first here, so that its being applied first can be told
    // apart from plain hierarchy order.
    void AddAll() {
        AddValue<FloatRemoteConfig>("tool_offer_countdown", &countdown);
        AddValue<IntRemoteConfig>("count", &count);
        AddValue<BooleanRemoteConfig>("flag", &flag);
        AddValue<StringRemoteConfig>("text", &text);
    }
    // Call only after everything has been queued and added. The six frames give the dependency
    // check, the fetch and the activation time to finish.
    void Start() {
        root->SetActive(true);
        Frames(6);
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& line : log->lines()) out.push_back(line.text);
        return out;
    }
    // Needs a whole entry to match, unlike the log's Contains, which the tests use with just part
    // of a message.
    bool Logged(const std::string& text) const {
        const auto lines = Lines();
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

    engine::GameObject* root = nullptr;
    FirebaseManager* firebase = nullptr;
    FirebaseRemoteConfigManager* remote = nullptr;
    TTracking* sender = nullptr;
    FloatVariable countdown;
    IntVariable count;
    BoolVariable flag;
    StringVariable text;
};

TEST_F(RemoteConfigTest, ASuccessfulFetchAppliesEveryValueBoolsFirstInHierarchyOrder) {
    AddAll();
    // Fetched values arrive as text whatever their kind; each value object parses its own.
    Control::QueueFetch(FetchOutcome::Success(
        {{"tool_offer_countdown", "45.5"}, {"count", "7"}, {"flag", "true"}, {"text", "hi"}}));
    Start();
    EXPECT_EQ(countdown.Value(), 45.5f);
    EXPECT_EQ(count.Value(), 7);
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(text.Value(), "hi");
    const auto lines = Lines();
    // The flag was added third but is applied first; the other three follow in the order they were
    // added. A boolean is written as "True".
    const std::vector<std::string> applied{"Applied Remote config flag with data True",
                                           "Applied Remote config tool_offer_countdown with data 45.5",
                                           "Applied Remote config count with data 7",
                                           "Applied Remote config text with data hi"};
    // Looks for the four entries as one unbroken run, so a wrong order or another entry in between
    // fails, while whatever is logged before or after does not matter.
    auto it = std::search(lines.begin(), lines.end(), applied.begin(), applied.end());
    EXPECT_NE(it, lines.end());
    // All defaults go into a single entry, one per line, and here too the boolean leads.
    EXPECT_TRUE(
        Logged("Default RemoteConfig: flag: False\ntool_offer_countdown: 120\ncount: 3\ntext: hello"));
    EXPECT_TRUE(Logged("RemoteConfig configured and ready!"));
    EXPECT_TRUE(Logged("Fetch completed successfully!"));
    const auto fetches = Control::calls("Fetch");
    ASSERT_EQ(fetches.size(), 1u);
    // An expiration of zero makes the fetch ask the service instead of accepting values cached
    // earlier.
    EXPECT_EQ(fetches[0].cacheExpiration, std::chrono::seconds(0));
}

TEST_F(RemoteConfigTest, ValuesAreWrittenOnlyOnceTheActivationHasCompleted) {
    AddAll();
    // Keeps the activation open after the fetch has succeeded, which separates two steps that
    // would otherwise finish within the same few frames.
    Control::HoldActivation();
    Control::QueueFetch(FetchOutcome::Success({{"count", "9"}}));
    Start();
    // The fetch is done and 9 is known, but until activation the variable keeps its old 3.
    EXPECT_EQ(count.Value(), 3);
    Control::CompleteActivation();
    Frames(2);
    EXPECT_EQ(count.Value(), 9);
    EXPECT_TRUE(Logged("Applied Remote config count with data 9"));
}

struct FailedFetchCase {
    const char* name;
    FetchOutcome outcome;
    // Each of these must be logged, in any order; further entries are allowed.
    std::vector<std::string> lines;
};

class FailedFetchTest : public RemoteConfigTest, public testing::WithParamInterface<FailedFetchCase> {};

TEST_P(FailedFetchTest, LogsWhyAndLeavesEveryVariableAsItWas) {
    AddAll();
    Control::QueueFetch(GetParam().outcome);
    Start();
    for (const auto& line : GetParam().lines) EXPECT_TRUE(Logged(line)) << line;
    EXPECT_EQ(countdown.Value(), 120);
    EXPECT_EQ(count.Value(), 3);
    EXPECT_FALSE(log->Contains("Applied Remote config"));
    // A fetch that did not succeed must not activate anything, since that is the step that makes
    // values apply.
    EXPECT_EQ(Control::Count("Activate"), 0);
}

// An error and throttling share their first line and differ in the second. The throttle end,
// 1800000000 seconds after the epoch, is printed as UTC in ISO form, 2027-01-15T08:00:00Z. Pending
// and cancelled fetches log a single line each.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FailedFetchTest,
    testing::Values(
        FailedFetchCase{"Error",
                        FetchOutcome::Error("offline"),
                        {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        FailedFetchCase{
            "Throttled",
            FetchOutcome::Throttled(std::chrono::system_clock::time_point(std::chrono::seconds(1800000000))),
            {"Fetch encountered an error.", "Fetch throttled until 2027-01-15T08:00:00Z"}},
        FailedFetchCase{"Pending", FetchOutcome::Pending(), {"Latest Fetch call still pending."}},
        FailedFetchCase{"Canceled", FetchOutcome::Canceled(), {"Fetch canceled."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, ADuplicateKeyIsLeftOutWithAnErrorAndTheRestGoesOn) {
    AddAll();
    IntVariable other;
    other.Value(1);
    // Comes after AddAll's "count" in the hierarchy, so the earlier value keeps the key: that one
    // becomes 8, while this variable stays at 1.
    AddValue<IntRemoteConfig>("count", &other);
    Control::QueueFetch(FetchOutcome::Success({{"count", "8"}, {"text", "yes"}}));
    Start();
    EXPECT_TRUE(log->Contains("Duplicate RemoteConfig key \"count\"", engine::LogLevel::Error));
    EXPECT_EQ(count.Value(), 8);
    EXPECT_EQ(other.Value(), 1);
    // The value after the clash is still applied, so the duplicate does not stop the rest.
    EXPECT_EQ(text.Value(), "yes");
}

TEST_F(RemoteConfigTest, ValuesTheKindCannotHoldAreRefusedAndTheVariableKeepsItsValue) {
    AddAll();
    // Each of the first three fails differently: 4294967301 is beyond 32 bits, 1e40 is above the
    // largest float of about 3.4e38, and "maybe" is no boolean. The text is fine and shows that
    // refusals do not hold up the others.
    Control::QueueFetch(FetchOutcome::Success(
        {{"count", "4294967301"}, {"tool_offer_countdown", "1e40"}, {"flag", "maybe"}, {"text", "ok"}}));
    Start();
    EXPECT_EQ(count.Value(), 3) << "2^32 + 5 is not cut to 5";
    EXPECT_EQ(countdown.Value(), 120);
    EXPECT_FALSE(flag.Value());
    EXPECT_EQ(text.Value(), "ok");
    EXPECT_TRUE(log->Contains("Rejected Remote config count", engine::LogLevel::Warning));
    EXPECT_TRUE(log->Contains("Rejected Remote config tool_offer_countdown", engine::LogLevel::Warning));
    EXPECT_TRUE(log->Contains("Rejected Remote config flag", engine::LogLevel::Warning));
}

TEST_F(RemoteConfigTest, MalformedNumbersAreRefusedAndInvariantNumbersRead) {
    AddAll();
    // "7.5" is refused for an integer rather than cut to 7, and "90,5" is refused because a comma
    // is not a decimal point, whatever the machine's locale.
    Control::QueueFetch(FetchOutcome::Success({{"count", "7.5"}, {"tool_offer_countdown", "90,5"}}));
    Start();
    EXPECT_EQ(count.Value(), 3);
    EXPECT_EQ(countdown.Value(), 120);
}

TEST_F(RemoteConfigTest, AnInactiveValueIsNeitherDefaultedNorApplied) {
    auto* inactive = AddValue<IntRemoteConfig>("count", &count);
    // Switches off this object alone; the root's activation in Start does not bring it back.
    inactive->gameObject().SetActive(false);
    AddValue<StringRemoteConfig>("text", &text);
    Control::QueueFetch(FetchOutcome::Success({{"count", "8"}, {"text", "yes"}}));
    Start();
    EXPECT_EQ(count.Value(), 3);
    EXPECT_EQ(text.Value(), "yes");
    // The inactive key is missing from the defaults as well, so the service is never given one for
    // it.
    EXPECT_TRUE(Logged("Default RemoteConfig: text: hello"));
}

TEST_F(RemoteConfigTest, AFailedDependencyCheckLogsItsStatusAndNothingIsSentOrApplied) {
    AddAll();
    // Queued along with a fetch that would succeed, so an unchanged count can only come from the
    // failed check.
    Control::QueueDependencyStatus(sdk::firebase::DependencyStatus::Missing);
    Control::QueueFetch(FetchOutcome::Success({{"count", "8"}}));
    Start();
    EXPECT_TRUE(
        log->Contains("Could not resolve all Firebase dependencies: Missing", engine::LogLevel::Error));
    EXPECT_EQ(Control::Count("SetDefaults"), 0);
    EXPECT_EQ(count.Value(), 3);
    // Tracking waits on the same check, so the sender's gate stays shut too.
    EXPECT_FALSE(sender->readyToLog);
}

TEST_F(RemoteConfigTest, TheGateOpensOnceForTheSendersActiveThen) {
    auto* late = engine::GameObject::Create("Late", &firebase->trackingManager->transform());
    // Keeps this sender inactive through Start, when the gate is opened for the senders found
    // active.
    late->SetActive(false);
    auto* lateSender = late->AddComponent<TTracking>();
    Start();
    EXPECT_TRUE(sender->readyToLog);
    late->SetActive(true);
    // By now the late sender is active, yet a second Init does not open the gate for it.
    firebase->trackingManager->Init();
    EXPECT_FALSE(lateSender->readyToLog);
    sender->LogEvent("round_start", {});
    lateSender->LogEvent("round_start", {});
    // Both senders were asked to log, but only the one whose gate is open gets through; the
    // other's event is dropped.
    EXPECT_EQ(Control::loggedEvents().size(), 1u);
}

}  // namespace
