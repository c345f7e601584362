/*
 * Turns the materials of a model into a cell function and checks its values on each kind of block.
 * The function becomes the shown one, while a slice set earlier must survive.
 */
#include "model/MaterialFunction.h"

#include "support/DerivedModels.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(MaterialFunction, EveryBlockGainsTheFunctionAndTheViewStays)
{
    const auto model = makeShownModel(withMaterials(makeTriangles(1, 1), {4, 9}),
                                      makeHexahedra(1, 1, 1), makeGrid(3, 2, 1));
    model->setSlice({-1, -1, 0}, kAllZones);

    ASSERT_TRUE(addMaterialFunction(*model, "Material"));
    EXPECT_EQ(model->cellFunctionNames, QStringList{"Material"});
    EXPECT_THAT(model->meshes[0]->cellFunctions[0][cellTriangle], ElementsAre(4, 9));
    // Blocks without materials get 0 in each cell, so all blocks have equally many functions. The
    // common range therefore starts at 0, not at 4.
    EXPECT_THAT(model->meshes[1]->cellFunctions[0][cellHexahedron], ElementsAre(0));
    EXPECT_THAT(model->grids[0]->cellFunctions[0], ElementsAre(0, 0));
    EXPECT_EQ(model->shownFunction(),
              (ShownFunction{FunctionMode::Cell, 0, ValueRange::between(0, 9)}));
    EXPECT_EQ(model->sliceIJK(), (Int3{-1, -1, 0}));
}

TEST(MaterialFunction, AModelWithoutMaterialsIsLeftAlone)
{
    const auto model = makeShownModel(makeTriangles(1, 1));
    // With no materials in any block the call reports false and adds nothing.
    EXPECT_FALSE(addMaterialFunction(*model, "Material"));
    EXPECT_FALSE(model->hasFunctions());
}
