#include "formats/Companions.h"
#include "formats/Readers.h"
#include "formats/Scanner.h"
#include "formats/TecplotFileHeader.h"
#include "formats/TecplotZoneData.h"
#include "model/ModelClass.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdlib>

namespace {

/// The variables as the whole file has them, which all its blocks must share.
class SharedVariables {
public:
    /// Throws errPrimitiveType when the zone has other cell-centred variables than those before.
    void addZone(const TecplotVariables& zone)
    {
        if (m_shared && m_shared->cellCentred != zone.cellCentred)
            throw errPrimitiveType;
        if (!m_shared || zone.coordinateCount > m_shared->coordinateCount)
            m_shared = zone;
    }

    int coordinateCount() const { return m_shared->coordinateCount; }

    /// Throws errPrimitiveType for a cell-centred coordinate.
    void nameFunctions(const QStringList& names, ModelClass& model) const
    {
        for (int variable = 0; variable < names.size(); ++variable) {
            const bool isCellCentred = m_shared->cellCentred[variable];
            if (variable >= coordinateCount())
                (isCellCentred ? model.cellFunctionNames : model.vertexFunctionNames)
                    .append(names[variable]);
            else if (isCellCentred)
                throw errPrimitiveType;
        }
    }

private:
    std::optional<TecplotVariables> m_shared;
};

int orderedCoordinateCount(const TecplotZoneHeader& header, int variableCount)
{
    const auto& dimensions = header.dimensions;
    if (std::ranges::all_of(dimensions, [](auto size) { return size.value_or(-1) == -1; }))
        throw errNoPoints;
    const auto count = std::ranges::count_if(dimensions, [](auto size) { return size > 0; });
    if (count > variableCount)
        throw errFileType;
    return static_cast<int>(count);
}

TecplotVariables variablesOf(const TecplotZoneHeader& header, std::vector<bool> cellCentred)
{
    // A line of POINT-packed data holds every variable, whatever VARLOCATION says.
    if (!header.isBlockPacked)
        cellCentred.assign(cellCentred.size(), false);
    const int coordinateCount = header.type == TecplotZoneType::Ordered
                                    ? orderedCoordinateCount(header, countOf(cellCentred))
                                    : 3;
    return {coordinateCount, std::move(cellCentred)};
}

template <typename Block>
void addBlock(std::unique_ptr<Block> block, const QString& name, int zoneNumber,
              std::vector<std::unique_ptr<Block>>& blocks)
{
    block->name = name;
    block->zoneNumber = zoneNumber;
    blocks.push_back(std::move(block));
}

void readZone(Scanner& in, const TecplotZoneHeader& header, const TecplotVariables& variables,
              ModelClass& model)
{
    const int number = model.blockCount();
    if (header.type == TecplotZoneType::Ordered)
        addBlock(readTecplotGrid(in, header, variables), header.title, number, model.grids);
    else
        addBlock(readTecplotMesh(in, header, variables), header.title, number, model.meshes);
}

/// A zone of fewer dimensions than others has read their further coordinates as its first
/// functions.
void promoteCoordinates(GridClass& grid, int coordinateCount, int functionCount)
{
    while (grid.CountOfFunctions() > functionCount) {
        const int axis = coordinateCount - (grid.CountOfFunctions() - functionCount);
        for (int i = 0; i < grid.CountOfVertices(); ++i)
            grid.points[i][axis] = grid.vertexFunctions.front()[i];
        grid.vertexFunctions.erase(grid.vertexFunctions.begin());
        grid.functionFlags.pop_back();
    }
}

/// Returns whether the last zone was BLOCK-packed.
bool readZones(Scanner& in, const QStringList& names, ModelClass& model)
{
    TecplotZoneHeaders headers(in, names.size(), TecplotZoneHeaders::File::Data);
    SharedVariables shared;
    bool endsBlockPacked = false;
    while (const std::optional<TecplotZoneHeader> header = headers.next()) {
        endsBlockPacked = header->isBlockPacked;
        if (header->type == TecplotZoneType::PassedOver) {
            headers.skipData();
            continue;
        }
        const TecplotVariables variables = variablesOf(*header, headers.cellCentred());
        shared.addZone(variables);
        readZone(in, *header, variables, model);
    }
    if (model.blockCount() == 0)
        throw errNoPoints;

    shared.nameFunctions(names, model);
    const int coordinateCount = std::min(shared.coordinateCount(), names.size());
    for (const auto& grid : model.grids)
        promoteCoordinates(*grid, coordinateCount, model.vertexFunctionNames.size());
    return endsBlockPacked;
}

bool fitsGrid(const TecplotZoneHeader& header, const GridClass& grid)
{
    for (int axis = 0; axis < 3; ++axis) {
        const std::optional<int>& size = header.dimensions[axis];
        if (size && std::llabs(*size) != grid.dimensions()[axis])
            return false;
    }
    return true;
}

void readSolution(Scanner& in, ModelClass& model)
{
    in.setCommaSeparates(true);
    const QStringList names = readTecplotSolutionHeader(in);
    // As in the file that it serves.
    in.endHeader();
    TecplotZoneHeaders headers(in, names.size(), TecplotZoneHeaders::File::Solution);
    SharedVariables shared;
    for (const auto& grid : model.grids) {
        const std::optional<TecplotZoneHeader> header = headers.next();
        if (!header || !fitsGrid(*header, *grid))
            throw errNoPoints;
        const TecplotVariables variables{0, headers.cellCentred()};
        shared.addZone(variables);
        readTecplotBlockData(in, *grid, variables);
    }
    // A mesh is a zone that no solution file can serve.
    if (!model.meshes.empty() || headers.next())
        throw errNoPoints;
    shared.nameFunctions(names, model);
}

/// A file that holds coordinates only may leave its functions to a solution file beside it.
void loadTecplotData(ModelClass& model, const QString& path)
{
    const QString solution = companionPath(path, "_data." + QFileInfo(path).suffix());
    if (model.hasFunctions() || !isRegularFile(solution) ||
        !QFile(solution).open(QIODevice::ReadOnly))
        return;
    Scanner in(solution);
    readSolution(in, model);
}

} // namespace

errors loadTecplot(ModelClass& model, const QString& path)
{
    return readTextFile(path, [&](Scanner& in) {
        in.setCommaSeparates(true);
        const TecplotFileHeader header = readTecplotFileHeader(in);
        // A zone header ends only where the first line of its data is read, and that line may
        // hold all the values of a variable.
        in.endHeader();
        model.setName(header.title);
        if (readZones(in, header.variables, model))
            loadTecplotData(model, path);
    });
}
