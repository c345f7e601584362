#include "app/support/WindowTest.h"

namespace {

using Opening = WindowTest;

TEST_F(Opening, TheDialogLoadsEveryChosenFile)
{
    EXPECT_EQ(drawnPixels(), 0);
    dialogs.chooseFiles({files.write("cube.off", kCubeOff), files.write("grid.dat", kGridDat),
                         files.write("two.mesh", kTwoMaterialsMesh)});
    pressKeys(view(), QKeySequence::Open);
    ASSERT_EQ(models().count(), 4);
    EXPECT_FALSE(isNear(colorAt({0.5, 0.5, 1}), background()));
}

} // namespace
