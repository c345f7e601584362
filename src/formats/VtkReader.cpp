/*
 * Loads a legacy VTK text file into the model. The four header lines give the model its name and
 * the kind of dataset, which sends the rest either to readMesh or to readGrid. Both read the
 * points first, because later blocks are measured against them, and then go from keyword to
 * keyword until the file ends, gathering attributes apart from the block. The block gets its
 * values after that loop and joins the model last, so an error while reading leaves no half-filled
 * mesh or grid there.
 */
#include "base/Log.h"
#include "formats/Readers.h"
#include "formats/Scanner.h"
#include "formats/VtkAttributes.h"
#include "formats/VtkCells.h"
#include "formats/VtkPoints.h"
#include "formats/WholeNumber.h"
#include "model/ModelClass.h"

#include <algorithm>

namespace {

enum class Dataset { UnstructuredGrid, PolyData, StructuredGrid, StructuredPoints };

Dataset datasetNamedIn(std::string_view line)
{
    // The first word holds the third, so the order matters.
    if (containsNoCase(line, "UNSTRUCTURED_GRID"))
        return Dataset::UnstructuredGrid;
    if (containsNoCase(line, "POLYDATA"))
        return Dataset::PolyData;
    if (containsNoCase(line, "STRUCTURED_GRID"))
        return Dataset::StructuredGrid;
    if (containsNoCase(line, "STRUCTURED_POINTS"))
        return Dataset::StructuredPoints;
    throw errFileType;
}

void readHeaderLine(Scanner& in)
{
    if (!in.readNextLine())
        throw errUnexpectedEnd;
}

// Goes through version, title, encoding and dataset in that fixed order. The version is not looked
// at, and the title is already the model's name when a later line is refused.
Dataset readHeader(Scanner& in, ModelClass& model)
{
    readHeaderLine(in); // The version.
    readHeaderLine(in);
    model.setName(toText(in.line()));
    readHeaderLine(in);
    if (in.line() != "ASCII") {
        qCWarning(failureLog) << "Binary format detected!";
        throw errFileType;
    }
    readHeaderLine(in);
    const Dataset dataset = datasetNamedIn(in.line());
    in.endHeader();
    return dataset;
}

// A keyword that matches nothing is passed over without an error; the caller's loop then goes on
// with the next line.
void readAttributeBlock(Scanner& in, std::string_view keyword, const VtkDatasetShape& shape,
                        VtkAttributes& attributes)
{
    if (equalsNoCase(keyword, "POINT_DATA"))
        attributes.startPointData(in, shape);
    else if (equalsNoCase(keyword, "CELL_DATA"))
        attributes.startCellData(in, shape);
    else if (equalsNoCase(keyword, "SCALARS"))
        attributes.readScalars(in, shape);
    else if (equalsNoCase(keyword, "FIELD"))
        attributes.readField(in, shape);
}

/// False, with nothing read, when the keyword starts no cell block.
bool readCellBlock(Scanner& in, std::string_view keyword, Dataset dataset, VtkCells& cells)
{
    // VERTICES and LINES count as cells in PolyData alone. In an unstructured grid they fall
    // through to readAttributeBlock, which ignores them.
    if (equalsNoCase(keyword, "CELLS"))
        cells.readCells(in);
    else if (equalsNoCase(keyword, "CELL_TYPES"))
        cells.readCellTypes(in);
    else if (equalsNoCase(keyword, "POLYGONS"))
        cells.readPolygons(in);
    else if (equalsNoCase(keyword, "TRIANGLE_STRIPS"))
        cells.readStrips(in);
    else if (dataset == Dataset::PolyData && equalsNoCase(keyword, "VERTICES"))
        cells.readVertices(in);
    else if (dataset == Dataset::PolyData && equalsNoCase(keyword, "LINES"))
        cells.readLines(in);
    else
        return false;
    return true;
}

// CELLS is not among the refused words, since readGridAttributes reads such a block and drops it.
void refuseMeshKeyword(std::string_view keyword)
{
    for (const char* refused : {"CELL_TYPES", "POLYGONS", "TRIANGLE_STRIPS"}) {
        if (equalsNoCase(keyword, refused)) {
            qCWarning(failureLog) << refused << "in structured class";
            throw errPrimitiveType;
        }
    }
}

void addVertexFunctions(std::vector<VtkArray> arrays, BasicClass& block, ModelClass& model)
{
    // Function and name are appended together, since the name at an index belongs to the vertex
    // function at the same index; saveVTK relies on that.
    for (VtkArray& array : arrays) {
        block.addVertexFunction(std::move(array.values));
        model.vertexFunctionNames.append(array.name);
    }
}

std::vector<int> toMaterials(std::vector<_DREAL> values)
{
    std::vector<int> materials(values.size());
    // 2.9 becomes 2 and -1.5 becomes -1; NaN or 3e9, which no int holds, becomes 0.
    std::ranges::transform(values, materials.begin(),
                           [](_DREAL value) { return wholeNumber(value).value_or(0); });
    return materials;
}

void addCellValues(std::vector<VtkArray> arrays, const VtkCells& cells, bool asFunctions,
                   MeshClass& mesh, ModelClass& model)
{
    for (VtkArray& array : arrays) {
        std::vector<_DREAL> row = std::move(array.values);
        // A cell block that follows an array leaves it without meaning.
        if (std::ssize(row) != cells.count())
            continue;
        if (asFunctions) {
            // The row is in the cell order of the file; distribute sorts it by kind, so that a
            // value is found at [kind][cell].
            mesh.cellFunctions.push_back(cells.distribute<_DREAL>(row));
            model.cellFunctionNames.append(array.name);
        } else {
            const std::vector<int> materials = toMaterials(std::move(row));
            // An assignment, so of several fitting arrays the last one provides the materials.
            mesh.cellMaterials = cells.distribute<int>(materials);
        }
    }
}

void readMesh(Scanner& in, Dataset dataset, bool cellValuesAsFunctions, ModelClass& model)
{
    auto mesh = std::make_unique<MeshClass>();
    mesh->points = readVtkMeshPoints(in);

    VtkCells cells;
    VtkAttributes attributes(cellValuesAsFunctions);
    // The shape is put together anew for each attribute block, because cells.count() changes as
    // cell blocks are read.
    while (in.readNextLine()) {
        const std::string_view keyword = in.nextToken();
        if (!readCellBlock(in, keyword, dataset, cells))
            readAttributeBlock(in, keyword, {mesh->CountOfVertices(), cells.count()}, attributes);
    }

    // addCellValues still asks cells for its count and its distribution, so taking the point
    // numbers must leave both intact.
    mesh->cells = cells.takePointNumbers();
    addVertexFunctions(std::move(attributes.pointArrays), *mesh, model);
    addCellValues(std::move(attributes.cellArrays), cells, cellValuesAsFunctions, *mesh, model);
    model.meshes.push_back(std::move(mesh));
}

VtkAttributes readGridAttributes(Scanner& in, const GridClass& grid)
{
    const VtkDatasetShape shape{grid.CountOfVertices(), grid.cellCount(), true};
    // Cell arrays of a grid become functions whatever the settings say; in readMesh the same flag
    // carries the user's choice.
    VtkAttributes attributes(true);
    while (in.readNextLine()) {
        const std::string_view keyword = in.nextToken();
        refuseMeshKeyword(keyword);
        // Read into a temporary to get past the block's numbers: the cells of a grid follow from
        // its dimensions.
        if (equalsNoCase(keyword, "CELLS"))
            VtkCells().readCells(in);
        else
            readAttributeBlock(in, keyword, shape, attributes);
    }
    return attributes;
}

void readGrid(Scanner& in, Dataset dataset, ModelClass& model)
{
    auto grid = std::make_unique<GridClass>();
    if (dataset == Dataset::StructuredGrid)
        readVtkStructuredGrid(in, *grid);
    else
        readVtkStructuredPoints(in, *grid);

    VtkAttributes attributes = readGridAttributes(in, *grid);
    addVertexFunctions(std::move(attributes.pointArrays), *grid, model);
    for (VtkArray& array : attributes.cellArrays) {
        grid->cellFunctions.push_back(std::move(array.values));
        model.cellFunctionNames.append(array.name);
    }
    model.grids.push_back(std::move(grid));
}

} // namespace

errors loadVTK(ModelClass& model, const QString& path, const DrawSettings& settings)
{
    return readTextFile(path, [&](Scanner& in) {
        const Dataset dataset = readHeader(in, model);
        if (dataset == Dataset::UnstructuredGrid || dataset == Dataset::PolyData)
            readMesh(in, dataset, settings.loadAsCellFunc, model);
        else
            readGrid(in, dataset, model);
    });
}
