/*
 * Builds small models from simple meshes and grids, then makes them irregular with stray cells,
 * materials and extreme numbers; it also damages the bytes of files. randomModel adds the blocks
 * first, because points, materials and function values are sized by what the blocks hold, and
 * prepares the data last. Whether extreme points or function values may occur is rolled once for
 * the whole model, so about five models in eight have neither.
 */
#include "walk/RandomModels.h"

#include "support/Blocks.h"

#include <limits>

namespace {

double extremeValue(Dice& dice)
{
    using Limits = std::numeric_limits<double>;
    // Besides the values that are not finite, 1e308 overflows a float, 1e20 does so when squared,
    // and 1e-44 is so small that a float holds it only as a subnormal.
    return dice.oneOf({Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), 1e308, 3e38,
                       -3e38, 1e20, 1e-44});
}

/// The corners are any points, so the cells may be twisted, flat or the same twice.
void addCellsOfEveryKind(MeshClass& mesh, Dice& dice)
{
    for (const CellKind kind : {cellSegment, cellTriangle, cellQuad, polygonKind(7),
                                cellTetrahedron, cellPyramid, cellPrism, cellHexahedron}) {
        // Gives 0, 1 or 2 cells of each kind. The corners stay a multiple of the cell's vertex
        // count, so a tetrahedron adds 0, 4 or 8 and the list always divides into whole cells.
        for (int corner = dice.below(3) * cellVertexCount(kind); corner > 0; --corner)
            mesh.cells[kind].push_back(dice.below(mesh.CountOfVertices()));
    }
}

std::unique_ptr<MeshClass> randomMesh(Dice& dice)
{
    const Int3 size{dice.between(1, 4), dice.between(1, 3), dice.between(1, 3)};
    // Of ten equal parts, one is a single point, one has points but no cells, and three are
    // hexahedra with a mixture of other cells.
    switch (dice.below(10)) {
    case 0:
        return makeMesh({{1, 2, 3}}, {});
    case 1:
        return makeMesh(makeGrid(size.x, size.y, size.z)->points, {});
    case 2:
    case 3:
        return makeTriangles(size.x, size.y);
    case 4:
        return makeTetrahedra(size.x, size.y, size.z);
    case 5:
    case 6:
        return makeHexahedra(size.x, size.y, size.z);
    default:
        auto mesh = makeHexahedra(size.x, size.y, 1);
        addCellsOfEveryKind(*mesh, dice);
        return mesh;
    }
}

std::unique_ptr<GridClass> randomGrid(Dice& dice)
{
    Int3 size{dice.between(2, 5), dice.between(2, 5), dice.between(2, 4)};
    // One grid in three gets a side of 1, and each further round has the same chance, so flat and
    // line-like grids occur too. The same side may be hit twice.
    while (dice.oneIn(3))
        size[dice.below(3)] = 1;
    return makeGrid(size.x, size.y, size.z);
}

void addBlocks(ModelClass& model, Dice& dice)
{
    const auto [meshes, grids] =
        dice.oneOf<std::pair<int, int>>({{1, 0}, {1, 0}, {3, 0}, {0, 1}, {0, 3}, {1, 1}, {2, 2}});
    while (countOf(model.meshes) < meshes)
        model.meshes.push_back(randomMesh(dice));
    while (countOf(model.grids) < grids)
        model.grids.push_back(randomGrid(dice));
}

std::vector<double> randomValues(int count, Dice& dice, bool extreme)
{
    const int spread = dice.oneOf({1, 4, 100, 100});
    std::vector<double> values(count);
    // Ordinary values are quarters from -1 upwards, which a double holds exactly. A spread of 1
    // makes the function constant at -1, 4 gives -1 to -0.25 with many equal values, and 100
    // reaches 23.75.
    for (double& value : values)
        value = extreme && dice.oneIn(8) ? extremeValue(dice) : dice.below(spread) / 4.0 - 1;
    return values;
}

