/*
 * Collects the scalar arrays that a legacy VTK file attaches to its points and cells.
 * startPointData and startCellData set m_state, which decides where the SCALARS that follow go;
 * arrays of a FIELD are matched by their tuple count instead, and m_state settles just the ties.
 * Values are gathered locally and moved to pointArrays or cellArrays once complete. Unwanted FIELD
 * arrays are read over, because the next array starts where the last one ends.
 */
#include "formats/VtkAttributes.h"

#include "formats/Scanner.h"

#include <algorithm>
#include <span>

namespace {

/// The format's own limit. Every component repeats the name, so its length has to be bounded.
constexpr int kLongestName = 256;

using Tokens = std::span<const std::string_view>;

// False means that the file ended with values still due. A count of 0 or less reads nothing and
// gives true.
bool skipValues(Scanner& in, std::int64_t count)
{
    for (; count > 0 && in.seekToken(); --count)
        in.nextToken();
    return count <= 0;
}

/// Moves from a SCALARS line to its values.
void skipLookupTable(Scanner& in)
{
    in.readNextLine();
    if (equalsNoCase(in.nextToken(), "LOOKUP_TABLE"))
        in.finishLine();
    else
        in.unreadLine();
}

/// Appends one unnamed array a component, or none when the file ends before the values do.
bool readComponents(Scanner& in, std::int64_t tuples, int components, std::vector<VtkArray>& arrays)
{
    if (tuples * components > in.maxTokensLeft())
        return skipValues(in, tuples * components);

    std::vector<VtkArray> read(components);
    for (VtkArray& array : read)
        array.values.reserve(tuples);
    for (std::int64_t tuple = 0; tuple < tuples; ++tuple) {
        // Tuples are interleaved: with 2 components, the values 1 2 3 4 become the arrays 1 3 and
        // 2 4.
        for (VtkArray& array : read) {
            if (!in.seekToken())
                return false;
            array.values.push_back(in.nextReal());
        }
    }
    std::ranges::move(read, std::back_inserter(arrays));
    return true;
}

bool readArray(Scanner& in, const QString& name, std::int64_t count, std::vector<VtkArray>& arrays)
{
    if (!readComponents(in, count, 1, arrays))
        return false;
    arrays.back().name = name;
    return true;
}

Tokens scalarsTokens(Scanner& in)
{
    const Tokens tokens = in.tokens();
    // baseName subtracts up to 2 from the size, which would wrap round for a shorter line.
    if (tokens.size() < 2)
        throw errUnexpectedEnd;
    return tokens;
}

/// 0 when the line ends with the data type.
int statedComponents(Tokens tokens)
{
    const char first = tokens.back().front();
    return first >= '0' && first <= '9' ? toInt(tokens.back()) : 0;
}

/// The words between the keyword and the data type, each followed by a blank.
QString baseName(Tokens tokens, bool endsWithCount)
{
    QString name;
    // SCALARS wall heat float 2 has 5 tokens, so the data type is at index 3 and the name is "wall
    // heat ". readPointScalars then numbers the components from 0: "wall heat 0" and "wall heat
    // 1".
    const std::size_t dataType = tokens.size() - (endsWithCount ? 2 : 1);
    for (std::size_t i = 1; i < dataType; ++i)
        name += toText(tokens[i]) + u' ';
    return name.left(kLongestName);
}

} // namespace

// A count that differs from the dataset's turns the section off: readScalars does nothing until a
// later section matches.
void VtkAttributes::startPointData(Scanner& in, const VtkDatasetShape& shape)
{
    m_state = in.nextInt() == shape.pointCount ? State::Points : State::None;
}

void VtkAttributes::startCellData(Scanner& in, const VtkDatasetShape& shape)
{
    m_state = in.nextInt() == shape.cellCount ? State::Cells : State::None;
}

void VtkAttributes::readScalars(Scanner& in, const VtkDatasetShape& shape)
{
    if (m_state == State::Points)
        readPointScalars(in, shape.pointCount);
    else if (m_state == State::Cells)
        readCellScalars(in, shape);
}

void VtkAttributes::readPointScalars(Scanner& in, int pointCount)
{
    const Tokens tokens = scalarsTokens(in);
    const int stated = statedComponents(tokens);
    // Made before skipLookupTable, since the tokens are views and the scanner then moves to
    // another line.
    const QString name = baseName(tokens, stated != 0);
    skipLookupTable(in);

    const std::size_t first = pointArrays.size();
    readComponents(in, pointCount, std::max(stated, 1), pointArrays);
    for (std::size_t i = first; i < pointArrays.size(); ++i)
        pointArrays[i].name = name + QString::number(i - first);
}

void VtkAttributes::readCellScalars(Scanner& in, const VtkDatasetShape& shape)
{
    const Tokens tokens = scalarsTokens(in);
    // The lines of an array that is not read hold no keyword, so the caller passes over them.
    if (shape.isGrid || (tokens.size() > 3 && toInt(tokens[3]) != 1))
        return;
    const QString name = toText(tokens[1]);
    skipLookupTable(in);
    readCellArray(in, name, shape.cellCount);
}

void VtkAttributes::readField(Scanner& in, const VtkDatasetShape& shape)
{
    const Tokens tokens = in.tokens();
    int remaining = tokens.size() > 2 ? toInt(tokens[2]) : 1;
    while (remaining > 0 && readFieldArray(in, shape))
        --remaining;
}

bool VtkAttributes::readFieldArray(Scanner& in, const VtkDatasetShape& shape)
{
    in.readNextLine();
    const QString name = toText(in.nextToken());
    const std::int64_t components = in.nextInt();
    const std::int64_t tuples = in.nextInt();
    in.finishLine();

    const bool fitsPoints = components == 1 && tuples == shape.pointCount;
    const bool fitsCells = components == 1 && tuples == shape.cellCount;
    // With as many points as cells, say 8 of both, the array goes to the cells inside a cell data
    // section and to the points otherwise.
    if (fitsCells && (!fitsPoints || m_state == State::Cells))
        return readCellArray(in, name, tuples);
    if (fitsPoints)
        return readArray(in, name, tuples, pointArrays);
    return skipValues(in, components * tuples);
}

bool VtkAttributes::readCellArray(Scanner& in, const QString& name, std::int64_t cellCount)
{
    // A true result lets readField go on to its next array, though nothing was kept.
    if (cellCount == 0 || (!m_keepsAllCellArrays && !cellArrays.empty()))
        return skipValues(in, cellCount);
    return readArray(in, name, cellCount, cellArrays);
}
