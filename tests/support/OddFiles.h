#pragma once
// Things other than a save file that a player's data folder can hold at a save file's name, as a table
// for parameterised tests: each `make` puts one at the path.
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

struct OddFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

inline std::vector<OddFile> OddFiles() {
    return {
        {"Fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"Directory", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        {"LinkToADevice",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        // 20 GB that take no disk: read whole, it would fill the memory.
        {"HugeSparseFile",
         [](const std::filesystem::path& p) {
             std::ofstream(p, std::ios::binary) << "x";
             std::filesystem::resize_file(p, uintmax_t{20} << 30);
         }},
    };
}

inline std::string OddFileName(const testing::TestParamInfo<OddFile>& info) { return info.param.name; }

}  // namespace testing_support
