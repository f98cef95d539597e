// The analytics and remote-configuration stand-in: futures end on the main thread, scripted and desktop
// outcomes, activation before values take effect, typed readings, and analytics as JSON lines.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "core/Application.h"
#include "firebase/Analytics.h"
#include "firebase/App.h"
#include "firebase/Control.h"
#include "firebase/RemoteConfig.h"
#include "firebase/RemoteValues.h"
#include "support/Fixture.h"
#include "support/TempDir.h"

using namespace sdk::firebase;
using namespace std::chrono_literals;

namespace {

class FirebaseTest : public testing_support::EngineTest {
protected:
    // The assets path is shared by the whole process, so it is remembered before a test can point
    // it at a folder of its own.
    void SetUp() override {
        EngineTest::SetUp();
        savedAssets = engine::Application::assetsPath();
    }
    void TearDown() override {
        engine::Application::SetAssetsPath(savedAssets);
        EngineTest::TearDown();
    }

    // An assets folder of the test's own naming `valuesFile` (written with `values` unless empty).
    void Assets(const std::string& valuesFile, const std::string& values) {
        auto dir = dataDir / "assets";
        std::filesystem::create_directories(dir);
        // The stream is a temporary that closes at the end of the statement, so the settings are
        // on disk before the assets path changes.
        std::ofstream(dir / "firebase.json") << nlohmann::json{{"remoteConfigFile", valuesFile}}.dump();
        // Empty text leaves the named file absent, which is how a test gets settings that point at
        // a missing file.
        if (!values.empty()) std::ofstream(dir / valuesFile) << values;
        engine::Application::SetAssetsPath(dir.string());
    }

    // Parses the current analytics file line by line. Parsing runs without exceptions, so a bad
    // line fails the test with its text and the remaining lines are still read. A file that does
    // not exist gives an empty list.
    std::vector<nlohmann::json> Lines() {
        std::ifstream in(dataDir / "analytics.jsonl");
        std::vector<nlohmann::json> out;
        std::string line;
        while (std::getline(in, line)) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            EXPECT_FALSE(j.is_discarded()) << line;
            out.push_back(j);
        }
        return out;
    }

    // Runs a future to its end and returns it.
    template <class T>
    Future<T> Settle(Future<T> f) {
        // One frame is enough for a future that nothing holds back; a held activation must not go
        // through here, since it would fail the check below.
        Frames(1);
        EXPECT_TRUE(f.isDone());
        return f;
    }

    RemoteConfig& config = RemoteConfig::DefaultInstance();
    std::string savedAssets;
    // Taken when the fixture is built, on the thread that runs the test body, for comparison
    // inside continuations.
    std::thread::id main = std::this_thread::get_id();
};

TEST_F(FirebaseTest, DependencyCheckReportsTheScriptedStatusOnTheMainThread) {
    const DependencyStatus statuses[] = {DependencyStatus::Available, DependencyStatus::Missing,
                                         DependencyStatus::Outdated};
    // Three statuses are queued for four calls, so the last call shows what an empty queue gives:
    // Available.
    for (auto status : statuses) Control::QueueDependencyStatus(status);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i)
        App::CheckAndFixDependenciesAsync().ContinueWithOnMainThread([&](const Future<DependencyStatus>& f) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            seen.push_back(ToString(f.result()));
        });
    // Nothing may have run inside the calls themselves; the continuations wait for the frame.
    EXPECT_TRUE(seen.empty());
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Available", "Missing", "Outdated", "Available"}));
    EXPECT_EQ(Control::Count("CheckAndFixDependencies"), 4);
}

