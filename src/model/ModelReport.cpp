/*
 * Builds the text of counts and measures for one model, line by line. modelReport owns the list of
 * lines and hands it to the add functions, which append to it in the order the reader sees. Their
 * numbers come from counts summed over the blocks or from ranges widened cell by cell. The model
 * is not const because counting outer points and borders works on the meshes themselves.
 */
#include "model/ModelReport.h"

#include "blocks/MeshFlags.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>

namespace {

/// The sum of `count(block)`.
template <typename Blocks, typename Count>
qint64 sumOver(const Blocks& blocks, Count count)
{
    // The total is 64 bits wide, so counts that each fit in an int cannot overflow it together,
    // such as three blocks of a billion points.
    qint64 sum = 0;
    for (const auto& block : blocks)
        sum += std::invoke(count, *block);
    return sum;
}

qint64 pointCount(const ModelClass& model)
{
    return sumOver(model.blocks(), &BasicClass::CountOfVertices);
}

qint64 cellCount(const ModelClass& model, CellKind kind)
{
    return sumOver(model.meshes, [kind](const MeshClass& mesh) { return mesh.cellCount(kind); });
}

/// Widens `range` by the measure of every cell of the kind.
template <typename Measure>
void measureCells(const ModelClass& model, CellKind kind, Measure measure, ValueRange& range)
{
    for (const auto& mesh : model.meshes)
        for (int cell = 0, count = mesh->cellCount(kind); cell < count; ++cell)
            range.add(measure(mesh->points, mesh->cell(kind, cell)));
}

bool hasNothingBeyondQuads(const std::unique_ptr<MeshClass>& mesh)
{
    // Relies on the order of the CellKind values: a kind placed before cellQuad passes as a face.
    return std::ranges::all_of(mesh->kinds(), [](CellKind kind) { return kind <= cellQuad; });
}

qint64 eulerCharacteristic(const MeshClass& mesh)
{
    // Every cell counts as one face, so the result has meaning only after hasNothingBeyondQuads. A
    // closed cube of 6 quads gives 6 + 8 - 12 = 2.
    qint64 faces = 0;
    for (const CellKind kind : mesh.kinds())
        faces += mesh.cellCount(kind);
    return faces + mesh.CountOfVertices() - countOf(mesh.polygonEdges());
}

qint64 lostPointCount(const MeshClass& mesh)
{
    // A flag left at 0 marks a point that no cell uses.
    return std::ranges::count(flagUsedPoints(mesh.CountOfVertices(), mesh.cells), 0);
}

qint64 outerGridPointCount(const GridClass& grid)
{
    // A 4 x 4 x 4 grid has 2 * 2 * 2 = 8 inner points, so 56 of its 64 are outer. A flat grid has
    // only outer points; for 5 x 5 x 1 the product would be -9 and the result too large.
    const int inner = grid.isFlat() ? 0 : (grid.ni - 2) * (grid.nj - 2) * (grid.nk - 2);
    return grid.CountOfVertices() - inner;
}

qint64 outerPointCount(ModelClass& model)
{
    // A zone that is not shown may never have built its points to show.
    for (const auto& mesh : model.meshes)
        if (!model.isShown(*mesh))
            throwIfFailed(mesh->updateDrawData({}, model.shadeType));
    return sumOver(model.meshes, &MeshClass::viewPointCount) +
           sumOver(model.grids, outerGridPointCount);
}

void addCount(QStringList& lines, const QString& text, qint64 count)
{
    // A count of zero gives no line, so the report names only what the model has.
    if (count != 0)
        lines << text.arg(count);
}

void addRange(QStringList& lines, const QString& minText, const QString& maxText,
              const ValueRange& range)
{
    if (!range.empty)
        lines << minText.arg(range.min, 0, 'g', 6) << maxText.arg(range.max, 0, 'g', 6);
}

void addCellCounts(QStringList& lines, const ModelClass& model)
{
    // The first arg fills %1 with the corners and leaves %2, which addCount then fills: for 5
    // corners the text it gets is "Count of 5 -gons = %2".
    for (int corners = cellTriangle; corners <= cellLargestPolygon; ++corners)
        addCount(lines,
                 QCoreApplication::translate("GLWidget", "Count of %1 -gons = %2").arg(corners),
                 cellCount(model, polygonKind(corners)));
    addCount(lines, QCoreApplication::translate("GLWidget", "Count of tetrahedrons = %1"),
             cellCount(model, cellTetrahedron));
    addCount(lines, QCoreApplication::translate("GLWidget", "Count of pyramids = %1"),
             cellCount(model, cellPyramid));
    addCount(lines, QCoreApplication::translate("GLWidget", "Count of prisms = %1"),
             cellCount(model, cellPrism));
    addCount(lines, QCoreApplication::translate("GLWidget", "Count of hexahedrons = %1"),
             cellCount(model, cellHexahedron));
}

void addContents(QStringList& lines, const ModelClass& model)
{
    lines << QCoreApplication::translate("GLWidget", "Count of zones = %1").arg(model.blockCount());
    addCount(lines, QCoreApplication::translate("GLWidget", "Count of points = %1"),
             pointCount(model));
    addCellCounts(lines, model);
    addCount(lines, QCoreApplication::translate("GLWidget", "Count of functions = %1"),
             model.vertexFunctionNames.size());
}

void addMeasures(QStringList& lines, const ModelClass& model)
{
    // One range collects the polygons of all sizes, so the report has a single smallest and
    // largest area.
    ValueRange areas;
    for (int corners = cellTriangle; corners <= cellLargestPolygon; ++corners)
        measureCells(model, polygonKind(corners), polygonArea, areas);
    addRange(lines, QCoreApplication::translate("GLWidget", "Min area of N-gon = %1"),
             QCoreApplication::translate("GLWidget", "Max area of N-gon = %1"), areas);
    ValueRange volumes;
    measureCells(model, cellTetrahedron, tetraVolume, volumes);
    addRange(lines, QCoreApplication::translate("GLWidget", "Min volume of tetrahedron = %1"),
             QCoreApplication::translate("GLWidget", "Max volume of tetrahedron = %1"), volumes);
}

void addMeshTopology(QStringList& lines, const ModelClass& model)
{
    // The sum runs over all meshes, so two separate closed cubes give 4.
    if (std::ranges::all_of(model.meshes, hasNothingBeyondQuads))
        lines << QCoreApplication::translate("GLWidget", "Euler characteristic = %1")
                     .arg(sumOver(model.meshes, eulerCharacteristic));
    lines << QCoreApplication::translate("GLWidget", "Count of lost vertices = %1")
                 .arg(sumOver(model.meshes, lostPointCount));
}

void addOuterPoints(QStringList& lines, ModelClass& model)
{
    // Inner points are what remains of the total, so the two lines always add up to the count of
    // points.
    const qint64 outer = outerPointCount(model);
    lines << QCoreApplication::translate("GLWidget", "Count of outer vertices = %1").arg(outer)
          << QCoreApplication::translate("GLWidget", "Count of inner vertices = %1")
                 .arg(pointCount(model) - outer);
}

void addBorders(QStringList& lines, ModelClass& model)
{
    qint64 edges = 0;
    qint64 points = 0;
    // Each mesh is counted alone, so a place where two meshes touch counts in both. Grids add
    // nothing here.
    for (const auto& mesh : model.meshes) {
        const BorderCounts counts = mesh->countBorderEdges();
        edges += counts.edges;
        points += counts.points;
    }
    lines << QCoreApplication::translate("GLWidget", "Count of boundary edges = %1").arg(edges)
          << QCoreApplication::translate("GLWidget", "Count of boundary vertices = %1").arg(points);
}

} // namespace

QString modelReport(ModelClass& model)
{
    // The list lives outside the guarded call, so lines added before a failure are still returned.
    QStringList lines;
    guarded("modelReport", [&] {
        lines << QCoreApplication::translate("GLWidget", "File info:");
        addContents(lines, model);
        lines << QString() << QCoreApplication::translate("GLWidget", "Model info:");
        addMeasures(lines, model);
        // The topology is counted over meshes alone, so a model that also has grids would get
        // figures for only part of itself.
        if (model.grids.empty())
            addMeshTopology(lines, model);
        addOuterPoints(lines, model);
        addBorders(lines, model);
    });
    return lines.join('\n');
}
