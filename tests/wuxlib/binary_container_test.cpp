#include "wuxlib/data/BinaryContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace container = WUXLib::container;

namespace {

std::string Bytes(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s.push_back(static_cast<char>(b));
    return s;
}

// The stream for the text "{}", written out record by record from the published layout.
std::string FixtureForBraces() {
    std::string s;
    s += Bytes({0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0x00, 0, 0, 0});  // header
    s += Bytes({0x0C, 0x02, 0, 0, 0, 61});  // library 2, name of 61 bytes
    s += "WUXLib, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    s += Bytes({0x05, 0x01, 0, 0, 0, 35});  // class with members and types: object 1, name of 35 bytes
    s += "WUXLib.BinaryDataManager+StringData";
    s += Bytes({0x01, 0, 0, 0, 0x02, 'S', 't', 0x01, 0x02, 0, 0, 0});  // 1 member "St", String, library 2
    s += Bytes({0x06, 0x03, 0, 0, 0, 0x02, '{', '}'});                 // string object 3
    s += Bytes({0x0B});                                                // message end
    return s;
}

TEST(BinaryContainerTest, WritesThePublishedLayoutByteForByte) {
    EXPECT_EQ(container::Write("{}"), FixtureForBraces());

    // 200 bytes of text: the length takes two 7-bit groups, 0xC8 0x01.
    const std::string text(200, 'a');
    const std::string stream = container::Write(text);
    const std::string tail = Bytes({0x06, 0x03, 0, 0, 0, 0xC8, 0x01}) + text + Bytes({0x0B});
    ASSERT_GE(stream.size(), tail.size());
    EXPECT_EQ(stream.substr(stream.size() - tail.size()), tail);
}

TEST(BinaryContainerTest, ReadsBackAndAcceptsAnyLibraryName) {
    for (const std::string& text :
         {std::string(), std::string("{}"), std::string(300, 'z'), std::string("é\n\0x", 5)}) {
        std::string got, error;
        ASSERT_TRUE(container::Read(container::Write(text), got, error)) << error;
        EXPECT_EQ(got, text);
    }
    std::string got, error;
    EXPECT_TRUE(
        container::Read(container::Write("v", "Some.Other.Module", "Other.Ns.Outer+StringData"), got, error))
        << error;
    EXPECT_EQ(got, "v");
}

TEST(BinaryContainerTest, RejectsEveryTruncation) {
    const std::string good = FixtureForBraces();
    for (size_t n = 0; n < good.size(); ++n) {
        std::string text, error;
        EXPECT_FALSE(container::Read(good.substr(0, n), text, error)) << "prefix of " << n;
        EXPECT_FALSE(error.empty());
    }
}

TEST(BinaryContainerTest, RejectsDamagedStreams) {
    const std::string good = FixtureForBraces();
    const size_t library = 17, klass = library + 6 + 61, member = klass + 6 + 35, object = member + 12;
    const size_t end = good.size() - 1;
    auto with = [&](size_t at, std::string bytes) {
        std::string s = good;
        s.replace(at, bytes.size(), bytes);
        return s;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"header record type", with(0, Bytes({0x01}))},
        {"header id", with(5, Bytes({0xFE}))},
        {"major version", with(9, Bytes({0x02}))},
        {"library record type", with(library, Bytes({0x0D}))},
        {"class record type", with(klass, Bytes({0x04}))},
        {"class is not the root", with(klass + 1, Bytes({0x07}))},
        {"other class", with(klass + 6, "WUXLib.BinaryDataManager+StringDatX")},
        {"two members", with(member, Bytes({0x02}))},
        {"member name", with(member + 5, "Sx")},
        {"member type", with(member + 7, Bytes({0x00}))},
        {"class of another library", with(member + 8, Bytes({0x09}))},
        {"string record type", with(object, Bytes({0x07}))},
        {"string length past the end", with(object + 5, Bytes({0x7F}))},
        {"string length of five groups out of range",
         good.substr(0, object + 5) + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}) + "{}" + Bytes({0x0B})},
        {"huge length", good.substr(0, object + 5) + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07}) + "{}"},
        {"message end", with(end, Bytes({0x0C}))},
        {"bytes after the end", good + Bytes({0x00})},
        {"empty", std::string()},
    };
    for (const auto& c : cases) {
        std::string text, error;
        EXPECT_FALSE(container::Read(c.bytes, text, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// One byte changed at every position: a change in a length, a record, library or class id, a record or
// member type, or the class's own name is rejected; a change in the free parts (the library name, the
// class's namespace, the string's own object id, the text) may still read, and then the text read is the
// text stored.
TEST(BinaryContainerTest, EveryChangedByteIsRejectedOrReadBackExactly) {
    const std::string good = FixtureForBraces();
    const size_t library = 17 + 6, classPrefix = library + 61 + 6, text = good.size() - 3;
    const size_t classPrefixSize = std::string_view("WUXLib.BinaryDataManager+").size();
    const size_t stringId = text - 5;
    auto inside = [](size_t at, size_t from, size_t size) { return at >= from && at < from + size; };
    for (size_t at = 0; at < good.size(); ++at) {
        for (int flip : {0x01, 0x20, 0x80}) {
            std::string damaged = good;
            damaged[at] = static_cast<char>(damaged[at] ^ flip);
            std::string got, error;
            const bool read = container::Read(damaged, got, error);
            if (inside(at, text, 2)) {
                ASSERT_TRUE(read) << at << ": " << error;
                EXPECT_EQ(got, damaged.substr(text, 2)) << at;
            } else if (inside(at, library, 61) || inside(at, classPrefix, classPrefixSize) ||
                       inside(at, stringId, 4)) {
                if (read) {
                    EXPECT_EQ(got, "{}") << at;
                }
            } else {
                EXPECT_FALSE(read) << "byte " << at << " ^ " << flip;
                EXPECT_EQ(read, error.empty()) << at;
            }
        }
    }
}

}  // namespace
