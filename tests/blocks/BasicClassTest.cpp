#include "support/Blocks.h"

#include <gtest/gtest.h>

TEST(Block, SizeAndRangesLeaveOutWhatIsNotFinite)
{
    GridClass block;
    block.points = {{NAN, 50, 0}, {0, 0, 0}, {0, 0, 0}, {3, 0, 0}, {1, 4, 0}, {1e300, 0, 0}};
    block.addVertexFunction({NAN, 2, -1, INFINITY, 0, 0});
    ASSERT_EQ(block.computeSize(), errNone);
    EXPECT_EQ(block.size.min, Float3{});
    EXPECT_EQ(block.size.max, (Float3{3, 4, 0}));
    EXPECT_EQ(block.size.viewSize, 7.5F);
    EXPECT_EQ(block.vertexFunctionRanges, std::vector{ValueRange::between(-1, 2)});

    block.points.resize(1);
    ASSERT_EQ(block.computeSize(), errNone);
    EXPECT_TRUE(block.size.empty);
    EXPECT_EQ(block.size.viewSize, 0);
}

TEST(Block, ColoursKeepTheOpacityAndTheFacesOfSurfFiles)
{
    GridClass block;
    const DrawColors colors{.edges = "#00ff00", .frontFaces = "#0000ff"};
    block.frontFaceColor.rgb = {1, 0, 0};
    block.setOpacity(0.25);
    block.setColors(colors, "LIVER.SURF");
    EXPECT_EQ(block.frontFaceColor, (Rgba{{1, 0, 0}, 0.25F}));
    EXPECT_EQ(block.edgeColor, (Rgba{{0, 1, 0}, 1}));
    block.setColors(colors, "liver.off");
    EXPECT_EQ(block.frontFaceColor, (Rgba{{0, 0, 1}, 0.25F}));
}
