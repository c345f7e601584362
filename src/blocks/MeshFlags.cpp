/*
 * Turns arrays of one byte per item into counts and index lists, and carries flags from points
 * over to the cells that use them.
 */
#include "blocks/MeshFlags.h"

#include "base/Arrays.h"

int countFlagged(std::span<const std::uint8_t> flags)
{
    // Subtracting the zeros counts each nonzero byte as one, whatever its value. flaggedIndices
    // tests alike, so its reservation fits exactly.
    return countOf(flags) - static_cast<int>(std::ranges::count(flags, 0));
}

std::vector<int> flaggedIndices(std::span<const std::uint8_t> flags)
{
    std::vector<int> indices;
    reserveWhole(indices, countFlagged(flags));
    for (int index = 0; index < countOf(flags); ++index)
        if (flags[index])
            indices.push_back(index);
    return indices;
}

CellFlags cellsAtPoints(const MeshClass& mesh, std::span<const std::uint8_t> pointFlags,
                        bool needsAll)
{
    const auto hasFlag = [&](int point) { return pointFlags[point] != 0; };
    return mesh.flagCells([&](CellKind kind, int index) {
        const std::span<const int> corners = mesh.cell(kind, index);
        return needsAll ? std::ranges::all_of(corners, hasFlag)
                        : std::ranges::any_of(corners, hasFlag);
    });
}
