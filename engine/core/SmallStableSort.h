#pragma once

#include <iterator>
#include <utility>

namespace engine {

// A stable sort for the short lists a frame orders (canvases, playing sounds):
// std::stable_sort takes a buffer from the heap on every call, which a steady
// frame must not. Insertion sort, so keep it to tens of elements.
template <typename It, typename Less> void SmallStableSort(It first, It last, Less less) {
    if (first == last) {
        return;
    }
    for (It i = std::next(first); i != last; ++i) {
        auto value = std::move(*i);
        It j = i;
        for (; j != first && less(value, *std::prev(j)); --j) {
            *j = std::move(*std::prev(j));
        }
        *j = std::move(value);
    }
}

} // namespace engine
