#pragma once
// A bag that hands out every source value once (in random order) before any value repeats; the call
// that finds the bag empty refills it first. Draws from the engine's source; main thread only.
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "wuxlib/common/RandomMaster.h"

namespace WUXLib {

template <class T>
class RandomNoRepeat {
public:
    template <class Range>
    explicit RandomNoRepeat(const Range& listR)
        : listRandom(std::begin(listR), std::end(listR)), listTemp_(listRandom) {}

    // One value. Throws std::logic_error when there is nothing to hand out (an empty source).
    T Random() {
        if (listTemp_.empty()) {
            if (listRandom.empty()) throw std::logic_error("RandomNoRepeat: the source holds no value");
            listTemp_ = listRandom;
        }
        T v = RandomMaster::RandomInList(listTemp_);
        listTemp_.erase(std::find(listTemp_.begin(), listTemp_.end(), v));
        return v;
    }

    // The values left in the current cycle; a caller may replace them.
    const std::vector<T>& ListTemp() const { return listTemp_; }
    void SetListTemp(std::vector<T> list) { listTemp_ = std::move(list); }

    const std::vector<T> listRandom;

private:
    std::vector<T> listTemp_;
};

}  // namespace WUXLib
