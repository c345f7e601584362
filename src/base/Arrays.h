#pragma once

#include "base/MemoryGuard.h"

#include <span>
#include <vector>

/// Room for `count` items that are about to be written, each once: its pages are given at once.
/// Only for a count that is known, as all the room is taken.
template <typename T>
void reserveWhole(std::vector<T>& items, std::size_t count)
{
    items.reserve(count);
    mapPagesAtOnce(items.data() + items.size(), (items.capacity() - items.size()) * sizeof(T));
}

/// Unlike clear(), this gives the memory back.
template <typename... Vectors>
void release(Vectors&... vectors)
{
    (Vectors().swap(vectors), ...);
}

/// The items at `indices`, each of `width` values.
template <typename T>
std::vector<T> gather(const std::vector<T>& values, std::span<const int> indices,
                      std::size_t width = 1)
{
    std::vector<T> gathered;
    gathered.reserve(indices.size() * width);
    for (const int index : indices)
        for (std::size_t offset = 0; offset < width; ++offset)
            gathered.push_back(values[index * width + offset]);
    return gathered;
}
