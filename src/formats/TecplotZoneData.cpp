/*
 * Turns the number section of a Tecplot zone into a structured grid or an unstructured mesh. The
 * sizes come from the zone header and are checked against the tokens that the file has left before
 * they govern an allocation. POINT packing holds one line a point, with coordinates and functions
 * side by side; BLOCK packing lists one variable after another across line breaks. The steps share
 * the scanner's position, so they have to run in the order of the file.
 */
#include "formats/TecplotZoneData.h"

#include "formats/Readers.h"
#include "formats/Scanner.h"

#include <algorithm>
#include <cmath>

namespace {

/// The count is a real, which no product of dimensions overflows.
void requireValues(const Scanner& in, double count)
{
    if (count > static_cast<double>(in.maxTokensLeft()))
        throw errUnexpectedEnd;
}

// At least one token a point is demanded even without variables, so that a stated size stays
// bounded by the length of the file.
void requirePoints(const Scanner& in, double count, int valuesPerPoint)
{
    if (count < 1)
        throw errNoPoints;
    requireValues(in, count * std::max(valuesPerPoint, 1));
}

void startLine(Scanner& in)
{
    if (!in.readDataLine())
        throw errUnexpectedEnd;
}

_DREAL nextBlockValue(Scanner& in)
{
    in.seekDataToken();
    return in.nextReal();
}

std::vector<_DREAL> readBlockValues(Scanner& in, int count)
{
    requireValues(in, count);
    std::vector<_DREAL> values(count);
    for (_DREAL& value : values)
        value = nextBlockValue(in);
    return values;
}

/// A coordinate that has no variable is 0 when the line does not hold it.
_DREAL3 readCoordinates(Scanner& in, const TecplotVariables& variables)
{
    _DREAL3 point;
    for (int axis = 0; axis < variables.coordinateCount; ++axis)
        if (axis < variables.count() || in.hasToken())
            point[axis] = in.nextReal();
    return point;
}

// The block has to arrive without functions: a line is spread over all of vertexFunctions, which
// the first loop fills in the order of the columns.
void readPointLines(Scanner& in, int count, const TecplotVariables& variables, BasicClass& block)
{
    block.points.resize(count);
    for (int variable = variables.coordinateCount; variable < variables.count(); ++variable)
        block.addVertexFunction(std::vector<_DREAL>(count));
    for (int i = 0; i < count; ++i) {
        startLine(in);
        block.points[i] = readCoordinates(in, variables);
        for (std::vector<_DREAL>& function : block.vertexFunctions)
            function[i] = in.nextReal();
    }
}

void readBlockCoordinates(Scanner& in, int count, int coordinateCount, GridClass& grid)
{
    grid.points.resize(count);
    for (int axis = 0; axis < coordinateCount; ++axis)
        for (_DREAL3& point : grid.points)
            point[axis] = nextBlockValue(in);
}

std::vector<int> readElementLines(Scanner& in, int count, int cornerCount)
{
    // The product is formed as a real, so that two large int factors cannot overflow before the
    // check.
    requireValues(in, 1.0 * count * cornerCount);
    std::vector<int> corners;
    corners.reserve(checkedCount(count, cornerCount));
    for (int i = 0; i < count; ++i) {
        startLine(in);
        for (int corner = 0; corner < cornerCount; ++corner)
            corners.push_back(pointIndexOf(in.nextInt()));
    }
    return corners;
}

} // namespace

std::unique_ptr<GridClass> readTecplotGrid(Scanner& in, const TecplotZoneHeader& header,
                                           const TecplotVariables& variables)
{
    const auto extent = [&](int axis) {
        // A missing dimension counts as 1 and a negative one loses its sign: I=5, J=-4 without K
        // gives 5 * 4 * 1 = 20 points. A 0 makes the product 0, which requirePoints refuses.
        return std::abs(1.0 * header.dimensions[axis].value_or(1));
    };
    const double size = extent(0) * extent(1) * extent(2);
    // In blocks just the coordinates are demanded here, since a cell-centred function has a count
    // of its own, which readBlockValues checks.
    requirePoints(in, size, header.isBlockPacked ? variables.coordinateCount : variables.count());
    const int pointCount = checkedCount(size);

    auto grid = std::make_unique<GridClass>();
    grid->ni = static_cast<int>(extent(0));
    grid->nj = static_cast<int>(extent(1));
    grid->nk = static_cast<int>(extent(2));
    if (header.isBlockPacked) {
        readBlockCoordinates(in, pointCount, variables.coordinateCount, *grid);
        readTecplotBlockData(in, *grid, variables);
    } else {
        readPointLines(in, pointCount, variables, *grid);
    }
    return grid;
}

std::unique_ptr<MeshClass> readTecplotMesh(Scanner& in, const TecplotZoneHeader& header,
                                           const TecplotVariables& variables)
{
    // Needs a FiniteElement header from TecplotZoneHeaders::next(), which guarantees that both
    // counts are set.
    requirePoints(in, *header.nodeCount, variables.count());
    auto mesh = std::make_unique<MeshClass>();
    readPointLines(in, *header.nodeCount, variables, *mesh);

    const CellKind kind = header.elementKind;
    mesh->cells[kind] =
        readElementLines(in, std::max(*header.elementCount, 0), cellVertexCount(kind));
    // One material a cell, sized from the cells just stored, so this has to follow them.
    mesh->cellMaterials.emplace()[kind].resize(mesh->cellCount(kind));
    return mesh;
}

void readTecplotBlockData(Scanner& in, GridClass& grid, const TecplotVariables& variables)
{
    for (int variable = variables.coordinateCount; variable < variables.count(); ++variable) {
        if (variables.cellCentred[variable])
            grid.cellFunctions.push_back(readBlockValues(in, grid.cellCount()));
        else
            grid.addVertexFunction(readBlockValues(in, grid.CountOfVertices()));
    }
}
