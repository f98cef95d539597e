/*
 * Exercises SaveStore against real files in the fixture's data folder: values are saved through
 * one store, then read through another opened on the same path, which proves they reached the
 * disk. Other tests plant damaged, odd or older files first and check what the store returns, what
 * it logs and what is left in the folder. The rule behind them is that bytes the store cannot use
 * are moved aside or left alone, never overwritten, while the store goes on working in memory.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "core/Application.h"
#include "save/SaveStore.h"
#include "save/StoreFile.h"
#include "support/EarlierStoreFile.h"
#include "support/Fixture.h"
#include "support/OddFiles.h"

namespace {

using engine::Color;
using engine::LogLevel;
using engine::Quaternion;
using engine::SaveStore;
using engine::Vector2;
using engine::Vector3;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string, so callers that care check for existence first.
std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content and bypasses the store, which is how the tests plant files it did not
// write.
void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Adds to the engine fixture the path of the default store's file and a matching pair of helpers,
// one saving a value of every kind and one expecting them back.
class SaveStoreTest : public testing_support::EngineTest {
protected:
    std::filesystem::path File() const { return dataDir / SaveStore::kFileName; }
    // Temporary files of the store's writes still in the folder.
    int Leftovers() const {
        int n = 0;
        // Matches by prefix, so both a bare ".tmp" and names with a suffix such as ".tmp-HALF00"
        // count, whether they are files, folders or links.
        for (auto& e : std::filesystem::directory_iterator(dataDir))
            if (e.path().filename().string().rfind(std::string(SaveStore::kFileName) + ".tmp", 0) == 0) ++n;
        return n;
    }

    // Saves one value of every kind through `store`.
    static void SaveEveryKind(SaveStore& store) {
        store.Save("bool", true);
        store.Save("int", INT_MIN);
        store.Save("long", LLONG_MAX);
        store.Save("float", -0.25f);
        store.Save("double", 1e300);
        // The explicit length keeps the zero byte inside the string, and 0xff is never valid in
        // UTF-8, so strings must be stored as raw bytes rather than as checked text.
        store.Save("string", std::string("a\0b\xff", 4));
        store.Save("emptyString", std::string());
        store.Save("v2", Vector2{1.5f, -2});
        store.Save("v3", Vector3{1, 2, 3});
        store.Save("quat", Quaternion{0.1f, 0.2f, 0.3f, 0.9f});
        store.Save("color", Color{0.1f, 0.2f, 0.3f, 0.4f});
        store.Save("bools", std::vector<bool>{true, false, true});
        store.Save("ints", std::vector<int>{3, -1, 7});
        store.Save("longs", std::vector<long long>{LLONG_MIN, 0});
        store.Save("floats", std::vector<float>{0.5f});
        store.Save("doubles", std::vector<double>{2.5, -3});
        // The 300-character entry has a length that does not fit in one byte, and the empty one
        // must keep its place in the list.
        store.Save("strings", std::vector<std::string>{"", "x", std::string(300, 'y')});
        store.Save("v2s", std::vector<Vector2>{{1, 2}, {3, 4}});
        store.Save("v3s", std::vector<Vector3>{{1, 2, 3}});
        store.Save("quats", std::vector<Quaternion>{{0, 0, 0, 1}});
        store.Save("colors", std::vector<Color>{{1, 0, 0, 1}, {0, 0, 1, 0.5f}});
        store.Save("emptyInts", std::vector<int>{});
    }

    // Must list the same keys and values as SaveEveryKind. Load falls back to its default when a
    // key is missing, so the defaults passed here differ from the saved values; otherwise a lost
    // key would still pass.
    static void ExpectEveryKind(SaveStore& store) {
        EXPECT_EQ(store.Load("bool", false), true);
        EXPECT_EQ(store.Load("int", 0), INT_MIN);
        EXPECT_EQ(store.Load("long", 0LL), LLONG_MAX);
        EXPECT_EQ(store.Load("float", 0.0f), -0.25f);
        EXPECT_EQ(store.Load("double", 0.0), 1e300);
        EXPECT_EQ(store.Load("string", std::string("d")), std::string("a\0b\xff", 4));
        // An empty string is a stored value, not a missing one: "d" coming back would mean it had
        // been lost.
        EXPECT_EQ(store.Load("emptyString", std::string("d")), "");
        EXPECT_EQ(store.Load("v2", Vector2{}), (Vector2{1.5f, -2}));
        EXPECT_EQ(store.Load("v3", Vector3{}), (Vector3{1, 2, 3}));
        EXPECT_EQ(store.Load("quat", Quaternion{}), (Quaternion{0.1f, 0.2f, 0.3f, 0.9f}));
        EXPECT_EQ(store.Load("color", Color{}), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
        EXPECT_EQ(store.Load("bools", std::vector<bool>{}), (std::vector<bool>{true, false, true}));
        EXPECT_EQ(store.Load("ints", std::vector<int>{}), (std::vector<int>{3, -1, 7}));
        EXPECT_EQ(store.Load("longs", std::vector<long long>{}), (std::vector<long long>{LLONG_MIN, 0}));
        EXPECT_EQ(store.Load("floats", std::vector<float>{}), (std::vector<float>{0.5f}));
        EXPECT_EQ(store.Load("doubles", std::vector<double>{}), (std::vector<double>{2.5, -3}));
        EXPECT_EQ(store.Load("strings", std::vector<std::string>{}),
                  (std::vector<std::string>{"", "x", std::string(300, 'y')}));
        EXPECT_EQ(store.Load("v2s", std::vector<Vector2>{}), (std::vector<Vector2>{{1, 2}, {3, 4}}));
        EXPECT_EQ(store.Load("v3s", std::vector<Vector3>{}), (std::vector<Vector3>{{1, 2, 3}}));
        EXPECT_EQ(store.Load("quats", std::vector<Quaternion>{}), (std::vector<Quaternion>{{0, 0, 0, 1}}));
        EXPECT_EQ(store.Load("colors", std::vector<Color>{}),
                  (std::vector<Color>{{1, 0, 0, 1}, {0, 0, 1, 0.5f}}));
        // Likewise for an empty list, where the default {9} would show the loss.
        EXPECT_EQ(store.Load("emptyInts", std::vector<int>{9}), std::vector<int>{});
    }
};

// The default store is still alive when the second one opens the file, so every Save must have
// reached the disk by the time it returned, without waiting for a flush or a destructor.
TEST_F(SaveStoreTest, EveryKindRoundTripsThroughTheFile) {
    SaveEveryKind(SaveStore::Default());
    ExpectEveryKind(SaveStore::Default());  // from memory
    SaveStore reopened(File());
    ExpectEveryKind(reopened);  // from the file
    EXPECT_EQ(log->Count(LogLevel::Warning), 0);
}

TEST_F(SaveStoreTest, AbsentKeysGiveTheDefaultQuietly) {
    SaveStore& store = SaveStore::Default();
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.Load("missing", 42), 42);
    EXPECT_EQ(store.Load("missing", "text"), "text");
    EXPECT_EQ(store.Load("missing", std::vector<int>{1, 2}), (std::vector<int>{1, 2}));
    EXPECT_FALSE(std::filesystem::exists(File()));  // reading creates nothing
    EXPECT_EQ(log->Count(LogLevel::Info), 0);
}

// The later of two saves wins, and deleting a key that was never there does no harm. The second
// store shows that the deletion itself was written, not just applied in memory.
TEST_F(SaveStoreTest, OverwriteAndDeletePersist) {
    SaveStore& store = SaveStore::Default();
    store.Save("a", 1);
    store.Save("a", 2);
    store.Save("b", "kept");
    store.DeleteKey("a");
    store.DeleteKey("never there");
    SaveStore reopened(File());
    EXPECT_FALSE(reopened.HasKey("a"));
    EXPECT_EQ(reopened.Load("a", -1), -1);
    EXPECT_TRUE(reopened.HasKey("b"));
    EXPECT_EQ(reopened.Load("b", ""), "kept");
}

// Kinds are matched strictly, without conversion: the int 5 is not widened to a long, so the load
// gives the default 7, and the string "5" is not parsed as a number.
TEST_F(SaveStoreTest, AnotherKindReadsAsTheDefaultWithAWarning) {
    SaveStore& store = SaveStore::Default();
    store.Save("n", 5);
    store.Save("list", std::vector<int>{1});
    store.Save("s", "5");

    EXPECT_EQ(store.Load("n", 7LL), 7LL);
    EXPECT_EQ(store.Load("n", 1.0f), 1.0f);
    EXPECT_EQ(store.Load("n", std::vector<int>{9}), std::vector<int>{9});
    EXPECT_EQ(store.Load("list", 3), 3);
    EXPECT_EQ(store.Load("s", 4), 4);
    // One warning for each mismatched load above, so a caller asking with the wrong type is told
    // every time.
    EXPECT_EQ(log->Count(LogLevel::Warning), 5);
    EXPECT_TRUE(log->Contains("\"n\" holds a int, not a long", LogLevel::Warning));
    EXPECT_TRUE(log->Contains("\"list\" holds a list of int, not a int", LogLevel::Warning));
    // The stored value itself is untouched.
    EXPECT_EQ(store.Load("n", 0), 5);
}

// Default() follows the persistent data path as it changes. Each folder keeps its own values: "k"
// is 1 in the first and 2 in the other, and switching back finds the 1 again.
TEST_F(SaveStoreTest, DefaultFollowsTheDataFolder) {
    SaveStore::Default().Save("k", 1);
    const std::filesystem::path other = dataDir / "other";
    engine::Application::SetPersistentDataPath(other.string());
    EXPECT_EQ(SaveStore::Default().path(), other / SaveStore::kFileName);
    EXPECT_FALSE(SaveStore::Default().HasKey("k"));
    SaveStore::Default().Save("k", 2);

    engine::Application::SetPersistentDataPath(dataDir.string());
    EXPECT_EQ(SaveStore::Default().Load("k", 0), 1);
    EXPECT_EQ(SaveStore(other / SaveStore::kFileName).Load("k", 0), 2);
}

// Every cut of a good file, and a few damaged bytes, must read as no keys and keep the old bytes aside.
TEST_F(SaveStoreTest, TruncatedOrDamagedFileIsMovedAsideAndReadsEmpty) {
    {
        // The block closes this store before its file is read as the good sample.
        SaveStore first(File());
        first.Save("score", 120);
        first.Save("names", std::vector<std::string>{"ann", "bo"});
    }
    const std::string good = ReadBytes(File());
    // Ensures that offset 5, the middle and the last byte used below are valid and distinct
    // positions.
    ASSERT_GT(good.size(), 20u);

    std::vector<std::string> bad;
    // Starts at a cut of 0, so an existing but empty file also counts as damaged, unlike a file
    // that is absent.
    for (size_t cut = 0; cut < good.size(); ++cut) bad.push_back(good.substr(0, cut));
    for (size_t at : {size_t{0}, size_t{5}, good.size() / 2, good.size() - 1}) {
        std::string flipped = good;
        // XOR with 0x40 flips one bit, so the byte is certain to change whatever it was.
        flipped[at] = static_cast<char>(flipped[at] ^ 0x40);
        bad.push_back(flipped);
    }
    // Nothing is missing here; one extra byte at the end is enough for the file to be refused.
    bad.push_back(good + "x");

    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        // Without emptying the folder, the file moved aside by the previous case would still hold
        // the ".unreadable" name and this one would get a numbered name instead.
        for (auto& e : std::filesystem::directory_iterator(dataDir)) std::filesystem::remove_all(e.path());
        WriteBytes(File(), bad[i]);
        log->Clear();

        SaveStore store(File());
        EXPECT_FALSE(store.HasKey("score"));
        EXPECT_EQ(store.Load("score", -1), -1);
        EXPECT_TRUE(log->Contains("is unreadable", LogLevel::Error));
        const std::filesystem::path aside = File().string() + ".unreadable";
        ASSERT_TRUE(std::filesystem::exists(aside));
        // The moved file must equal the damaged input byte for byte, so whatever it held can still
        // be recovered by hand.
        EXPECT_EQ(ReadBytes(aside), bad[i]);

        // The store works again, and the moved bytes stay as they were.
        store.Save("score", 5);
        EXPECT_EQ(SaveStore(File()).Load("score", 0), 5);
        EXPECT_EQ(ReadBytes(aside), bad[i]);
    }
}

// A second damaged file must not replace the first one set aside, so the name gets a number,
// starting at 2.
TEST_F(SaveStoreTest, SecondUnreadableFileGetsItsOwnName) {
    WriteBytes(File(), "junk one");
    SaveStore(File()).HasKey("x");
    WriteBytes(File(), "junk two");
    SaveStore(File()).HasKey("x");
    EXPECT_EQ(ReadBytes(File().string() + ".unreadable"), "junk one");
    EXPECT_EQ(ReadBytes(File().string() + ".unreadable-2"), "junk two");
}

TEST_F(SaveStoreTest, UnreadableFileThatCannotBeMovedIsNeverOverwritten) {
    WriteBytes(File(), "junk");
    // Take every name the file could be moved to.
    WriteBytes(File().string() + ".unreadable", "");
    // The store's search for a free name has to end within this range. If it tried numbers above
    // 1000, the move would succeed and this test would no longer reach the case it is about.
    for (int n = 2; n <= 1000; ++n) WriteBytes(File().string() + ".unreadable-" + std::to_string(n), "");

    SaveStore store(File());
    store.Save("k", 3);
    EXPECT_EQ(store.Load("k", 0), 3);  // the session still has its value
    // With the move impossible, the save stays in memory only, because writing it would destroy
    // the sole copy of the old bytes.
    EXPECT_EQ(ReadBytes(File()), "junk");
    EXPECT_TRUE(log->Contains("could not be moved aside", LogLevel::Error));
}

TEST_F(SaveStoreTest, AWriteStoppedAfterItsTemporaryFileWasCompleteIsNotLost) {
    {
        SaveStore store(File());
        store.Save("coins", 10);
        // The callback returning false stops the write between finishing the temporary file and
        // putting it in place, as a crash would. The store's file still says 10 while the
        // temporary one says 20.
        store.SetWriteInterrupt([] { return false; });
        store.Save("coins", 20);  // dies after the temporary file is written
        EXPECT_TRUE(log->Contains("not written", LogLevel::Error));
    }
    // Opening the store again has to compare the two files and take the finished temporary one,
    // since 20 was the last value saved.
    EXPECT_EQ(SaveStore(File()).Load("coins", 0), 20) << "the finished temporary file is the newest save";
    EXPECT_EQ(Leftovers(), 0) << "taken over, not left behind";
    EXPECT_TRUE(log->Contains("a stopped write had finished", LogLevel::Warning));
}

// Covers the two reasons for not taking over a leftover: it is complete but older than the store's
// file, or it is recent but not a whole store.
TEST_F(SaveStoreTest, AnOlderOrHalfWrittenLeftoverIsDropped) {
    SaveStore(File()).Save("level", 4);
    const std::filesystem::path stale = File().string() + ".tmp-OLDONE";
    {
        // Written by a real store, so its content is valid and only its age can rule it out.
        SaveStore other(dataDir / "other.keys");
        other.Save("level", 3);
    }
    std::filesystem::rename(dataDir / "other.keys", stale);
    // Set after the rename and relative to the store's own file, which makes the order certain
    // even on file systems with coarse timestamps.
    std::filesystem::last_write_time(stale, std::filesystem::last_write_time(File()) - std::chrono::hours(1));
    WriteBytes(File().string() + ".tmp-HALF00", "half a write");

    SaveStore store(File());
    EXPECT_EQ(store.Load("level", 0), 4);
    EXPECT_EQ(Leftovers(), 0);
}

// A bare ".tmp" with unusable content must neither hide the saved 4 nor get in the way of the next
// save.
TEST_F(SaveStoreTest, LeftoverTemporaryFileIsIgnored) {
    SaveStore(File()).Save("level", 4);
    WriteBytes(File().string() + ".tmp", "half a write");
    SaveStore store(File());
    EXPECT_EQ(store.Load("level", 0), 4);
    store.Save("level", 5);
    EXPECT_EQ(SaveStore(File()).Load("level", 0), 5);
}

}  // namespace

namespace {

// A store file of the current form around `cbor`, with a good checksum: only its content is wrong.
std::string StoreFileAround(const std::string& cbor) {
    // The layout is a four-byte mark, the CBOR content, then a checksum over both. The checksum
    // goes low byte first: 0x11223344 is appended as 44 33 22 11.
    std::string out = "PKS2" + cbor;
    const uint32_t sum = engine::store::Checksum(out);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((sum >> (8 * i)) & 0xff));
    return out;
}

// Encodes a JSON value as CBOR, the form in which the store keeps its entries.
std::string Cbor(const nlohmann::json& j) {
    std::string out;
    nlohmann::json::to_cbor(j, out);
    return out;
}

// Entries whose checksum holds but whose keys or values are not what the store writes: the whole file is
// refused, never read in part.
TEST_F(SaveStoreTest, DamagedEntriesUnderAGoodChecksumAreRefusedWhole) {
    using J = nlohmann::json;
    // 0x81 is the CBOR head of an array with one element, so each further byte opens one more
    // level. A reader that recursed once per level could run out of stack here.
    std::string deep = "\x81";  // a value nested far deeper than any store
    for (int i = 0; i < 100000; ++i) deep += "\x81";
    deep += "\x01";
    struct Case {
        const char* what;
        std::string cbor;
    };
    // The content is a map from key to a pair of kind and value, so [2, 1] is the int 1 and 0x82
    // marks a list of ints. 4294967296 is 2^32, which would become 0 if it were cut to 32 bits.
    // The repeated key is written as raw bytes because a JSON object cannot hold it twice, and its
    // literal is split so that the letter a is not read as another hex digit.
    const Case cases[] = {
        {"not a map", Cbor(J::array({1, 2}))},
        {"an entry that is no pair", Cbor(J{{"good", J::array({2, 1})}, {"bad", 5}})},
        {"an unknown kind", Cbor(J{{"good", J::array({2, 1})}, {"bad", J::array({42, 1})}})},
        {"a text under the int kind", Cbor(J{{"good", J::array({2, 1})}, {"bad", J::array({2, "five"})}})},
        {"an int beyond 32 bits", Cbor(J{{"good", J::array({2, 1})}, {"bad", J::array({2, 4294967296LL})}})},
        {"a list holding another kind", Cbor(J{{"bad", J::array({0x82, J::array({1, "x"})})}})},
        {"a vector of two floats as Vector3", Cbor(J{{"bad", J::array({8, J::array({1.5, 2.5})})}})},
        {"a key given twice", std::string("\xA2\x61"
                                          "a\x82\x02\x01\x61"
                                          "a\x82\x02\x02",
                                          11)},
        {"a value nested 100000 deep", "\xA1\x61k\x82\x82" + deep},
        {"bytes after the map", Cbor(J{{"good", J::array({2, 1})}}) + "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& e : std::filesystem::directory_iterator(dataDir)) std::filesystem::remove_all(e.path());
        WriteBytes(File(), StoreFileAround(c.cbor));
        log->Clear();
        SaveStore store(File());
        // "good" is a valid entry in several cases, so finding it would mean the file had been
        // taken in part.
        EXPECT_FALSE(store.HasKey("good"));
        EXPECT_TRUE(log->Contains("is unreadable", LogLevel::Error));
        EXPECT_TRUE(std::filesystem::exists(File().string() + ".unreadable"));
    }
}

// A store the earlier form holds: one value of several kinds.
std::string EarlierStoreFile() {
    // Numbers are little-endian here: 00 00 c0 3f is the float 1.5. A list starts with its count,
    // and each string with its length, so "names" reads as 2 strings, of length 1 and 0. The
    // explicit lengths keep the zero bytes in the literals.
    return testing_support::EarlierStoreFile({
        {"flag", 1, std::string("\x01", 1)},
        {"round", 2, testing_support::EarlierInt(INT_MAX)},
        {"name", 6, std::string("a\0b", 3)},
        {"names", 0x86, std::string("\x02\0\0\0\x01\0\0\0x\0\0\0\0", 13)},  // {"x", ""}
        {"aim", 7, std::string("\0\0\xc0\x3f\0\0\0\xc0", 8)},               // {1.5, -2}
    });
}

TEST_F(SaveStoreTest, AStoreOfTheEarlierFormIsReadAndWrittenInTheCurrentOne) {
    WriteBytes(File(), EarlierStoreFile());
    {
        // Only loads happen in this block, yet the file must be in the current form afterwards:
        // opening an earlier store is enough to convert it, with no Save needed.
        SaveStore store(File());
        EXPECT_TRUE(store.Load("flag", false));
        EXPECT_EQ(store.Load("round", 0), INT_MAX);
        EXPECT_EQ(store.Load("name", ""), std::string("a\0b", 3));
        EXPECT_EQ(store.Load("names", std::vector<std::string>{}), (std::vector<std::string>{"x", ""}));
        EXPECT_EQ(store.Load("aim", Vector2{}), (Vector2{1.5f, -2}));
    }
    EXPECT_EQ(ReadBytes(File()).substr(0, 4), "PKS2") << "written in the current form once read";
    // Reads the converted file, so a value lost or changed by the conversion itself would show
    // here.
    SaveStore reread(File());
    EXPECT_EQ(reread.Load("round", 0), INT_MAX);
    EXPECT_EQ(reread.Load("names", std::vector<std::string>{}), (std::vector<std::string>{"x", ""}));
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".unreadable"));
    EXPECT_EQ(log->Count(LogLevel::Warning), 0);
}

// Runs the store against each entry of OddFiles(), whose make function plants something unusual at
// the store's path.
class SaveStoreOddFileTest : public SaveStoreTest,
                             public testing::WithParamInterface<testing_support::OddFile> {};

// None of them hangs, fills the memory or stops the store: each is moved aside and the store starts empty.
TEST_P(SaveStoreOddFileTest, IsMovedAsideAndTheStoreStartsEmpty) {
    GetParam().make(File());
    SaveStore store(File());
    EXPECT_EQ(store.Load("score", -1), -1);
    EXPECT_TRUE(log->Contains("is unreadable", LogLevel::Error));
    // symlink_status looks at the entry itself instead of following it, so a link that was moved
    // aside counts as present even if its target does not exist.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(File().string() + ".unreadable")));
    store.Save("score", 5);
    EXPECT_EQ(SaveStore(File()).Load("score", 0), 5);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveStoreOddFileTest, testing::ValuesIn(testing_support::OddFiles()),
                         testing_support::OddFileName);

// A link planted at a temporary name is never written through, and a stale temporary blocks nothing.
TEST_F(SaveStoreTest, PlantedOrStaleTemporariesAreNeverUsed) {
    const std::filesystem::path victim = dataDir / "victim";
    WriteBytes(victim, "precious");
    // Opening this name for writing would follow the link and replace the content of "victim".
    std::filesystem::create_symlink(victim, File().string() + ".tmp");
    std::filesystem::create_directory(File().string() + ".tmp-AAAAAA");
    WriteBytes(File().string() + ".tmp-BBBBBB", "");
    // Read-only for its owner, so a store that tried to reuse this name would normally fail to
    // open it.
    std::filesystem::permissions(File().string() + ".tmp-BBBBBB", std::filesystem::perms::owner_read);

    SaveStore store(File());
    // Several saves in a row, since each one needs a temporary name of its own amid the occupied
    // ones.
    for (int i = 1; i <= 3; ++i) store.Save("n", i);
    EXPECT_EQ(SaveStore(File()).Load("n", 0), 3);
    EXPECT_EQ(ReadBytes(victim), "precious");
    EXPECT_TRUE(std::filesystem::is_symlink(File().string() + ".tmp")) << "a planted link is left alone";
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

// A store that is there but cannot be read (an I/O error here) is not damaged: it stays, and is not
// written over; the run keeps its values in memory.
TEST_F(SaveStoreTest, AStoreThatCannotBeReadIsLeftAsItIs) {
    // On Linux this file opens, but reading from its start fails because nothing is mapped at
    // address zero. The store therefore sees a failed read rather than bad content.
    std::filesystem::create_symlink("/proc/self/mem", File());
    SaveStore store(File());
    store.Save("k", 3);
    EXPECT_EQ(store.Load("k", 0), 3);
    // Still being a link shows that the store neither moved the entry nor renamed a new file over
    // it.
    EXPECT_TRUE(std::filesystem::is_symlink(File()));
    EXPECT_EQ(std::filesystem::read_symlink(File()), "/proc/self/mem");
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".unreadable"));
    EXPECT_TRUE(log->Contains("could not be read", LogLevel::Error));
}

}  // namespace