TEST_F(FirebaseTest, AContinuationAddedAfterTheEndStillRunsAtTheNextFrameNotInside) {
    // The future has already ended here, so the continuation below is added late on purpose.
    auto f = Settle(config.SetDefaultsAsync({}));
    int runs = 0;
    f.ContinueWithOnMainThread([&](const Future<void>& g) {
        EXPECT_TRUE(g.isCompleted());
        ++runs;
    });
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
    // More frames must not run the same continuation again.
    Frames(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(FirebaseTest, FetchedValuesTakeEffectOnlyOnceTheActivationHasCompleted) {
    // The defaults cover the four value types. They are readable at once after settling, without
    // any activation, and report Default as their source.
    Settle(config.SetDefaultsAsync(
        {{"flag", true}, {"count", 3}, {"ratio", 0.25f}, {"text", std::string("hi")}}));
    EXPECT_EQ(config.GetValue("count").longValue(), 3);
    EXPECT_EQ(config.GetValue("count").source(), ValueSource::Default);
    EXPECT_EQ(config.GetValue("ratio").stringValue(), "0.25");
    EXPECT_EQ(config.GetValue("flag").booleanValue(), true);
    // A key with neither a default nor a fetched value still gives a reading, marked Static.
    EXPECT_EQ(config.GetValue("absent").source(), ValueSource::Static);

    // The fetch replaces one default, count from 3 to 7, and leaves flag out, so both sources can
    // be told apart after activation.
    Control::QueueFetch(FetchOutcome::Success({{"count", "7"}, {"extra", "x"}}));
    auto fetch = Settle(config.FetchAsync(0s));
    EXPECT_TRUE(fetch.isCompleted());
    EXPECT_EQ(config.info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config.GetValue("count").longValue(), 3) << "fetched, not yet active";

    // The hold keeps the activation open over several frames, which shows that calling it is not
    // enough for the new values to be seen.
    Control::HoldActivation();
    auto activation = config.ActivateAsync();
    Frames(3);
    EXPECT_FALSE(activation.isDone());
    EXPECT_EQ(config.GetValue("count").longValue(), 3) << "the activation has not completed";
    // Ends the held activation inside this call: the future and the values are checked with no
    // frame in between.
    Control::CompleteActivation();
    EXPECT_TRUE(activation.isCompleted());
    EXPECT_TRUE(activation.result());
    EXPECT_EQ(config.GetValue("count").longValue(), 7);
    EXPECT_EQ(config.GetValue("count").source(), ValueSource::Remote);
    EXPECT_EQ(config.GetValue("flag").source(), ValueSource::Default) << "not fetched: the default stays";
    // An activation with no newer fetch completes normally but results in false.
    EXPECT_FALSE(Settle(config.ActivateAsync()).result()) << "nothing new to activate";
}

TEST_F(FirebaseTest, EveryFetchOutcomeEndsTheFutureAndTheInfoAsScripted) {
    // Computed once, so that the time given to the script and the time read back can be compared
    // exactly.
    const auto end = std::chrono::system_clock::now() + 1h;
    struct Case {
        const char* name;
        FetchOutcome outcome;
        FutureStatus future;
        LastFetchStatus status;
        FetchFailureReason reason;
    };
    // The pending case is the odd one: its future succeeds while the info still says Pending, so
    // the future alone does not tell whether values arrived. Error and Throttled fail the future
    // and name a reason; the canceled case ends with Failure and the reason Invalid.
    const Case cases[] = {
        {"error", FetchOutcome::Error("server"), FutureStatus::Failed, LastFetchStatus::Failure,
         FetchFailureReason::Error},
        {"throttled", FetchOutcome::Throttled(end), FutureStatus::Failed, LastFetchStatus::Failure,
         FetchFailureReason::Throttled},
        {"pending", FetchOutcome::Pending(), FutureStatus::Succeeded, LastFetchStatus::Pending,
         FetchFailureReason::Invalid},
        {"canceled", FetchOutcome::Canceled(), FutureStatus::Canceled, LastFetchStatus::Failure,
         FetchFailureReason::Invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case afresh, so that no info or fetched values of the previous case count
        // for this one.
        Control::Reset();
        Control::QueueFetch(c.outcome);
        auto f = Settle(config.FetchAsync(0s));
        EXPECT_EQ(f.status(), c.future);
        const auto info = config.info();
        EXPECT_EQ(info.lastFetchStatus, c.status);
        EXPECT_EQ(info.lastFetchFailureReason, c.reason);
        if (c.reason == FetchFailureReason::Throttled) {
            EXPECT_EQ(info.throttledEndTime, end);
        }
        EXPECT_FALSE(Settle(config.ActivateAsync()).result()) << "nothing was fetched";
    }
}

TEST_F(FirebaseTest, TypedReadingsAcceptOnlyTextOfTheirKind) {
    struct Case {
        std::string text;
        std::optional<bool> boolean;
        std::optional<int64_t> integer;
        std::optional<double> real;
    };
    // The numbers sit at the edges of the types. 4294967301 is 2^32 + 5 and would read as 5 if cut
    // to 32 bits. Twenty nines exceed the 64-bit integer limit of about 9.2e18 but still fit a
    // double as 1e20, while 1e400 is beyond a double too. Surrounding spaces are refused, not
    // trimmed, and words such as Yes count as booleans regardless of the capital.
    const Case cases[] = {
        {"true", true, std::nullopt, std::nullopt},
        {"Yes", true, std::nullopt, std::nullopt},
        {"off", false, std::nullopt, std::nullopt},
        {"1", true, 1, 1.0},
        {"0", false, 0, 0.0},
        {"maybe", std::nullopt, std::nullopt, std::nullopt},
        {"4294967301", std::nullopt, 4294967301LL, 4294967301.0},
        {"-12", std::nullopt, -12, -12.0},
        {"3.5", std::nullopt, std::nullopt, 3.5},
        {"99999999999999999999", std::nullopt, std::nullopt, 1e20},
        {"1e400", std::nullopt, std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt, std::nullopt},
        {"5 ", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        ConfigValue v(c.text, ValueSource::Remote);
        EXPECT_EQ(v.booleanValue(), c.boolean);
        EXPECT_EQ(v.longValue(), c.integer);
        EXPECT_EQ(v.doubleValue(), c.real);
        EXPECT_EQ(v.stringValue(), c.text);
    }
    // A value that was never set reads as false, 0 and 0.0, unlike the empty remote text above,
    // which gives no reading at all.
    ConfigValue absent;
    EXPECT_EQ(absent.booleanValue(), false);
    EXPECT_EQ(absent.longValue(), 0);
    EXPECT_EQ(absent.doubleValue(), 0.0);
}

TEST_F(FirebaseTest, DefaultsAreKeptAsInvariantText) {
    EXPECT_EQ(ToText(true), "true");
    EXPECT_EQ(ToText(int32_t{-5}), "-5");
    // The text is the shortest one for a float. Widening to double first would give
    // 0.10000000149011612.
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(std::string("a b")), "a b");
    Settle(config.SetDefaultsAsync({{"ratio", 1.5f}}));
    // The recorded call holds the converted text, not the float that was passed.
    EXPECT_EQ(Control::calls("SetDefaults").at(0).defaults.at("ratio"), "1.5");
}

TEST_F(FirebaseTest, DesktopFetchReadsTheConfiguredFile) {
    Assets("values.json",
           R"({"count": 4294967301, "ratio": 0.5, "on": true, "name": "pibo", "list": [1], "none": null})");
    EXPECT_EQ(Control::remoteConfigFile(), (dataDir / "assets" / "values.json").string());
    EXPECT_TRUE(Settle(config.FetchAsync(0s)).isCompleted());
    Settle(config.ActivateAsync());
    // The number in the file is larger than 32 bits, so this also shows that it passes through the
    // JSON reader and the text form unharmed.
    EXPECT_EQ(config.GetValue("count").longValue(), 4294967301LL);
    EXPECT_EQ(config.GetValue("ratio").doubleValue(), 0.5);
    EXPECT_EQ(config.GetValue("on").booleanValue(), true);
    EXPECT_EQ(config.GetValue("name").stringValue(), "pibo");
    EXPECT_EQ(config.GetValue("list").source(), ValueSource::Static) << "nested values are skipped";
    // The skipped key is named in a warning, so a nested value does not vanish silently.
    EXPECT_TRUE(log->Contains("\"list\"", engine::LogLevel::Warning));
}

TEST_F(FirebaseTest, DesktopFetchOfABadOrMissingFileFails) {
    // Each name becomes the file name and each text its content. The empty text means that no file
    // is written, the second is cut off after a colon, and the third is valid JSON of the wrong
    // shape.
    const std::pair<const char*, const char*> cases[] = {
        {"missing", ""}, {"broken", "{\"a\": "}, {"not an object", "[1, 2]"}};
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        Control::Reset();
        Assets(std::string(name) + ".json", text);
        auto f = Settle(config.FetchAsync(0s));
        EXPECT_TRUE(f.isFaulted());
        EXPECT_EQ(config.info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(config.info().lastFetchFailureReason, FetchFailureReason::Error);
    }
}

// The settings name a file in the assets folder and nothing else: the fetch never reads beyond it.
TEST_F(FirebaseTest, SettingsNamingNoPlainFileInTheAssetsFolderNameNone) {
    // These cover the empty name, the two directory names, a climb out of the folder, an absolute
    // path and a subfolder. Even the subfolder is refused, although it stays inside the assets.
    const char* names[] = {"", ".", "..", "../values.json", "/etc/values.json", "sub/values.json"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Without this, the warning of the previous name would satisfy the check below.
        log->Clear();
        Assets(name, "");
        EXPECT_EQ(Control::remoteConfigFile(), "");
        EXPECT_TRUE(log->Contains("firebase.json", engine::LogLevel::Warning));
    }
}

TEST_F(FirebaseTest, TheShippedExampleValuesParse) {
    // Uses the assets path that was in effect before the test, since no folder of its own is set
    // up here.
    EXPECT_FALSE(Control::remoteConfigFile().empty());
    EXPECT_TRUE(Settle(config.FetchAsync(0s)).isCompleted());
    Settle(config.ActivateAsync());
    // Checks only that the value reads as an integer, so the example's number can change freely.
    EXPECT_TRUE(config.GetValue("tool_offer_countdown").longValue().has_value());
}

TEST_F(FirebaseTest, ACacheExpirationReusesARecentFetchAndZeroNeverDoes) {
    Assets("v.json", R"({"n": 1})");
    Settle(config.FetchAsync(0s));
    // The file now says 2. The fetch with a one-hour expiration is answered from the first fetch
    // and keeps 1; the later one with zero reads the file again and gets 2.
    std::ofstream(dataDir / "assets" / "v.json") << R"({"n": 2})";
    Settle(config.FetchAsync(1h));
    Settle(config.ActivateAsync());
    EXPECT_EQ(config.GetValue("n").longValue(), 1) << "served from the recent fetch";
    Settle(config.FetchAsync(0s));
    Settle(config.ActivateAsync());
    EXPECT_EQ(config.GetValue("n").longValue(), 2);
}

TEST_F(FirebaseTest, AnalyticsLinesAreValidJsonWithTypedParametersInOrder) {
    // The parameters mix a 64-bit integer, a plain int, empty text, a double, and text with
    // quotes, control characters and two bytes that are not valid UTF-8.
    Analytics::LogEvent("round_finish", {{"round", int64_t{3}},
                                         {"duration", 42},
                                         {"power", ""},
                                         {"value", 0.0012},
                                         {"reason", std::string("code \"x\"\n\tbad \xff\xfe")}});
    Analytics::LogEvent("round_start", {{"round", 4}});
    // An event without a name is dropped with a warning: it reaches neither the file nor the
    // recorded events, so both counts stay at 2.
    Analytics::LogEvent("", {{"x", 1}});
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "round_finish");
    EXPECT_TRUE(lines[0]["time"].is_string());
    auto& p = lines[0]["params"];
    // The JSON object sorts its keys when parsed, so only their number is checked here; the order
    // needs the raw line.
    std::vector<std::string> keys;
    for (auto& [k, v] : p.items()) keys.push_back(k);
    EXPECT_EQ(keys.size(), 5u);
    EXPECT_TRUE(p["round"].is_number_integer());
    EXPECT_EQ(p["round"], 3);
    EXPECT_EQ(p["duration"], 42);
    EXPECT_EQ(p["power"], "");
    EXPECT_TRUE(p["value"].is_number_float());
    EXPECT_DOUBLE_EQ(p["value"].get<double>(), 0.0012);
    // Each of the two bad bytes becomes its own replacement character, EF BF BD, and the rest of
    // the text survives the escaping.
    EXPECT_EQ(p["reason"].get<std::string>(), "code \"x\"\n\tbad \xEF\xBF\xBD\xEF\xBF\xBD")
        << "bad bytes replaced";
    EXPECT_EQ(lines[1]["params"]["round"], 4);
    EXPECT_TRUE(log->Contains("without a name", engine::LogLevel::Warning));

    auto events = Control::loggedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].parameters[3], Parameter("value", 0.0012));
    // The plain int 42 was stored as a 64-bit integer, so both integer types compare alike.
    EXPECT_EQ(events[0].parameters[1].value(), Parameter::Value(int64_t{42}));
}

