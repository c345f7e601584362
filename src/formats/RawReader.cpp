/*
 * Loads a volume of little-endian floats or doubles as one grid with a value per cell. The text
 * companion is read first, because its voxel counts decide how the binary values are read and how
 * many points the lattice gets. The names and the grid are added to the model last, after all that
 * can fail in the reading.
 */
#include "base/Log.h"
#include "formats/BinaryRecords.h"
#include "formats/Companions.h"
#include "formats/Readers.h"
#include "formats/RegularLattice.h"
#include "formats/Scanner.h"
#include "model/ModelClass.h"

namespace {

struct Header {
    Int3 voxels;
    Float3 origin;
    Float3 step; ///< The volume is always aligned with the axes.
};

/// The three numbers after the key. One that is missing is 0.
template <typename T>
Vec3<T> readTriple(Scanner& in, T (*convert)(std::string_view))
{
    // Braces evaluate their elements from left to right, so the tokens land in x, y, z order; the
    // arguments of a plain call would have no fixed order.
    return {convert(in.nextToken()), convert(in.nextToken()), convert(in.nextToken())};
}

// Of each step vector only the component along its own axis is kept: 0 0.5 0 after a Vy key gives
// step.y = 0.5. Lines with other keys are passed over.
void readHeaderLine(Scanner& in, Header& header)
{
    const std::string_view key = in.nextToken();
    if (key.starts_with("N"))
        header.voxels = readTriple(in, toInt);
    else if (key.starts_with("P"))
        header.origin = toFloat(readTriple(in, toReal));
    else if (key.starts_with("Vx"))
        header.step.x = toFloat(readTriple(in, toReal)).x;
    else if (key.starts_with("Vy"))
        header.step.y = toFloat(readTriple(in, toReal)).y;
    else if (key.starts_with("Vz"))
        header.step.z = toFloat(readTriple(in, toReal)).z;
}

Header readHeader(const QString& path)
{
    Header header;
    Scanner in(path);
    while (in.readDataLine()) {
        if (contains(in.line(), "[]="))
            readHeaderLine(in, header);
    }
    if (header.voxels.x < 1 || header.voxels.y < 1 || header.voxels.z < 1)
        throw errUnknown;
    return header;
}

template <typename Stored>
std::vector<_DREAL> readValues(QFile& file, int count)
{
    const BinaryRecords records(file, count, sizeof(Stored));
    std::vector<_DREAL> values;
    values.reserve(count);
    records.forEach([&](const char* record) {
        values.push_back(static_cast<float>(qFromLittleEndian<Stored>(record)));
    });
    return values;
}

/// Only the size of the file tells whether it holds floats or doubles.
std::vector<_DREAL> readVoxels(QFile& file, const Int3& voxels)
{
    // Starting with 1.0 makes the whole product a double, so large volumes do not overflow an int.
    const double floatBytes = 1.0 * sizeof(float) * voxels.x * voxels.y * voxels.z;
    const auto fileBytes = static_cast<double>(file.size());
    if (fileBytes < floatBytes)
        throw errUnexpectedEnd;
    const int count = checkedCount(voxels.x, voxels.y, voxels.z);
    // For 10 x 10 x 10 voxels, 4000 bytes mean floats and 8000 mean doubles.
    return fileBytes == floatBytes ? readValues<float>(file, count)
                                   : readValues<double>(file, count);
}

void placePoints(GridClass& grid, const Header& header)
{
    // Voxels are cells, so 10 of them in a row need 11 points. Adding 1.0 rather than 1 keeps the
    // sum from overflowing before checkedCount gets it.
    grid.ni = checkedCount(header.voxels.x + 1.0);
    grid.nj = checkedCount(header.voxels.y + 1.0);
    grid.nk = checkedCount(header.voxels.z + 1.0);
    fillRegularLattice(grid, header.origin, header.step);
}

QString summaryOf(const std::vector<_DREAL>& values)
{
    _DREAL smallest = 0;
    _DREAL largest = 0;
    _DREAL sum = 0;
    for (const _DREAL value : values) {
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
        sum += value;
    }
    return QString("%1 %2 %3").arg(smallest).arg(largest).arg(sum / countOf(values));
}

} // namespace

errors loadRAW(ModelClass& model, const QString& path)
{
    return readBinaryFile(path, [&](QFile& file) {
        const Header header = readHeader(companionPath(path, ".rdhf"));
        auto grid = std::make_unique<GridClass>();
        grid->name = "CT_SCAN";
        grid->zoneNumber = 1;
        grid->cellFunctions.push_back(readVoxels(file, header.voxels));
        placePoints(*grid, header);
        // The summary is computed only when this log category is on, as qCDebug otherwise skips
        // what is streamed to it.
        qCDebug(progressLog).noquote() << summaryOf(grid->cellFunctions.front());
        model.cellFunctionNames << "Hausfild";
        model.grids.push_back(std::move(grid));
    });
}
