#pragma once
// List helpers that draw from the calling thread's own generator (ThreadSafeRandom).
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "fyxcommon/common/extensions/ThreadSafeRandom.h"

namespace FyxCommon {

template <class T>
struct RandomResult {
    int Index = 0;  // position in the list drawn from
    T Value{};
};

template <class T>
class RandomOption {
public:
    RandomOption() = default;
    RandomOption(int randomCount_, std::vector<T> ignores_)
        : randomCount(randomCount_), ignores(std::move(ignores_)) {}
    explicit RandomOption(T ignore) : ignores{std::move(ignore)} {}

    int randomCount = 1;     // how many elements one draw returns
    std::vector<T> ignores;  // values never drawn
};

class ListExtensions {
public:
    // Fisher-Yates from the end; lists of 0 or 1 elements draw nothing.
    template <class List>
    static void Shuffle(List& list) {
        auto& rng = ThreadSafeRandom::ThisThreadsRandom();
        int m = static_cast<int>(list.size());
        while (m > 1) {
            const int k = rng.Next(m);
            --m;
            using std::swap;
            swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(m)]);
        }
    }

    // A uniform position and its element; an empty list throws std::out_of_range.
    template <class T>
    static RandomResult<T> Random(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Random: empty list");
        const int i = ThreadSafeRandom::ThisThreadsRandom().Next(static_cast<int>(list.size()));
        return {i, list[static_cast<size_t>(i)]};
    }

    // `randomCount` distinct positions, skipping values in `ignores` (a null option: one, nothing ignored).
    // Each result reports the index of the first element of `list` equal to its value.
    // More than the list holds: std::invalid_argument; too few left after the ignored values: out_of_range.
    template <class T>
    static std::vector<RandomResult<T>> Random(const std::vector<T>& list,
                                               const RandomOption<T>* randomOption) {
        const RandomOption<T> fallback;
        const RandomOption<T>& option = randomOption ? *randomOption : fallback;
        if (static_cast<int>(list.size()) < option.randomCount)
            throw std::invalid_argument("Count random must be greater than list!");
        std::vector<T> candidates = list;
        std::erase_if(candidates, [&](const T& v) {
            return std::find(option.ignores.begin(), option.ignores.end(), v) != option.ignores.end();
        });
        auto& rng = ThreadSafeRandom::ThisThreadsRandom();
        std::vector<RandomResult<T>> results;
        for (int n = 0; n < option.randomCount; ++n) {
            if (candidates.empty()) throw std::out_of_range("Random: fewer candidates than asked for");
            const int k = rng.Next(static_cast<int>(candidates.size()));
            T v = candidates[static_cast<size_t>(k)];
            const int index = static_cast<int>(std::find(list.begin(), list.end(), v) - list.begin());
            results.push_back({index, std::move(v)});
            candidates.erase(candidates.begin() + k);
        }
        return results;
    }

    // True when some element of `list` is in `collection`.
    template <class T>
    static bool Contains(const std::vector<T>& list, const std::vector<T>& collection) {
        for (const T& v : list)
            if (std::find(collection.begin(), collection.end(), v) != collection.end()) return true;
        return false;
    }

    // The first element of `list` that `collection` holds and that is not `ignore`; T{} when none.
    template <class T>
    static T FindSame(const std::vector<T>& list, const std::vector<T>& collection, const T& ignore) {
        for (const T& v : list)
            if (!(v == ignore) && std::find(collection.begin(), collection.end(), v) != collection.end())
                return v;
        return T{};
    }

    // The first element of `list` that `collection` holds and `ignore` does not; T{} when none.
    template <class T>
    static T FindSame(const std::vector<T>& list, const std::vector<T>& collection,
                      const std::vector<T>& ignore) {
        for (const T& v : list)
            if (std::find(collection.begin(), collection.end(), v) != collection.end() &&
                std::find(ignore.begin(), ignore.end(), v) == ignore.end())
                return v;
        return T{};
    }
};

}  // namespace FyxCommon
