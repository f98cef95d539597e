/*
 * Turns numbers and colours into text for the kind traits, and packs a 32-bit colour into the one
 * int the store keeps.
 */
#include "kelbo/tessary/Kinds.h"

namespace Kelbo::kinds {

namespace {
// Without a precision, to_chars writes the fewest digits that read back as the same F. Keeping
// float as float matters: 0.1f gives "0.1", not the longer digits of its double value.
template <class F>
std::string Shortest(F v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

std::string Number(double v) { return Shortest(v); }
std::string Number(float v) { return Shortest(v); }

std::string Floats(std::initializer_list<float> values) {
    std::string out = "(";
    bool first = true;
    for (float v : values) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
        if (!first) out += ", ";
        out.append(buf, r.ptr);
        first = false;
    }
    return out + ")";
}

}  // namespace Kelbo::kinds

namespace Kelbo {

std::string KindTraits<engine::Color32>::Text(engine::Color32 c) {
    return "RGBA(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

// Unsigned shifts keep a high alpha out of the sign bit of an int; r=1, g=2, b=0, a=0 gives 513.
int KindTraits<engine::Color32>::ToStored(engine::Color32 c) {
    return static_cast<int>(static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 |
                            static_cast<uint32_t>(c.b) << 16 | static_cast<uint32_t>(c.a) << 24);
}

engine::Color32 KindTraits<engine::Color32>::FromStored(int v) {
    // Each cast keeps the low eight bits, so -1 yields 255 in all four channels.
    const auto bits = static_cast<uint32_t>(v);
    return {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16),
            static_cast<uint8_t>(bits >> 24)};
}

}  // namespace Kelbo