TEST_F(FirebaseTest, AnalyticsLinesKeepTheFileOrderOfParametersAsGiven) {
    Analytics::LogEvent("ad_show", {{"ad_type", "inter"},
                                    {"ad_unit_id", "u"},
                                    {"position", "game_over"},
                                    {"result", "Success"},
                                    {"reason", " "}});
    // Reads the raw text instead of using Lines(), because parsing would sort the keys and hide
    // the written order.
    std::ifstream in(dataDir / "analytics.jsonl");
    std::string line;
    std::getline(in, line);
    // Searches with the quotes included, so that a key is not found inside a longer word.
    const auto at = [&](const char* k) { return line.find(std::string("\"") + k + "\""); };
    EXPECT_LT(at("ad_type"), at("ad_unit_id"));
    EXPECT_LT(at("ad_unit_id"), at("position"));
    EXPECT_LT(at("position"), at("result"));
    EXPECT_LT(at("result"), at("reason"));
}

TEST_F(FirebaseTest, RemoteValuesReaderRefusesWhatIsNotAnObjectOrTooLarge) {
    std::map<std::string, std::string> values;
    std::string error;
    EXPECT_TRUE(ParseRemoteValues(R"({"a": "1", "b": 2.5, "c": false})", values, error));
    EXPECT_EQ(values, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2.5"}, {"c", "false"}}));
    EXPECT_FALSE(ParseRemoteValues("\"text\"", values, error));
    // The map still held the values of the good parse above, so a refusal must clear it.
    EXPECT_TRUE(values.empty());
    // One byte over the limit. The check on the error text makes sure that the size was the
    // reason, since blanks alone are not valid JSON either.
    EXPECT_FALSE(ParseRemoteValues(std::string(kMaxRemoteValuesBytes + 1, ' '), values, error));
    EXPECT_NE(error.find("larger"), std::string::npos);
}

// What may sit at the analytics file's name instead of the file: nothing is written through it or
// created beside it, the game never waits on it, one warning says so, and the events are still recorded.
struct AnalyticsEntry {
    // Also becomes the end of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // Puts the entry at `file`; `outside` is a file beyond the data folder that a link may point at.
    std::function<void(const std::filesystem::path& file, const std::filesystem::path& outside)> make;
};

// Inherits the fixture's data folder and adds the entry to place in it, so each entry runs as a
// separate test.
class AnalyticsEntryTest : public FirebaseTest, public testing::WithParamInterface<AnalyticsEntry> {};

TEST_P(AnalyticsEntryTest, EventsAreDroppedWithOneWarningAndNothingOutsideIsTouched) {
    // A second temporary folder stands for everything beyond the data folder.
    const testing_support::TempDir elsewhere("pibo-outside");
    const auto file = dataDir / "analytics.jsonl";
    const auto outside = elsewhere.path() / "notes.txt";
    GetParam().make(file, outside);
    // The state before logging is kept for comparison. The link itself is inspected, not its
    // target, so a link replaced by a regular file would be noticed.
    const bool outsideExisted = std::filesystem::exists(outside);
    const auto outsideSize = outsideExisted ? std::filesystem::file_size(outside) : 0;
    const auto kind = std::filesystem::symlink_status(file).type();

    Analytics::LogEvent("round_start", {{"round", 1}});
    // A second event is needed to show that the warning is given once and not per event.
    Analytics::LogEvent("round_start", {{"round", 2}});

    EXPECT_EQ(std::filesystem::exists(outside), outsideExisted) << "a dangling link's target is not created";
    if (outsideExisted) {
        EXPECT_EQ(std::filesystem::file_size(outside), outsideSize);
    }
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), kind);
    int warnings = 0;
    for (const auto& line : log->lines())
        warnings +=
            line.level == engine::LogLevel::Warning && line.text.find("analytics") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    // Losing the file must not lose the record: both events are still there.
    EXPECT_EQ(Control::loggedEvents().size(), 2u);
}

