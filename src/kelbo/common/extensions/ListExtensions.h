#pragma once
#include <stdexcept>
#include <utility>
#include <vector>

namespace Kelbo {

class ListExtensions {
public:
    // True for a missing list and for an empty one.
    template <class List>
    static bool IsNullOrEmpty(const List* list) {
        return !list || list->empty();
    }
    // A new list with the same elements in the same order.
    template <class List>
    static auto Clone(const List& list) {
        return std::vector<typename List::value_type>(list.begin(), list.end());
    }
    // Exchanges two elements; an index outside the list throws std::out_of_range.
    template <class List>
    static void Swap(List& list, size_t indexA, size_t indexB) {
        using std::swap;
        swap(list.at(indexA), list.at(indexB));
    }
};

}  // namespace Kelbo
