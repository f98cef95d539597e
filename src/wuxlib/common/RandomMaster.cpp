#include "wuxlib/common/RandomMaster.h"

#include <algorithm>
#include <set>

namespace WUXLib {

namespace {
float Draw() { return engine::Random::Range(0.0f, 100.0f); }
}  // namespace

bool RandomMaster::RandomRate(float rate) { return Draw() < rate; }

int RandomMaster::RandomRate(const std::vector<float>& listRate) { return IndexForDraw(listRate, Draw()); }

int RandomMaster::RandomRate(std::span<const float> listRate) { return IndexForDraw(listRate, Draw()); }

int RandomMaster::IndexForDraw(const std::vector<float>& listRate, float draw) {
    float sum = 0;
    for (size_t i = 0; i < listRate.size(); ++i) {
        sum += listRate[i];
        if (draw <= sum) return static_cast<int>(i);
    }
    return static_cast<int>(listRate.size());
}

int RandomMaster::IndexForDraw(std::span<const float> listRate, float draw) {
    float lower = 0;
    for (size_t i = 0; i < listRate.size(); ++i) {
        const float upper = lower + listRate[i];
        if (lower <= draw && draw < upper) return static_cast<int>(i);
        lower = upper;
    }
    return static_cast<int>(listRate.size());
}

int RandomMaster::RandomRangeExcept(int start, int end, const std::vector<int>& excepts) {
    if (end <= start) throw std::invalid_argument("RandomRangeExcept: the range is empty");
    std::set<int> excludedInRange;
    for (int e : excepts)
        if (e >= start && e < end) excludedInRange.insert(e);
    const long long width = static_cast<long long>(end) - start;
    if (static_cast<long long>(excludedInRange.size()) >= width)
        throw std::invalid_argument("RandomRangeExcept: every value of the range is excluded");
    for (;;) {  // ends: at least one value of the range is allowed
        const int v = engine::Random::Range(start, end);
        if (!excludedInRange.count(v)) return v;
    }
}

}  // namespace WUXLib
