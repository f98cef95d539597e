/*
 * Checks the path from a record through JSON text and the binary container to a file on disk, and
 * back again. The JSON tests come first, since the file tests compare against JsonTool's own
 * output. The file tests plant whole, damaged, odd or leftover files in the data folder, load or
 * save through BinaryDataManager, and then look at the record, the log and the files left behind.
 * In those tests the main file, its ".bak" backup, the temporaries of a save and the copies moved
 * aside share one base name, so a prefix count finds them. One test forks children that stop in
 * the middle of a save.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/Application.h"
#include "core/Resources.h"
#include "save/AtomicFile.h"
#include "support/Fixture.h"
#include "support/OddFiles.h"
#include "wuxlib/data/BinaryContainer.h"
#include "wuxlib/data/BinaryDataManager.h"
#include "wuxlib/data/DataManagerSample.h"
#include "wuxlib/data/JsonTool.h"

using WUXLib::BinaryDataManager;
using WUXLib::JsonTool;
using WUXLib::LocalData;
namespace fs = std::filesystem;

namespace {

// The constructed note and the one from SetupDefault differ on purpose. A loaded "constructed"
// means the field was absent from the JSON, while "default" means that no usable file was found
// and the defaults were taken.
struct Board : WUXLib::BinaryData {
    std::vector<int> ids;
    std::string note = "constructed";
    double best = 0;
    void SetupDefault() override {
        ids = {1, 2};
        note = "default";
    }
    // Compares `best` exactly, so a round trip has to give back the very same double.
    bool operator==(const Board& o) const { return ids == o.ids && note == o.note && best == o.best; }
};
WUX_JSON_FIELDS(Board, ids, note, best)

struct Kinds {
    // One field for each sort of value the JSON code treats differently: wide and narrow integers,
    // a float, a bool, a list of narrow integers and a nested record.
    int32_t i = 1;
    uint8_t u = 1;
    float f = 1;
    bool b = false;
    std::vector<int16_t> list;
    Board nested;
};
WUX_JSON_FIELDS(Kinds, i, u, f, b, list, nested)

std::string ReadFile(const fs::path& p) {
    // A file that cannot be opened gives an empty string, so a comparison with expected bytes
    // fails instead of throwing.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the next line runs. It writes straight to the name with no backup, which is what lets a
// test plant damaged contents.
void WriteFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

class BinaryDataTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // The hook is global and the one set by a test refers to that test's locals, so it is
        // removed before anything else can save.
        engine::SetWriteStepHook({});
        EngineTest::TearDown();
    }
    fs::path File(const std::string& name) { return dataDir / name; }
    // Entries of the data folder whose name begins with `prefix`.
    int Count(const std::string& prefix) {
        int n = 0;
        // Finding the prefix at position 0 means "begins with". Folders and links count as well as
        // files.
        for (auto& e : fs::directory_iterator(dataDir))
            n += e.path().filename().string().rfind(prefix, 0) == 0;
        return n;
    }
    // Builds a saved file without going through SaveData. The note is pasted in unescaped, so it
    // must not hold quotes or backslashes. "best" is present, so JudgeBoard finds such a record
    // whole.
    static std::string Saved(const std::string& note) {
        return WUXLib::container::Write(R"({"ids":[9],"note":")" + note + R"(","best":0})");
    }
};

using Verdict = BinaryDataManager::Verdict;

// Reads a Board and finds it suspect when it has no "best", as a record that lost a field would.
Verdict JudgeBoard(const std::string& json, Board& out, std::string& reason) {
    // Reading comes before judging, so `out` already holds what could be read when the verdict is
    // Suspect. The loader can then fall back on it if there is no better copy.
    if (!JsonTool::TryDeserializeObject(json, out, reason)) return Verdict::Unreadable;
    if (json.find("\"best\"") != std::string::npos) return Verdict::Whole;
    reason = "no best";
    return Verdict::Suspect;
}

// The formatter works on characters and not on parsed values. Blanks outside a text are kept, so
// `{ "a"` gives four spaces of indent plus the copied one, and an empty list still gets an
// indented line. After `a\"` the text is still open and its comma and brace are left alone, while
// after `a\\` the next quote closes it.
TEST(JsonToolTest, FormatJsonIndents) {
    struct Case {
        const char* what;
        std::string in, out;
    };
    const std::vector<Case> cases = {
        {"sample record", R"({"sampleBool":true,"sampleInt":10,"sampleString":"test"})",
         "{\n    \"sampleBool\": true,\n    \"sampleInt\": 10,\n    \"sampleString\": \"test\"\n}"},
        {"nested and empty", R"({"a":[],"b":{"c":1}})",
         "{\n    \"a\": [\n        \n    ],\n    \"b\": {\n        \"c\": 1\n    }\n}"},
        {"escaped quote keeps the text open", R"({"s":"a\",{b"})", "{\n    \"s\": \"a\\\",{b\"\n}"},
        {"two backslashes end the text", R"({"s":"a\\","t":1})", "{\n    \"s\": \"a\\\\\",\n    \"t\": 1\n}"},
        {"blanks are copied", "{ \"a\" :1}", "{\n     \"a\" : 1\n}"},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonTool::FormatJson(c.in), c.out) << c.what;
}

// The record is written straight into indented text; it must be exactly what FormatJson makes of the
// record's compact JSON, whatever the values hold.
TEST(JsonToolTest, SerializeObjectIsTheIndentedCompactJson) {
    // The reference result: compact output with UTF-8 kept as it is, and broken UTF-8 replaced
    // instead of throwing. The direct writer has to make the same choices.
    auto compactThenIndented = [](const auto& record) {
        return JsonTool::FormatJson(nlohmann::ordered_json(record).dump(
            -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    };
    struct Case {
        const char* what;
        std::function<void(Kinds&)> fill;
    };
    const std::vector<Case> cases = {
        {"as constructed", [](Kinds&) {}},
        {"limits",
         [](Kinds& k) {
             k.i = std::numeric_limits<int32_t>::min();
             k.u = 255;
             // The JSON library holds floating numbers as doubles, so a float is printed with the
             // digits of the widened value. The direct writer must widen it too, or the two texts
             // differ in their last digits.
             k.f = 1e-7f;
             k.nested.best = 1e300;
             k.list = {-32768, 0, 32767};
         }},
        {"no finite float",
         [](Kinds& k) {
             // JSON has no NaN or infinity; the library writes both as null.
             k.f = std::numeric_limits<float>::quiet_NaN();
             k.nested.best = -std::numeric_limits<double>::infinity();
         }},
        {"whole and fractional floats",
         [](Kinds& k) {
             // A whole float is written as 3.0, not 3, and 0.1 in its shortest form that reads
             // back to the same double.
             k.f = 3;
             k.nested.best = 0.1;
         }},
        {"texts to escape",
         [](Kinds& k) { k.nested.note = "quote \" back \\ tab \t nul " + std::string(1, '\0') + " {[,:]}"; }},
        {"UTF-8 and broken UTF-8", [](Kinds& k) { k.nested.note = "caf\xC3\xA9 \xFF\xFE end"; }},
        {"empty lists", [](Kinds& k) { k.nested.ids.clear(); }},
    };
    for (const Case& c : cases) {
        Kinds k;
        c.fill(k);
        EXPECT_EQ(JsonTool::SerializeObject(k), compactThenIndented(k)) << c.what;
    }
}

TEST(JsonToolTest, DeserializeKeepsConstructedValuesForAbsentFields) {
    // Blanks and line breaks around the values are accepted. Only "ids" is given, so the note
    // keeps its constructed value and is not set to the default one.
    Board b = JsonTool::DeserializeObject<Board>("  {\n \"ids\" : [ 4 ] }");
    EXPECT_EQ(b.ids, std::vector<int>{4});
    EXPECT_EQ(b.note, "constructed");

    Board out;
    std::string error;
    // Each text fails at a different point: nothing at all, a list instead of an object, a field
    // of the wrong type, a text cut off after a key, and a broken literal. A failed read must
    // leave the note as it was.
    for (const char* bad : {"", "[1]", "{\"ids\":\"x\"}", "{\"note\":", "nul"}) {
        EXPECT_FALSE(JsonTool::TryDeserializeObject(bad, out, error)) << bad;
        EXPECT_EQ(out.note, "constructed") << bad;
    }
    // A reader that calls itself for each level could run out of stack on 100000 brackets. The
    // limit on depth has to turn this into an ordinary error.
    const std::string deep = "{\"ids\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_FALSE(JsonTool::TryDeserializeObject(deep, out, error));
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
    // The throwing form tells two failures apart: text that is not JSON gives the library's
    // exception, and JSON that does not fit the record gives JsonMismatch.
    EXPECT_THROW(JsonTool::DeserializeObject<Board>("{"), nlohmann::ordered_json::exception);
    EXPECT_THROW(JsonTool::DeserializeObject<Board>("{\"best\":\"x\"}"), WUXLib::JsonMismatch);
}

TEST(JsonToolTest, ValuesMustFitTheirFields) {
    struct Case {
        const char* json;
        bool reads;
    };
    // A whole number written as 3.0 fits an int, but 2.5 does not. The integer bounds are tested
    // on both sides of the limit: 2147483647 reads and 2147483648 does not. 1e39 is above the
    // largest float, about 3.4e38, and 70000 is above the 32767 a list element can hold. The same
    // checks reach into lists and nested records, and a bool is never taken from a number nor a
    // number from a bool.
    const std::vector<Case> cases = {
        {R"({"i":-7,"u":255,"f":2,"b":true,"list":[-3,4],"nested":{"ids":[1]}})", true},
        {R"({"i":3.0})", true},
        {R"({"i":2147483647})", true},
        {R"({"i":2147483648})", false},
        {R"({"i":-2147483649})", false},
        {R"({"i":1e300})", false},
        {R"({"i":2.5})", false},
        {R"({"i":"5"})", false},
        {R"({"i":true})", false},
        {R"({"u":-1})", false},
        {R"({"u":256})", false},
        {R"({"f":1e39})", false},
        {R"({"f":null})", true},
        {R"({"b":1})", false},
        {R"({"list":[1,70000]})", false},
        {R"({"list":{}})", false},
        {R"({"nested":[]})", false},
        {R"({"nested":{"ids":[1.5]}})", false},
    };
    for (const auto& c : cases) {
        // A fresh record for each case, so nothing read by an earlier one is left in it.
        Kinds k;
        std::string error;
        EXPECT_EQ(JsonTool::TryDeserializeObject(c.json, k, error), c.reads) << c.json << " " << error;
    }
    Kinds nan;
    nan.f = std::numeric_limits<float>::quiet_NaN();
    Kinds back;
    std::string error;
    ASSERT_TRUE(JsonTool::TryDeserializeObject(JsonTool::SerializeObject(nan), back, error)) << error;
    EXPECT_TRUE(std::isnan(back.f));  // a NaN written as null reads back
}

TEST_F(BinaryDataTest, FirstLoadWritesTheDefaults) {
    EXPECT_EQ(BinaryDataManager::PathFile("data.kelbo"),
              engine::Application::persistentDataPath() + "/data.kelbo");
    // With no file and no backup, the load takes SetupDefault's values and writes them at once, so
    // the file exists before any save is asked for.
    Board loaded = BinaryDataManager::LoadData<Board>("board.bin");
    Board expected;
    expected.SetupDefault();
    EXPECT_EQ(loaded, expected);
    ASSERT_TRUE(fs::exists(File("board.bin")));
    std::string json, error;
    ASSERT_TRUE(WUXLib::container::Read(ReadFile(File("board.bin")), json, error)) << error;
    EXPECT_EQ(json, JsonTool::SerializeObject(expected));
    EXPECT_NE(json.find("\n    \"ids\": [\n        1,\n        2\n    ]"), std::string::npos);  // indented
}

TEST_F(BinaryDataTest, SaveLoadRoundTripAndShorterSaveLeavesNoOldBytes) {
    // The first record is far longer than the second. Had the second save only overwritten the
    // start of the file, old bytes would follow it, and the comparison of the whole file would
    // fail.
    Board b;
    b.ids.assign(100, 7);
    b.note = std::string(500, 'n');
    b.best = 1234.5;
    ASSERT_TRUE(BinaryDataManager::SaveData(b, "board.bin"));
    EXPECT_EQ(BinaryDataManager::LoadData<Board>("board.bin"), b);

    Board small;
    small.note = "s";
    ASSERT_TRUE(BinaryDataManager::SaveData(small, "board.bin"));
    EXPECT_EQ(ReadFile(File("board.bin")), WUXLib::container::Write(JsonTool::SerializeObject(small)));
    EXPECT_EQ(BinaryDataManager::LoadData<Board>("board.bin"), small);
    // The previous file is the backup.
    std::string json, error;
    ASSERT_TRUE(WUXLib::container::Read(ReadFile(File("board.bin.bak")), json, error));
    EXPECT_EQ(json, JsonTool::SerializeObject(b));
}

TEST_F(BinaryDataTest, UnreadableFilesAreMovedAsideAndRecovered) {
    const std::string good = WUXLib::container::Write(R"({"ids":[9],"note":"saved","best":0})");
    std::string wrongRecord = good;
    // Changes the record type at the very start, so the container is refused before any JSON is
    // looked at.
    wrongRecord[0] = 0x05;
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"oversized length", good.substr(0, good.size() - 12) + std::string("\xFF\xFF\xFF\x07", 4)},
        {"wrong record", wrongRecord},
        {"random bytes", std::string("\x13\x88\xFE\x00\x42\x42\x42\x01", 8)},
        {"JSON that does not fit", WUXLib::container::Write(R"({"ids":"many"})")},
        {"not JSON", WUXLib::container::Write("{\"ids\":[")},
    };
    // Every kind of damage is met once without a backup, where the defaults are taken and written
    // at once, and once with one. Then the backup is loaded and the main file stays absent until
    // the next save.
    for (bool withBackup : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (withBackup ? " with backup" : ""));
            // Empties the folder, so a copy moved aside by the previous case cannot be taken for
            // this one's.
            for (auto& e : fs::directory_iterator(dataDir)) fs::remove(e.path());
            log->Clear();
            WriteFile(File("board.bin"), c.bytes);
            if (withBackup) WriteFile(File("board.bin.bak"), good);

            Board loaded = BinaryDataManager::LoadData<Board>("board.bin");
            if (withBackup) {
                EXPECT_EQ(loaded.note, "saved");
                EXPECT_FALSE(fs::exists(File("board.bin")));  // the next save writes it
            } else {
                EXPECT_EQ(loaded.note, "default");
                std::string json, error;
                EXPECT_TRUE(WUXLib::container::Read(ReadFile(File("board.bin")), json, error));
            }
            // Byte for byte what was planted: the damaged file is moved and not rewritten, so its
            // contents can still be examined.
            EXPECT_EQ(ReadFile(File("board.bin.unreadable")), c.bytes);  // kept aside, not overwritten
            EXPECT_TRUE(log->Contains("unreadable", engine::LogLevel::Error));
        }
    }
}

TEST_F(BinaryDataTest, MissingFileWithABackupLoadsTheBackup) {
    Board b;
    b.note = "kept";
    ASSERT_TRUE(BinaryDataManager::SaveData(b, "board.bin"));
    fs::rename(File("board.bin"), File("board.bin.bak"));  // a stop between the two renames of a save
    // A missing file alone must not count as a first start. If it did, defaults would replace a
    // save that still exists as the backup.
    EXPECT_EQ(BinaryDataManager::LoadData<Board>("board.bin").note, "kept");
}

TEST_F(BinaryDataTest, SampleManagerSavesOnPauseAndQuit) {
    auto* sample = WUXLib::DataManagerSample::Instance();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample, WUXLib::DataManagerSample::Instance());
    // These are the sample record's defaults, since the data folder held no file when the manager
    // first loaded.
    EXPECT_EQ(sample->localData().SampleInt(), 10);
    EXPECT_TRUE(sample->localData().SampleBool());
    EXPECT_EQ(sample->localData().SampleString(), "test");
    EXPECT_TRUE(fs::exists(File("data.wux")));  // written at the first load

    sample->localData().SetSampleInt(11);
    // The call for resuming is logged but does not save: the file still holds 10 while the record
    // in memory already holds 11. Only the pausing call below writes it.
    engine::Application::NotifyPause(false);
    EXPECT_TRUE(log->Contains("local data False"));
    EXPECT_EQ(BinaryDataManager::LoadData<LocalData>("data.wux").SampleInt(), 10);
    engine::Application::NotifyPause(true);
    EXPECT_TRUE(log->Contains("local data True"));
    EXPECT_EQ(BinaryDataManager::LoadData<LocalData>("data.wux").SampleInt(), 11);

    sample->localData().SetSampleInt(12);
    engine::Application::Quit();
    // Quit takes effect when a frame runs, so one is run before the file is read.
    Frames(1);
    EXPECT_EQ(BinaryDataManager::LoadData<LocalData>("data.wux").SampleInt(), 12);
    EXPECT_TRUE(log->Contains("Save data"));
}

TEST_F(BinaryDataTest, JsonFilesGoUnderTheDataFolderOnly) {
    // The leading slash does not make the path absolute: the name is joined to the data folder and
    // ".json" is added.
    EXPECT_TRUE(JsonTool::CreateJsonFile("/settings", "{\"a\": 1}"));
    EXPECT_EQ(ReadFile(File("settings.json")), "{\"a\": 1}");
    EXPECT_TRUE(JsonTool::SaveJson("/settings", "{}"));
    EXPECT_EQ(ReadFile(File("settings.json")), "{}");
    // ".." would lead out of the data folder, so the save is refused, and the next line makes sure
    // nothing was written there.
    EXPECT_FALSE(JsonTool::SaveJson("/../escape", "{}"));
    EXPECT_FALSE(fs::exists(dataDir.parent_path() / "escape.json"));
}

TEST_F(BinaryDataTest, ASuspectFileGoesAsideAndTheWholeBackupIsTaken) {
    struct Case {
        const char* what;
        const char* file;    // JSON of the file, or null for none
        const char* backup;  // JSON of the backup, or null for none
        const char* loaded;
    };
    // The order of preference these cases show: a whole backup first, then what could be read from
    // the suspect file, and a suspect backup only when there is no file.
    const Case cases[] = {
        {"whole backup", R"({"note":"lost a field"})", R"({"note":"backup","best":1})", "backup"},
        {"no backup: what could be read", R"({"note":"lost a field"})", nullptr, "lost a field"},
        {"suspect backup: the file's own", R"({"note":"lost a field"})", R"({"note":"old"})", "lost a field"},
        {"no file, suspect backup", nullptr, R"({"note":"old"})", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& e : fs::directory_iterator(dataDir)) fs::remove(e.path());
        log->Clear();
        if (c.file) WriteFile(File("board.bin"), WUXLib::container::Write(c.file));
        if (c.backup) WriteFile(File("board.bin.bak"), WUXLib::container::Write(c.backup));

        EXPECT_EQ(BinaryDataManager::LoadData<Board>("board.bin", JudgeBoard).note, c.loaded);
        if (c.file) {
            // The text in brackets is the reason that JudgeBoard set, passed on by the loader.
            EXPECT_TRUE(log->Contains("looks damaged (no best)", engine::LogLevel::Error));
            EXPECT_EQ(ReadFile(File("board.bin.suspect")), WUXLib::container::Write(c.file)) << "kept aside";
            EXPECT_FALSE(fs::exists(File("board.bin")));
        }
        if (c.backup) {
            // Taking the backup leaves it in place, so it can be loaded again if the game stops
            // before its next save.
            EXPECT_EQ(ReadFile(File("board.bin.bak")), WUXLib::container::Write(c.backup)) << "untouched";
        }
    }
}

// Runs the test below once for each odd file that the support code knows how to make, with all the
// helpers of the plain fixture.
class BinaryDataOddFileTest : public BinaryDataTest,
                              public testing::WithParamInterface<testing_support::OddFile> {};

// None of them hangs the load or fills the memory: each is moved aside and the backup is taken.
TEST_P(BinaryDataOddFileTest, IsMovedAsideAndTheBackupLoads) {
    GetParam().make(File("board.bin"));
    WriteFile(File("board.bin.bak"), Saved("saved"));
    EXPECT_EQ(BinaryDataManager::LoadData<Board>("board.bin").note, "saved");
    EXPECT_TRUE(log->Contains("is unreadable", engine::LogLevel::Error));
    // symlink_status does not follow links, so the check also holds when the thing moved aside is
    // a link that leads nowhere.
    EXPECT_TRUE(fs::exists(fs::symlink_status(File("board.bin.unreadable"))));
    Board b;
    b.note = "next";
    // Moving the odd file away must leave its name free for an ordinary save.
    ASSERT_TRUE(BinaryDataManager::SaveData(b, "board.bin"));
    EXPECT_EQ(BinaryDataManager::LoadData<Board>("board.bin").note, "next");
}

INSTANTIATE_TEST_SUITE_P(Kinds, BinaryDataOddFileTest, testing::ValuesIn(testing_support::OddFiles()),
                         testing_support::OddFileName);

TEST_F(BinaryDataTest, AFileThatCannotBeReadStaysWhereItIs) {
    // On Linux this opens, but nothing is mapped at address 0, so reading from the start gives an
    // error. A failed read says nothing about the contents, so the file has to stay, unlike one
    // that was read and found damaged.
    fs::create_symlink("/proc/self/mem", File("board.bin"));  // there, but every read fails
    WriteFile(File("board.bin.bak"), Saved("saved"));
    EXPECT_EQ(BinaryDataManager::LoadData<Board>("board.bin").note, "saved");
    EXPECT_TRUE(fs::is_symlink(File("board.bin"))) << "not moved aside as if damaged";
    EXPECT_FALSE(fs::exists(fs::symlink_status(File("board.bin.unreadable"))));
    EXPECT_TRUE(log->Contains("could not be read", engine::LogLevel::Error));
}

TEST_F(BinaryDataTest, TheFileIsThereAtEveryStepOfASave) {
    Board b;
    // The first save runs without the hook, because only from then on is there a file that a later
    // save could lose.
    ASSERT_TRUE(BinaryDataManager::SaveData(b, "board.bin"));
    int steps = 0;
    engine::SetWriteStepHook([&](engine::WriteStep) {
        ++steps;
        EXPECT_TRUE(fs::exists(File("board.bin")));
    });
    b.note = "second";
    ASSERT_TRUE(BinaryDataManager::SaveData(b, "board.bin"));
    // One save passes four steps. The count also shows that the check in the hook really ran.
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(BinaryDataManager::LoadData<Board>("board.bin").note, "second");
}

TEST_F(BinaryDataTest, ALinkPlantedAtTheTemporaryNameIsNeverWrittenThrough) {
    WriteFile(File("victim"), "precious");
    // The link sits at the bare ".tmp" name and leads to a file that must not change. A save that
    // opened this name for writing would overwrite that file.
    fs::create_symlink(File("victim"), File("board.bin.tmp"));
    fs::create_directory(File("board.bin.tmp-AAAAAA"));  // a stale temporary blocks nothing
    Board b;
    b.note = "saved";
    ASSERT_TRUE(BinaryDataManager::SaveData(b, "board.bin"));
    // Saved twice, because the second save finds an existing file and also has to keep a backup,
    // which the first did not.
    ASSERT_TRUE(BinaryDataManager::SaveData(b, "board.bin"));
    EXPECT_EQ(ReadFile(File("victim")), "precious");
    EXPECT_EQ(BinaryDataManager::LoadData<Board>("board.bin").note, "saved");
}

TEST_F(BinaryDataTest, AFinishedTemporaryFileThatIsTheNewestSaveIsTaken) {
    WriteFile(File("board.bin"), Saved("older"));
    // Three candidates: an older save under the real name, a complete temporary and one cut off
    // after 20 bytes. The complete temporary becomes the save, the older file becomes the backup,
    // and no temporary remains.
    WriteFile(File("board.bin.tmp-QWERTY"), Saved("newest"));
    WriteFile(File("board.bin.tmp-HALF00"), Saved("newest").substr(0, 20));
    EXPECT_EQ(BinaryDataManager::LoadData<Board>("board.bin").note, "newest");
    EXPECT_EQ(ReadFile(File("board.bin.bak")), Saved("older"));
    EXPECT_EQ(Count("board.bin.tmp"), 0);
}

// A child process saves and is stopped at a seeded step of a seeded save, as a kill would stop it; the
// next start must find the last completed save, or the stopped one once its bytes were all on disk.
TEST_F(BinaryDataTest, AKillAtAnyStepOfASaveLosesNothingOlderThanTheLastCompletedSave) {
    // A fixed seed, so every run goes through the same 24 cycles. The data folder is not emptied
    // between them, and `expected` grows along with the saves.
    std::mt19937 rng(20261230);
    int expected = 0;
    for (int cycle = 0; cycle < 24; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        // Zero to two saves run to the end, and the one after them is stopped at one of the four
        // write steps.
        const int completedSaves = static_cast<int>(rng() % 3);
        const auto stopAt = static_cast<engine::WriteStep>(rng() % 4);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Board b = BinaryDataManager::LoadData<Board>("board.bin");
            for (int i = 0; i <= completedSaves; ++i) {
                // The hook is set only for the last save; set earlier, it would stop the child
                // before the completed saves were made.
                if (i == completedSaves)
                    engine::SetWriteStepHook([stopAt](engine::WriteStep s) {
                        // _exit ends the process at once, with no destructors, exit handlers or
                        // flushing of streams, so the folder stays exactly as it was at that step.
                        if (s == stopAt) ::_exit(9);
                    });
                // `best` counts the saves begun since the first cycle, so the number loaded later
                // tells which save survived.
                ++b.best;
                BinaryDataManager::SaveData(b, "board.bin");
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Status 9 proves that the hook stopped the child; 0 would mean that the save had run to
        // its end.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
        // With two completed saves, a stop at TemporaryComplete or later adds 3, because the
        // stopped save is whole on disk, and an earlier stop adds 2. The comparison relies on the
        // steps being numbered in the order they happen.
        expected += completedSaves + (stopAt >= engine::WriteStep::TemporaryComplete ? 1 : 0);

        log->Clear();
        // This load is the next start: it has to choose the right file, report no error, since a
        // stop is not damage, and clear away the temporaries.
        EXPECT_EQ(BinaryDataManager::LoadData<Board>("board.bin").best, expected);
        EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
        EXPECT_EQ(Count("board.bin.tmp"), 0);
    }
}

}  // namespace

namespace {

// A record whose file would be larger than any load reads is not written: the file keeps the last save
// that reads, instead of becoming one that every later start refuses.
TEST_F(BinaryDataTest, ARecordTooLargeToReadBackIsNotWritten) {
    Board small;
    small.note = "small";
    ASSERT_TRUE(BinaryDataManager::SaveData(small, "board.bin"));
    const std::string before = ReadFile(File("board.bin"));
    Board huge;
    // The note alone is as long as the largest file allowed, so the JSON around it and the
    // container put the file over the limit.
    huge.note.assign(engine::kMaxSaveFileBytes, 'n');
    EXPECT_FALSE(BinaryDataManager::SaveData(huge, "board.bin"));
    EXPECT_TRUE(log->Contains("more than a save file may hold", engine::LogLevel::Error));
    // The refusal has to come before the existing file is touched.
    EXPECT_EQ(ReadFile(File("board.bin")), before);
    EXPECT_EQ(BinaryDataManager::LoadData<Board>("board.bin").note, "small");
}

// Each start that finds a damaged file moves it aside; only the newest few copies stay, oldest first.
TEST_F(BinaryDataTest, OnlyTheNewestCopiesMovedAsideAreKept) {
    struct Case {
        const char* suffix;
        std::function<std::string(int)> bytes;
        Verdict (*judge)(const std::string&, Board&, std::string&);
    };
    const Case cases[] = {
        {".unreadable", [](int start) { return "junk " + std::to_string(start); }, JudgeBoard},
        {".suspect",
         [](int start) {
             // Reads as JSON but has no "best", so JudgeBoard calls it suspect. The "junk" text of
             // the other case is not even a container, so it is unreadable whatever the judge
             // says.
             return WUXLib::container::Write(R"({"note":"start )" + std::to_string(start) + R"("})");
         },
         JudgeBoard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        for (auto& e : fs::directory_iterator(dataDir)) fs::remove_all(e.path());
        // The folder takes up one of the numbered names, so the numbering has to cope with an
        // entry that it may not delete.
        fs::create_directory(File(std::string("board.bin") + c.suffix + "-7"));  // a folder is never removed
        for (int start = 1; start <= 6; ++start) {
            WriteFile(File("board.bin"), c.bytes(start));
            BinaryDataManager::LoadData<Board>("board.bin", c.judge);
        }
        // Four entries are left after six starts: the folder, now at the name without a number as
        // the oldest, and copies 2 to 4 from starts 4, 5 and 6. The copies of starts 1 to 3 are
        // gone.
        EXPECT_EQ(Count(std::string("board.bin") + c.suffix), 4);
        EXPECT_TRUE(fs::is_directory(File(std::string("board.bin") + c.suffix)));
        for (int n = 2; n <= 4; ++n)
            EXPECT_EQ(ReadFile(File("board.bin" + std::string(c.suffix) + "-" + std::to_string(n))),
                      c.bytes(n + 2));
    }
}

}  // namespace

namespace {

// A kill between the link and the rename that keep the backup leaves its temporary name behind; the
// next start removes such leftovers (but never a link planted at such a name).
TEST_F(BinaryDataTest, LeftoversOfAStoppedBackupAreRemovedAtStart) {
    WriteFile(File("board.bin"), Saved("current"));
    WriteFile(File("board.bin.bak"), Saved("older"));
    // A hard link is a second name for the same file. Removing the leftover must take away only
    // this name and leave board.bin with its contents, which is checked below.
    fs::create_hard_link(File("board.bin"), File("board.bin.bak.tmp-4242-1"));
    WriteFile(File("board.bin.bak.tmp-Ab12Cd"), Saved("current"));
    WriteFile(File("elsewhere"), "precious");
    // A link at a leftover's name was not made by a stopped backup, so both it and the file it
    // leads to must remain.
    fs::create_symlink(File("elsewhere"), File("board.bin.bak.tmp-4242-2"));

    EXPECT_EQ(BinaryDataManager::LoadData<Board>("board.bin").note, "current");
    EXPECT_FALSE(fs::exists(File("board.bin.bak.tmp-4242-1")));
    EXPECT_FALSE(fs::exists(File("board.bin.bak.tmp-Ab12Cd")));
    EXPECT_TRUE(fs::is_symlink(File("board.bin.bak.tmp-4242-2")));
    EXPECT_EQ(ReadFile(File("elsewhere")), "precious");
    EXPECT_EQ(ReadFile(File("board.bin")), Saved("current"));
    EXPECT_EQ(ReadFile(File("board.bin.bak")), Saved("older"));
}

// A link at the save file's name is no save of this folder's: a save replaces the link, and the backup
// stays the last regular file (never the link, dangling or to a save elsewhere).
TEST_F(BinaryDataTest, ASaveOverALinkKeepsTheBackupThatWasThere) {
    struct Case {
        const char* what;
        bool target;  // whether the link leads to a save
    };
    for (const Case& c : {Case{"a dangling link", false}, Case{"a link to a save elsewhere", true}}) {
        SCOPED_TRACE(c.what);
        // remove_all is needed because the second case leaves a folder with a file in it, which a
        // plain remove refuses.
        for (auto& e : fs::directory_iterator(dataDir)) fs::remove_all(e.path());
        fs::create_directory(File("outside"));
        // Without this file the link leads nowhere; with it, following the link would reach a
        // readable save outside the one being kept.
        if (c.target) WriteFile(File("outside/board.bin"), Saved("outside"));
        fs::create_symlink(File("outside/board.bin"), File("board.bin"));
        WriteFile(File("board.bin.bak"), Saved("backup"));

        Board b;
        b.note = "next";
        ASSERT_TRUE(BinaryDataManager::SaveData(b, "board.bin"));
        // Had the save kept whatever stood at board.bin as its backup, the link, or the save it
        // leads to, would have replaced the good copy.
        EXPECT_FALSE(fs::is_symlink(File("board.bin.bak")));
        EXPECT_EQ(ReadFile(File("board.bin.bak")), Saved("backup"));
        EXPECT_FALSE(fs::is_symlink(File("board.bin")));
        EXPECT_EQ(BinaryDataManager::LoadData<Board>("board.bin").note, "next");
        if (c.target) {
            EXPECT_EQ(ReadFile(File("outside/board.bin")), Saved("outside")) << "not written through";
        }
    }
}

}  // namespace
