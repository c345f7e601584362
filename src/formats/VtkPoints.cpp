#include "formats/VtkPoints.h"

#include "formats/RegularLattice.h"
#include "formats/Scanner.h"

#include <algorithm>
#include <initializer_list>

namespace {

/// Moves past the next of these keywords that begins a line, and returns it.
std::string_view seekKeyword(Scanner& in, std::initializer_list<std::string_view> keywords)
{
    while (in.readDataLine()) {
        const std::string_view first = in.nextToken();
        for (const std::string_view keyword : keywords)
            if (equalsNoCase(first, keyword))
                return keyword;
    }
    throw errUnexpectedEnd;
}

_DREAL nextCoordinate(Scanner& in)
{
    if (!in.seekToken())
        throw errUnexpectedEnd;
    return in.nextReal();
}

std::vector<_DREAL3> readPointBlock(Scanner& in)
{
    const int count = in.nextInt();
    if (count < 1)
        throw errNoPoints;
    if (count > in.maxTokensLeft() / 3)
        throw errUnexpectedEnd;
    in.finishLine();
    std::vector<_DREAL3> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points.push_back({nextCoordinate(in), nextCoordinate(in), nextCoordinate(in)});
    return points;
}

void readDimensions(Scanner& in, GridClass& grid)
{
    grid.ni = in.nextInt();
    grid.nj = in.nextInt();
    grid.nk = in.nextInt();
}

/// As a real, which no dimensions overflow. Throws errNoPoints for an empty lattice.
double latticeSize(const GridClass& grid)
{
    if (std::min({grid.ni, grid.nj, grid.nk}) < 1)
        throw errNoPoints;
    return 1.0 * grid.ni * grid.nj * grid.nk;
}

struct Lattice {
    _DREAL3 origin;
    _DREAL3 spacing{1, 1, 1};
};

/// False for a line that is no part of the lattice's header.
bool readLatticeLine(Scanner& in, GridClass& grid, Lattice& lattice)
{
    const std::string_view keyword = in.nextToken();
    if (equalsNoCase(keyword, "DIMENSIONS"))
        readDimensions(in, grid);
    else if (equalsNoCase(keyword, "ORIGIN"))
        lattice.origin = in.nextPoint();
    else if (equalsNoCase(keyword, "SPACING") || equalsNoCase(keyword, "ASPECT_RATIO"))
        lattice.spacing = in.nextPoint();
    else
        return false;
    return true;
}

/// The field data of the dataset as a whole, such as its time, stand before its geometry.
void skipLeadingField(Scanner& in)
{
    if (in.readDataLine() && equalsNoCase(in.nextToken(), "FIELD"))
        seekKeyword(in, {"DIMENSIONS", "ORIGIN", "SPACING", "ASPECT_RATIO"});
    in.unreadLine();
}

} // namespace

std::vector<_DREAL3> readVtkMeshPoints(Scanner& in)
{
    seekKeyword(in, {"POINTS"});
    return readPointBlock(in);
}

void readVtkStructuredGrid(Scanner& in, GridClass& grid)
{
    while (seekKeyword(in, {"DIMENSIONS", "POINTS"}) == "DIMENSIONS")
        readDimensions(in, grid);
    grid.points = readPointBlock(in);
    if (latticeSize(grid) != grid.CountOfVertices())
        throw errNoPoints;
}

void readVtkStructuredPoints(Scanner& in, GridClass& grid)
{
    grid.ni = grid.nj = grid.nk = 1;
    Lattice lattice;
    skipLeadingField(in);
    // The lattice may leave out any of its lines, but not all of them for the end of the file.
    if (!in.readDataLine())
        throw errUnexpectedEnd;
    while (readLatticeLine(in, grid, lattice))
        in.readDataLine();
    in.unreadLine();
    latticeSize(grid); // An empty lattice is refused before its memory is counted.
    fillRegularLattice(grid, lattice.origin, lattice.spacing);
}
