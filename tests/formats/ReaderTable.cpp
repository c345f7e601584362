/*
 * Turns a loaded model into one line of text and compares it with what a table row expects.
 * `describe` goes through the blocks, and for each one `describeBlock` writes the points, lets the
 * overload of `describeCells` for a mesh or a grid write the cells, and adds the vertex functions.
 */
#include "formats/ReaderTable.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// A blank goes before each value, so an empty vector writes nothing.
template <typename T>
std::ostream& operator<<(std::ostream& out, const std::vector<T>& values)
{
    for (const T& value : values)
        out << ' ' << value;
    return out;
}

std::ostream& beginFunction(std::ostream& out, const QStringList& names, int function)
{
    // `value` gives an empty string for an index past the end, so a function without a name shows
    // as " | :".
    return out << " | " << names.value(function).toStdString() << ':';
}

void describeCells(std::ostream& out, const MeshClass& mesh, const QStringList& functionNames)
{
    for (const CellKind kind : mesh.kinds()) {
        out << " | " << kind << ':' << mesh.cells[kind];
        if (mesh.cellMaterials)
            out << " @" << (*mesh.cellMaterials)[kind];
    }
    for (int function = 0; function < mesh.CountOfCellFunctions(); ++function) {
        beginFunction(out, functionNames, function);
        for (const CellKind kind : mesh.kinds())
            out << mesh.cellFunctions[function][kind];
    }
}

void describeCells(std::ostream& out, const GridClass& grid, const QStringList& functionNames)
{
    out << " | " << grid.ni << " x " << grid.nj << " x " << grid.nk;
    for (int function = 0; function < grid.CountOfCellFunctions(); ++function)
        beginFunction(out, functionNames, function) << grid.cellFunctions[function];
}

template <typename Block>
void describeBlock(std::ostream& out, const Block& block, const ModelClass& model)
{
    // The position is 0 until a block has written something, so no separator stands before the
    // first.
    if (out.tellp() > 0)
        out << " / ";
    const char* separator = "";
    for (const auto& [x, y, z] : block.points)
        out << std::exchange(separator, ", ") << x << ' ' << y << ' ' << z;
    describeCells(out, block, model.cellFunctionNames);
    for (int function = 0; function < block.CountOfFunctions(); ++function)
        beginFunction(out, model.vertexFunctionNames, function) << block.vertexFunctions[function];
}

} // namespace

std::string describe(const ModelClass& model)
{
    // Meshes come before grids, whatever their order in the file.
    std::ostringstream out;
    for (const auto& mesh : model.meshes)
        describeBlock(out, *mesh, model);
    for (const auto& grid : model.grids)
        describeBlock(out, *grid, model);
    return out.str();
}

void expectRows(const std::vector<ReaderRow>& rows, const DrawSettings& settings)
{
    for (const ReaderRow& row : rows) {
        SCOPED_TRACE(row.what);
        const auto [status, model] = loadFiles(row.files, settings);
        if (const errors* failure = std::get_if<errors>(&row.expected)) {
            // After an expected failure the model is not looked at.
            EXPECT_EQ(status, *failure);
        } else {
            // EXPECT lets the other rows run after a mismatch; the trace above names the row.
            EXPECT_EQ(status, errNone);
            EXPECT_EQ(describe(*model), std::get<std::string>(row.expected));
        }
    }
}
