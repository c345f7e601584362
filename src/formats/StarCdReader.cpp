#include "formats/Companions.h"
#include "formats/Readers.h"
#include "formats/Scanner.h"
#include "model/ModelClass.h"

#include <algorithm>

namespace {

constexpr int kCorners = 8;
constexpr std::size_t kVertexFields = 4;

/// What our own files put after the vertex numbers of a cell, however few those are.
constexpr std::string_view kCellTail = " 7\t1\t1";
constexpr int kCellTailFields = 3;

/// In fixed columns a number can touch the one before it. Such a number has exactly one digit
/// before its point, perhaps after a minus sign.
void splitGluedNumbers(std::string_view token, std::vector<std::string_view>& fields)
{
    const auto secondPoint = [&] { return token.find('.', token.find('.') + 1); };
    for (std::size_t point = secondPoint(); point != kNowhere; point = secondPoint()) {
        const std::size_t start = point > 1 && token[point - 2] == '-' ? point - 2 : point - 1;
        if (start == 0)
            break;
        fields.push_back(token.substr(0, start));
        token.remove_prefix(start);
    }
    fields.push_back(token);
}

/// The first field is the vertex number, which is not used: cells name vertices by position.
_DREAL3 toVertex(std::span<const std::string_view> fields)
{
    if (fields.size() < kVertexFields)
        throw errUnexpectedEnd;
    return {toReal(fields[1]), toReal(fields[2]), toReal(fields[3])};
}

void readVertices(Scanner& in, MeshClass& mesh)
{
    reserveForRest(mesh.points, in.maxTokensLeft() / kVertexFields);
    std::vector<std::string_view> repaired;
    while (in.readNextLine()) {
        std::span<const std::string_view> fields = in.tokens();
        if (fields.size() < kVertexFields) {
            repaired.clear();
            for (const std::string_view token : fields)
                splitGluedNumbers(token, repaired);
            fields = repaired;
        }
        mesh.points.push_back(toVertex(fields));
    }
    if (mesh.points.empty())
        throw errNoPoints;
}

void requireTokens(Scanner& in, int count)
{
    for (int token = 0; token < count; ++token)
        if (in.nextToken().empty())
            throw errUnexpectedEnd;
}

/// Our own files end every cell with the same tail, so a line of theirs that runs short holds a
/// cell of fewer than eight corners: a kind that is not read.
void readCell(Scanner& in, std::vector<int>& corners)
{
    try {
        in.nextToken();
        for (int corner = 0; corner < kCorners; ++corner)
            corners.push_back(pointIndexOf(in.nextInt()));
        if (in.line().ends_with(kCellTail))
            requireTokens(in, kCellTailFields);
    } catch (errors status) {
        throw status == errUnexpectedEnd && in.line().ends_with(kCellTail) ? errPrimitiveType
                                                                           : status;
    }
}

void readCells(Scanner& in, MeshClass& mesh)
{
    std::vector<int>& corners = mesh.cells[cellHexahedron];
    reserveForRest(corners, in.maxTokensLeft() / (1 + kCorners) * kCorners);
    while (in.readNextLine())
        readCell(in, corners);
}

/// How much longer the four side edges of a cell become when its top face is turned by half.
/// 0 for a cell that cannot be measured.
double lengthGainedByTurn(const MeshClass& mesh, std::span<const int> cell)
{
    const auto isMissing = [&](int point) { return point < 0 || point >= mesh.CountOfVertices(); };
    if (std::ranges::any_of(cell, isMissing))
        return 0;
    double gain = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const _DREAL3& foot = mesh.points[cell[corner]];
        gain += length(mesh.points[cell[4 + (corner + 2) % 4]] - foot) -
                length(mesh.points[cell[4 + corner]] - foot);
    }
    return std::isfinite(gain) ? gain : 0;
}

/// Some files list the top face of each cell from the opposite corner, and only their geometry
/// tells them from those that do not.
void untwistCells(MeshClass& mesh)
{
    double gain = 0;
    for (int cell = 0; cell < mesh.cellCount(cellHexahedron); ++cell)
        gain += lengthGainedByTurn(mesh, mesh.cell(cellHexahedron, cell));
    if (gain > 0)
        return;
    std::vector<int>& corners = mesh.cells[cellHexahedron];
    for (auto cell = corners.begin(); cell != corners.end(); cell += kCorners)
        std::swap_ranges(cell + 4, cell + 6, cell + 6);
}

/// The file that was chosen stands for itself, even beside a namesake in other letter case.
QString fileOfPair(const QString& path, const QString& suffix)
{
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : companionPath(path, suffix);
}

} // namespace

errors loadStarCD(ModelClass& model, const QString& path)
{
    auto mesh = std::make_unique<MeshClass>();
    const errors status =
        readTextFile(fileOfPair(path, ".vrt"), [&](Scanner& in) { readVertices(in, *mesh); });
    if (status != errNone)
        return status;
    return readTextFile(fileOfPair(path, ".cel"), [&](Scanner& in) {
        readCells(in, *mesh);
        untwistCells(*mesh);
        appendMesh(model, std::move(mesh));
    });
}
