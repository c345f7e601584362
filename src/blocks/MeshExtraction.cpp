/*
 * Builds a new mesh from the flagged cells of an existing one. Cells are copied kind by kind with
 * their materials and functions, still naming points by their old numbers. The points in use are
 * then numbered anew from 0, and the list of old numbers drives the copying of points, vertex
 * functions and extras. The part also gains one cell function and one vertex function that hold
 * the source indices, which lead back to the original mesh.
 */
#include "blocks/MeshClass.h"

#include "base/Arrays.h"
#include "blocks/MeshFlags.h"

namespace {

void copyCells(const MeshClass& source, CellKind kind, std::span<const int> indices,
               MeshClass& target)
{
    target.cells[kind] = gather(source.cells[kind], indices, cellVertexCount(kind));
    if (source.cellMaterials)
        (*target.cellMaterials)[kind] = gather((*source.cellMaterials)[kind], indices);
    for (int function = 0; function < source.CountOfCellFunctions(); ++function)
        target.cellFunctions[function][kind] =
            gather(source.cellFunctions[function][kind], indices);
    // The target has one table more than the source, and this last one records where each cell
    // came from.
    target.cellFunctions.back()[kind].assign(indices.begin(), indices.end());
}

void copyPoints(const MeshClass& source, std::span<const int> indices, MeshClass& target)
{
    target.points = gather(source.points, indices);
    for (int function = 0; function < source.CountOfFunctions(); ++function) {
        // The flags may be fewer than the functions; a function beyond their end counts as no
        // reference.
        const bool isReference =
            function < countOf(source.functionFlags) && source.functionFlags[function];
        target.addVertexFunction(gather(source.vertexFunctions[function], indices), isReference);
    }
    target.addVertexFunction({indices.begin(), indices.end()});
    target.extrasPerVertex = source.extrasPerVertex;
    target.vertexExtras = source.extrasAt(indices);
}

/// Numbers the points that the cells use from 0 up, in their order. Returns their old numbers.
std::vector<int> renumberPoints(KindTable<int>& cells, int pointCount)
{
    std::vector<int> oldNumbers = flaggedIndices(flagUsedPoints(pointCount, cells));
    std::vector<int> newNumbers(pointCount);
    // If the cells use points 2, 5 and 7, point 5 becomes 1. Unused points keep 0 here, which no
    // corner ever looks up.
    for (int number = 0; number < countOf(oldNumbers); ++number)
        newNumbers[oldNumbers[number]] = number;
    for (std::vector<int>& corners : cells)
        for (int& point : corners)
            point = newNumbers[point];
    return oldNumbers;
}

} // namespace

std::unique_ptr<MeshClass> MeshClass::extractCells(const CellFlags& flags) const
{
    auto part = std::make_unique<MeshClass>();
    copyPropertiesTo(*part);
    // copyCells assigns these tables by index, so they must exist before the loop.
    part->cellFunctions.resize(cellFunctions.size() + 1);
    if (cellMaterials)
        part->cellMaterials.emplace();
    for (const CellKind kind : kinds())
        copyCells(*this, kind, flaggedIndices(flags[kind]), *part);
    copyPoints(*this, renumberPoints(part->cells, CountOfVertices()), *part);
    return part;
}
