#pragma once

#include "model/ModelClass.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

/// The pieces that a file makes of one cell, each as positions within the cell's point list.
using CellPattern = std::vector<std::vector<int>>;

/// A format's pattern for each kind; empty for a kind that it leaves out.
using PatternOfKind = CellPattern (*)(CellKind);

/// One piece: the cell as it is stored.
CellPattern wholeCell(CellKind kind);

/// The triangles from the first corner of a polygon. None for a segment.
CellPattern triangleFan(CellKind kind);

/// The number of pieces of all the model's meshes.
std::int64_t pieceCount(const ModelClass& model, PatternOfKind patternOf);

/// Calls `visit(corners, cellIndex)` for every piece of every cell of the kind.
template <typename Visit>
void forEachPiece(const MeshClass& mesh, CellKind kind, const CellPattern& pattern, Visit visit)
{
    std::array<int, cellLargestPolygon> corners{};
    for (int index = 0, count = mesh.cellCount(kind); index < count; ++index) {
        const std::span<const int> cell = mesh.cell(kind, index);
        for (const std::vector<int>& positions : pattern) {
            for (std::size_t corner = 0; corner < positions.size(); ++corner)
                corners[corner] = cell[positions[corner]];
            visit(std::span<const int>(corners.data(), positions.size()), index);
        }
    }
}