void addVertexFunction(ModelClass& model, Dice& dice, bool extreme)
{
    // Each name goes with one array in every block, which keeps the two counts equal as
    // checkInvariants demands. The first name is "p 0", with a space in it.
    model.vertexFunctionNames << QString("p %1").arg(model.vertexFunctionNames.size());
    for (BasicClass* block : model.blocks())
        block->addVertexFunction(randomValues(block->CountOfVertices(), dice, extreme));
}

void addCellFunction(ModelClass& model, Dice& dice, bool extreme)
{
    model.cellFunctionNames << QString("c%1").arg(model.cellFunctionNames.size());
    for (const auto& mesh : model.meshes) {
        // Every mesh gets a table, even one without cells, so that all meshes have as many
        // functions as there are names.
        KindTable<double>& values = mesh->cellFunctions.emplace_back();
        for (const CellKind kind : mesh->kinds())
            values[kind] = randomValues(mesh->cellCount(kind), dice, extreme);
    }
    for (const auto& grid : model.grids) {
        const Int3 cells = grid->cellDimensions();
        grid->cellFunctions.push_back(randomValues(cells.x * cells.y * cells.z, dice, extreme));
    }
}

void addMaterials(MeshClass& mesh, Dice& dice)
{
    mesh.cellMaterials = mesh.makeCellTable(0);
    // Materials run from 0 to 3, but about one cell in thirty gets -1 or the largest int.
    mesh.forEachCell([&](CellKind kind, int index) {
        (*mesh.cellMaterials)[kind][index] =
            dice.oneIn(30) ? dice.oneOf({-1, std::numeric_limits<int>::max()}) : dice.below(4);
    });
}

void placePoints(BasicClass& block, Dice& dice, bool extreme)
{
    const _DREAL3 shift{1.0 * dice.between(-2, 1), -1, -1};
    // An extreme scale spoils the whole block at once, while the roll in the loop spoils one
    // coordinate of about one point in twelve.
    const double scale = extreme && dice.oneIn(3) ? extremeValue(dice) : 1;
    for (_DREAL3& point : block.points) {
        point = (point + shift) * scale;
        if (extreme && dice.oneIn(12)) {
            const int axis = dice.below(3);
            point[axis] = extremeValue(dice);
        }
    }
}

} // namespace

std::unique_ptr<ModelClass> randomModel(Dice& dice)
{
    auto model = std::make_unique<ModelClass>();
    model->setName("random");
    addBlocks(*model, dice);
    const bool extremePoints = dice.oneIn(6);
    for (BasicClass* block : model->blocks())
        placePoints(*block, dice, extremePoints);
    for (const auto& mesh : model->meshes)
        if (!dice.oneIn(3))
            addMaterials(*mesh, dice);

    const bool extremeValues = dice.oneIn(4);
    for (int count = dice.below(3); count > 0; --count)
        addVertexFunction(*model, dice, extremeValues);
    for (int count = dice.oneOf({0, 0, 1, 2, 6}); count > 0; --count)
        addCellFunction(*model, dice, extremeValues);

    // These calls need the finished model, so nothing may be added after them. If prepareData
    // fails, this throws and no model is handed on.
    model->showAllZones();
    model->settleModes();
    throwIfFailed(model->prepareData());
    return model;
}

QByteArray damaged(QByteArray bytes, Dice& dice)
{
    // The cut may fall anywhere, from no bytes at all to the whole file.
    if (dice.oneIn(3))
        return bytes.left(dice.below(bytes.size() + 1));
    // Only spaces separate words, so "1 2\n3 4" has the words "1", "2\n3" and "4", and replacing
    // the middle one also joins two lines. Even empty bytes give one empty word, so there is
    // always something to roll for.
    QByteArrayList words = bytes.split(' ');
    for (int count = dice.between(1, 3); count > 0; --count) {
        QByteArray& word = words[dice.below(words.size())];
        word = dice.oneOf({"", "nan", "inf", "1e308", "-1", "0", "2147483647", "x"});
    }
    return words.join(' ');
}
