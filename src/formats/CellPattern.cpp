/*
 * Builds patterns of corner positions, and counts pieces kind by kind as cells times pieces per
 * cell.
 */
#include "formats/CellPattern.h"

#include <numeric>

CellPattern wholeCell(CellKind kind)
{
    std::vector<int> positions(cellVertexCount(kind));
    std::iota(positions.begin(), positions.end(), 0);
    return {positions};
}

CellPattern triangleFan(CellKind kind)
{
    CellPattern fan;
    // Four corners give {0, 1, 2} and {0, 2, 3}; with n corners there are n - 2 triangles.
    for (int corner = 2; corner < cellVertexCount(kind); ++corner)
        fan.push_back({0, corner - 1, corner});
    return fan;
}

std::int64_t pieceCount(const ModelClass& model, PatternOfKind patternOf)
{
    std::int64_t count = 0;
    for (const auto& mesh : model.meshes)
        for (const CellKind kind : mesh->kinds())
            count += std::int64_t{mesh->cellCount(kind)} * countOf(patternOf(kind));
    return count;
}