// A plain open for writing on a FIFO without a reader would block, so that entry would hang the
// test if the writer waited. The other entries check that a directory or a link is left as it was.
INSTANTIATE_TEST_SUITE_P(
    Entries, AnalyticsEntryTest,
    testing::Values(AnalyticsEntry{"Fifo", [](const auto& file,
                                              const auto&) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
                    AnalyticsEntry{"Directory", [](const auto& file,
                                                   const auto&) { std::filesystem::create_directory(file); }},
                    AnalyticsEntry{"LinkToAFileOutside",
                                   [](const auto& file, const auto& outside) {
                                       // The target is written before the link is made, so this
                                       // link leads to an existing file whose size can be
                                       // compared.
                                       std::ofstream(outside) << "the player's own notes\n";
                                       std::filesystem::create_symlink(outside, file);
                                   }},
                    AnalyticsEntry{"DanglingLink",
                                   [](const auto& file, const auto& outside) {
                                       // Nothing was written at the target, so following this link
                                       // for writing would create it.
                                       std::filesystem::create_symlink(outside, file);
                                   }},
                    AnalyticsEntry{"LinkToADevice",
                                   [](const auto& file, const auto&) {
                                       // A device takes writes without an error, so a failed write
                                       // cannot be what raises the warning here.
                                       std::filesystem::create_symlink("/dev/null", file);
                                   }}),
    [](const testing::TestParamInfo<AnalyticsEntry>& info) { return std::string(info.param.name); });

TEST_F(FirebaseTest, TheAnalyticsFileIsThePlayersOwnAndStaysBoundedByOneRotation) {
    namespace fs = std::filesystem;
    const auto file = dataDir / "analytics.jsonl";
    const auto rotated = dataDir / "analytics.jsonl.1";
    const std::string filler(10000, 'x');
    // Logged before the bulk so that the permissions are checked on a newly created file: read and
    // write for the owner, nothing for others.
    Analytics::LogEvent("first", {{"filler", filler}});
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // About 2.6 MB of events, more than twice the bound.
    for (int n = 0; n < 260; ++n) Analytics::LogEvent("filler", {{"n", n}, {"filler", filler}});
    // A small closing event marks the end of what was logged, so the current file must finish with
    // it.
    Analytics::LogEvent("last", {});

    ASSERT_TRUE(fs::exists(rotated));
    // 1 MiB, or 1048576 bytes. At a little over 10000 bytes a line, a file takes roughly a hundred
    // events, so 260 of them force more than one rotation while a single rotated file is kept.
    const uintmax_t bound = uintmax_t{1} << 20;
    EXPECT_LE(fs::file_size(file), bound);
    EXPECT_LE(fs::file_size(rotated), bound);
    // The margin is just under two lines: a rotation made because the next line does not fit
    // leaves less than about one line unused.
    EXPECT_GT(fs::file_size(rotated), bound - 20000) << "rotated only when full";
    const auto lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["event"], "last");
    // The rotated file ends where the current one begins: no line lost or cut between them.
    std::ifstream in(rotated);
    std::string line, lastRotated;
    while (std::getline(in, line)) lastRotated = line;
    // The last rotated line must parse by itself, which fails if the rotation cut it in two.
    const auto before = nlohmann::json::parse(lastRotated, nullptr, false);
    ASSERT_FALSE(before.is_discarded());
    // The numbers run on across the two files: if the rotated one ends with n at 206, the current
    // one has to begin with 207.
    EXPECT_EQ(before["params"]["n"].get<int>() + 1, lines.front()["params"]["n"].get<int>());
}

}  // namespace
