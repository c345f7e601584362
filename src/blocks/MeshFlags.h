#pragma once

#include "blocks/MeshClass.h"

template <typename Items, typename Test>
std::vector<std::uint8_t> flagEach(const Items& items, Test test)
{
    std::vector<std::uint8_t> flags(items.size());
    std::ranges::transform(items, flags.begin(), test);
    return flags;
}

int countFlagged(std::span<const std::uint8_t> flags);

/// In ascending order.
std::vector<int> flaggedIndices(std::span<const std::uint8_t> flags);

/// Flags the points that any of the lists of point numbers names.
template <typename Lists>
std::vector<std::uint8_t> flagUsedPoints(int pointCount, const Lists& lists)
{
    std::vector<std::uint8_t> used(pointCount);
    for (const auto& list : lists)
        for (const int point : list)
            used[point] = 1;
    return used;
}

/// The cells that have all their points flagged or, without `needsAll`, at least one.
CellFlags cellsAtPoints(const MeshClass& mesh, std::span<const std::uint8_t> pointFlags,
                        bool needsAll);
