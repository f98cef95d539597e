#pragma once
// The numbers of the eleven item templates, read from assets/items.json:
//
//   { "items": [ { "radius": 0.42, "itemScore": 1, "area": 1.4, "friction": 0.4, "bounciness": 0.1,
//                  "mass": 6 }, ... ] }
//
// One entry per id, in id order (0 to 10). `radius` is the item's radius in world units as it shows in
// the container; `area` is its share of the spawner's capacity (130); friction and bounciness go into the
// template's physics material, mass into its body. Every member is required, within these bounds (both
// included): radius 0.01 to 4.92 (the container's half width), itemScore a whole number 0 to 1000000,
// area 0 to 10000, friction 0 to 10, bounciness 0 to 1, mass 0.001 to 10000. The game does not start
// without a valid file.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

struct ItemNumbers {
    float radius = 0.5f;
    int itemScore = 0;
    float area = 0;
    float friction = 0.4f;
    float bounciness = 0;
    float mass = 1;
};

struct ItemSettings {
    static constexpr const char* FileName = "items.json";
    static constexpr int kItemCount = 11;
    static constexpr float kMaxRadius = 4.92f;  // the container's half width

    std::array<ItemNumbers, kItemCount> items;

    // Never throws. On a fault returns nothing and says why in `error`, naming the item, the member and
    // the value.
    static std::optional<ItemSettings> Parse(std::string_view json, std::string& error);
    // Reads (a regular file only) and parses a file; on a fault `error` begins with the path.
    static std::optional<ItemSettings> LoadFile(const std::string& path, std::string& error);
    // The file in the application's assets folder, read once per engine run (the start checks it before
    // Engine::Init; Engine::Shutdown forgets it); the second form logs the fault as an error. Main thread.
    static std::optional<ItemSettings> Load(std::string& error);
    static std::optional<ItemSettings> Load();
};

}  // namespace Game
