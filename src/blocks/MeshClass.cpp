/*
 * Validates a mesh, derives the value ranges of its cell functions, copies it and lists its
 * materials. `prepare` lets the later steps rely on the arrays: it checks cell lengths, then point
 * numbers, then tables and functions, and only then computes the size and the ranges. A failed
 * check throws an error code inside `guarded`.
 */
#include "blocks/MeshClass.h"

#include <unordered_set>

namespace {

// `cellCount` rounds down and would hide a cell cut short: 10 numbers for tetrahedra make 2 cells
// with 2 left over.
bool holdsWholeCells(const MeshClass& mesh)
{
    return std::ranges::all_of(mesh.kinds(), [&](CellKind kind) {
        return mesh.cells[kind].size() % cellVertexCount(kind) == 0;
    });
}

enum class EmptyArrays { Refused, Allowed };

template <typename T>
bool fitsCells(const MeshClass& mesh, const KindTable<T>& table, EmptyArrays emptyArrays)
{
    for (int code = 0; code < kCellKindCount; ++code) {
        const bool excused = emptyArrays == EmptyArrays::Allowed && table[code].empty();
        // A kind without cells has a count of 0, so its array must be empty too.
        if (!excused && countOf(table[code]) != mesh.cellCount(static_cast<CellKind>(code)))
            return false;
    }
    return true;
}

bool tablesFit(const MeshClass& mesh)
{
    const auto flagsFit = [&](const std::optional<CellFlags>& flags) {
        return !flags || fitsCells(mesh, *flags, EmptyArrays::Allowed);
    };
    return flagsFit(mesh.cellVisible) && flagsFit(mesh.cellVisibleUndo) &&
           flagsFit(mesh.cellSelected) &&
           (!mesh.cellMaterials || fitsCells(mesh, *mesh.cellMaterials, EmptyArrays::Refused));
}

bool functionsFit(const MeshClass& mesh)
{
    const auto fitsPoints = [&](const std::vector<_DREAL>& values) {
        return values.size() == mesh.points.size();
    };
    const auto fitsEveryKind = [&](const KindTable<_DREAL>& values) {
        return fitsCells(mesh, values, EmptyArrays::Refused);
    };
    return std::ranges::all_of(mesh.vertexFunctions, fitsPoints) &&
           std::ranges::all_of(mesh.cellFunctions, fitsEveryKind);
}

// One range spans the values of all kinds, so cells of different kinds share one scale.
ValueRange rangeOverKinds(const KindTable<_DREAL>& function)
{
    ValueRange range;
    for (const std::vector<_DREAL>& values : function)
        for (const _DREAL value : values)
            range.add(value);
    return range;
}

} // namespace

std::vector<CellKind> MeshClass::kinds() const
{
    std::vector<CellKind> present;
    for (int code = cellSegment; code < kCellKindCount; ++code)
        if (!cells[code].empty())
            present.push_back(static_cast<CellKind>(code));
    return present;
}

bool MeshClass::checkCells() const
{
    // With 8 points, 0 to 7 are valid; -1 and 8 are missing.
    const auto isMissing = [count = CountOfVertices()](int point) {
        return point < 0 || point >= count;
    };
    return std::ranges::any_of(cells, [&](const std::vector<int>& corners) {
        return std::ranges::any_of(corners, isMissing);
    });
}

errors MeshClass::prepare()
{
    // The faces to draw refer to cells by kind and index, so they go before anything is checked,
    // and stay gone if a check fails.
    discardViewFaces();
    return guarded("prepare", [this] {
        if (!holdsWholeCells(*this))
            throw errUnknown;
        if (checkCells())
            throw errPointIndex;
        if (!tablesFit(*this) || !functionsFit(*this))
            throw errUnknown;
        throwIfFailed(computeSize());
        throwIfFailed(computeCellsFuncs());
    });
}

errors MeshClass::computeCellsFuncs()
{
    return guarded("computeCellsFuncs", [this] {
        // `transform` writes into existing elements, so there must be one per function. The resize
        // also drops ranges of functions that are gone.
        cellFunctionRanges.resize(cellFunctions.size());
        std::ranges::transform(cellFunctions, cellFunctionRanges.begin(), rangeOverKinds);
    });
}

std::unique_ptr<MeshClass> MeshClass::clone() const
{
    auto copy = std::make_unique<MeshClass>(*this);
    copy->cellVisibleUndo.reset();
    // The copy starts with narrowing filters, whatever the source has set.
    copy->combineFilters = true;
    copy->clearSelectedFaces();
    return copy;
}

std::vector<int> MeshClass::materials() const
{
    if (!cellMaterials)
        return {};
    // The set tells whether a material is new but has no order, so the vector keeps it: 3, 1, 3, 2
    // gives 3, 1, 2. Hidden kinds still count, because `isCellVisible` ignores `kindVisible`.
    std::vector<int> distinct;
    std::unordered_set<int> seen;
    forEachCell([&](CellKind kind, int index) {
        if (isCellVisible(kind, index) && seen.insert(material(kind, index)).second)
            distinct.push_back(material(kind, index));
    });
    return distinct;
}
