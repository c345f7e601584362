/*
 * Joins small models in the three modes and checks points, cells, functions, materials and zones
 * of the result. Two modes make a single mesh, the third keeps a block for each mesh. Grids are
 * left out in all three. The expected lists are short enough to follow by hand, since most sources
 * are two triangles on four points.
 */
#include "model/Join.h"

#include "support/DerivedModels.h"

#include <gmock/gmock.h>

#include <climits>

using testing::ElementsAre;

namespace {

using Sources = std::vector<std::unique_ptr<ModelClass>>;

// joinModels takes plain pointers, so the sources keep ownership and must live until it returns.
DerivedModel join(const Sources& sources, int mode)
{
    std::vector<const ModelClass*> models;
    for (const auto& source : sources)
        models.push_back(source.get());
    return joinModels(models, mode);
}

/// Two triangles each; an empty list gives a model without materials.
Sources squaresOf(const std::vector<std::vector<int>>& materials)
{
    Sources sources;
    for (const std::vector<int>& pair : materials)
        sources.push_back(makeShownModel(pair.empty() ? makeTriangles(1, 1)
                                                      : withMaterials(makeTriangles(1, 1), pair)));
    return sources;
}

TEST(Join, OneMeshHoldsAllPointsCellsAndVertexFunctions)
{
    Sources sources;
    // The cell numbers and the grid are there to be left out: the result is checked for one block
    // and for the vertex function alone.
    sources.push_back(makeShownModel(withCellNumbers(withField(makeTriangles(1, 1), &_DREAL3::x))));
    sources.push_back(makeShownModel(withField(makeTriangles(1, 1), &_DREAL3::y),
                                     withField(makeGrid(2, 2, 2), &_DREAL3::y)));
    sources[0]->vertexFunctionNames = QStringList{"heat"};

    const auto model = soundModel(join(sources, joinKeepingMaterials));
    ASSERT_EQ(model->blockCount(), 1);
    const MeshClass& mesh = *model->meshes[0];
    EXPECT_EQ(mesh.name, "0");
    // The second model's points follow the first four, so its corners are raised by 4: 0, 1, 3
    // becomes 4, 5, 7.
    EXPECT_THAT(mesh.cells[cellTriangle], ElementsAre(0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6));
    EXPECT_THAT(mesh.vertexFunctions[0], ElementsAre(0, 1, 0, 1, 0, 0, 1, 1));
    // Functions are matched by position and take the name from the first model, although the
    // second holds y, not x.
    EXPECT_EQ(model->vertexFunctionNames, QStringList{"heat"});
    EXPECT_FALSE(mesh.cellMaterials);

    // One model without functions is enough to drop them for all.
    sources.push_back(makeShownModel(makeHexahedra(1, 1, 1)));
    EXPECT_FALSE(soundModel(join(sources, joinKeepingMaterials))->hasFunctions());
}

TEST(Join, MaterialsAreKeptOrMadeDistinct)
{
    // A mesh without materials counts as material 0. For distinct numbers each model is raised
    // past the largest so far: after {1, 2} the shift is 3, so {1, 5} becomes {4, 8}. With a
    // negative number the shift grows by as much: after 2, {-1, 0} is raised by 4 to {3, 4}.
    const struct {
        int mode;
        std::vector<std::vector<int>> given;
        std::vector<int> joint;
    } cases[] = {
        {joinKeepingMaterials, {{1, 2}, {}, {1, 5}}, {1, 2, 0, 0, 1, 5}},
        {joinUniqueMaterials, {{1, 2}, {1, 5}}, {1, 2, 4, 8}},
        {joinUniqueMaterials, {{1, 2}, {}, {0, 1}}, {1, 2, 3, 3, 4, 5}},
        {joinUniqueMaterials, {{-1, 2}, {-1, 0}}, {-1, 2, 3, 4}},
    };
    for (const auto& [mode, given, joint] : cases) {
        const Sources sources = squaresOf(given);
        // Hides all cells of the first model, which must be joined all the same.
        sources[0]->meshes[0]->cellVisible = sources[0]->meshes[0]->makeCellTable<std::uint8_t>(0);
        const auto model = soundModel(join(sources, mode));
        EXPECT_EQ((*model->meshes[0]->cellMaterials)[cellTriangle], joint);
    }
    // No number is left above INT_MAX, so the join gives a status instead of overflowing.
    EXPECT_EQ(join(squaresOf({{1, INT_MAX}, {1, 2}}), joinUniqueMaterials).status, errUnknown);
}

TEST(Join, BlocksKeepTheFunctionsOfAKindThatAllHaveAsManyOf)
{
    Sources sources;
    sources.push_back(makeShownModel(withCellNumbers(withField(makeTriangles(1, 1), &_DREAL3::x))));
    sources.push_back(
        makeShownModel(withMaterials(withCellNumbers(makeHexahedra(1, 1, 1), 7), {3})));
    sources[1]->setOpacity(true, 0.5);

    const auto model = soundModel(join(sources, joinSeveralZones));
    ASSERT_EQ(model->meshes.size(), 2U);
    // Only the first model has a vertex function, so that kind is dropped. Both have one cell
    // function, and its range covers both blocks: 0 and 1 from the triangles, 7 from the cube.
    EXPECT_TRUE(model->vertexFunctionNames.isEmpty());
    EXPECT_EQ(model->shownFunction(),
              (ShownFunction{FunctionMode::Cell, 0, ValueRange::between(0, 7)}));
    EXPECT_THAT(model->shownZones, ElementsAre(0, 1));
    EXPECT_THAT(model->materials, ElementsAre(0, 3));
    EXPECT_EQ(model->meshes[1]->name, "1");
    // The opacity of 0.5 set on the source is not taken over.
    EXPECT_EQ(model->meshes[1]->frontFaceColor.alpha, 1);
}

TEST(Join, GridsAloneGiveNothing)
{
    Sources sources;
    sources.push_back(makeShownModel(makeGrid(2, 2, 2)));
    for (const int mode : {joinKeepingMaterials, joinUniqueMaterials, joinSeveralZones})
        EXPECT_EQ(join(sources, mode).status, errNoPoints);
}

} // namespace
