/*
 * Builds a UUID's text from sixteen bytes taken from two 64-bit draws of one shared generator,
 * after fixing the six bits that mark version and variant.
 */
#include "kelbo/ads/admob/RequestId.h"

#include <array>
#include <cstdint>
#include <random>

namespace Kelbo::Admob {

namespace {

// Seeded on the first call only; later calls continue the same sequence, and nothing locks its
// state.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator = [] {
        std::random_device entropy;
        std::array<std::random_device::result_type, 8> words{};
        for (auto& w : words) w = entropy();
        std::seed_seq seed(words.begin(), words.end());
        return std::mt19937_64(seed);
    }();
    return generator;
}

}  // namespace

std::string NewRequestId() {
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 8) {
        const uint64_t r = Generator()();
        for (size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<uint8_t>(r >> (8 * j));
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // The top two bits become 10: a drawn 0xF7 turns into 0xB7, so this group starts with 8, 9, a
    // or b.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0F]);
    }
    return text;
}

}  // namespace Kelbo::Admob
