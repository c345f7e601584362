/*
 * Checks what lattice and mesh blocks have in common: the bounding box, the function ranges, the
 * colours and the corner normals. The first two tests fill a bare block and call single steps on
 * it. The last one builds the same bent plate in three forms, takes each through shownBlock at the
 * origin and far out, and compares the normals corner by corner.
 */
#include "support/Blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

TEST(Block, SizeAndRangesLeaveOutWhatIsNotFinite)
{
    GridClass block;
    // 1e300 is finite as a double but overflows a float, so it has to stay out of the box just
    // like the NAN point.
    block.points = {{NAN, 50, 0}, {0, 0, 0}, {0, 0, 0}, {3, 0, 0}, {1, 4, 0}, {1e300, 0, 0}};
    block.addVertexFunction({NAN, 2, -1, INFINITY, 0, 0});
    ASSERT_EQ(block.computeSize(), errNone);
    EXPECT_EQ(block.size.min, _DREAL3{});
    EXPECT_EQ(block.size.max, (_DREAL3{3, 4, 0}));
    // The box runs from (0, 0, 0) to (3, 4, 0), so its diagonal is 5, and the view size is 1.5
    // times that.
    EXPECT_EQ(block.size.viewSize, 7.5F);
    EXPECT_EQ(block.vertexFunctionRanges, std::vector{ValueRange::between(-1, 2)});

    // Keeps just the NAN point, so no usable point is left and the box must report itself empty.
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
    // The name ends in .SURF in capitals, so the red faces stay while the edges still turn green.
    // The opacity shows up as the fourth component of the face colour, not of the edge colour.
    EXPECT_EQ(block.frontFaceColor, (Rgba{{1, 0, 0}, 0.25F}));
    EXPECT_EQ(block.edgeColor, (Rgba{{0, 1, 0}, 1}));
    block.setColors(colors, "liver.off");
    EXPECT_EQ(block.frontFaceColor, (Rgba{{0, 0, 1}, 0.25F}));
}

namespace {

constexpr int kPlateSide = 41;

/// A plate of 41 x 41 points 0.01 apart, bent a little, as a lattice of one layer.
std::unique_ptr<GridClass> curvedPlate(const _DREAL3& corner)
{
    auto plate = makeGrid(kPlateSide, kPlateSide, 1);
    for (_DREAL3& point : plate->points) {
        const _DREAL3 flat = point * 0.01;
        const double bend = (flat.x - 0.2) * (flat.x - 0.2) + (flat.y - 0.2) * (flat.y - 0.2);
        point = corner + _DREAL3{flat.x, flat.y, bend / 2};
    }
    return plate;
}

/// The plate as triangles that share their points.
std::unique_ptr<MeshClass> plateTriangles(const _DREAL3& corner)
{
    const auto plate = curvedPlate(corner);
    std::vector<int> corners;
    for (int row = 0; row + 1 < kPlateSide; ++row)
        for (int column = 0; column + 1 < kPlateSide; ++column) {
            const int at = plate->pointIndex(column, row, 0);
            // Point numbers rise along a row first, so the point one row up is kPlateSide further
            // on. The first square gives the triangles 0, 1, 42 and 0, 42, 41.
            const int above = at + kPlateSide;
            corners.insert(corners.end(), {at, at + 1, above + 1, at, above + 1, above});
        }
    return makeMesh(plate->points, {{cellTriangle, corners}});
}

std::unique_ptr<BasicClass> shownBlock(std::unique_ptr<BasicClass> block, bool smooth)
{
    // The order matters: the block is prepared first, a mesh then picks its view faces, and the
    // draw data is built from those. A lattice has its triangles after prepare.
    EXPECT_EQ(block->prepare(), errNone);
    if (auto* mesh = dynamic_cast<MeshClass*>(block.get())) {
        EXPECT_EQ(mesh->constructViewFaces({}), errNone);
    }
    EXPECT_EQ(block->updateDrawData({}, smooth), errNone);
    return block;
}

} // namespace

TEST(Block, NormalsAreThoseOfTheOriginWhereverTheBlockLies)
{
    // Far out, single precision rounds the points of the plate to steps of up to 0.125, which
    // would leave nothing of its sides.
    using Make = std::unique_ptr<BasicClass> (*)(const _DREAL3& corner);
    // The lambdas name their return type because one returning a pointer to the derived class
    // would not convert to Make.
    const std::pair<const char*, Make> blocks[] = {
        {"shared triangles",
         [](const _DREAL3& corner) -> std::unique_ptr<BasicClass> {
             return plateTriangles(corner);
         }},
        {"separate triangles",
         [](const _DREAL3& corner) -> std::unique_ptr<BasicClass> {
             return separateTriangles(*plateTriangles(corner));
         }},
        {"lattice",
         [](const _DREAL3& corner) -> std::unique_ptr<BasicClass> { return curvedPlate(corner); }}};
    for (const auto& [name, make] : blocks)
        for (const bool smooth : {true, false}) {
            SCOPED_TRACE(std::string(name) + (smooth ? ", smooth" : ", flat"));
            const auto near = shownBlock(make({}), smooth);
            const auto far = shownBlock(make({1e6, 2e6, -5e5}), smooth);
            ASSERT_EQ(far->triangleVertexCount(), near->triangleVertexCount());
            // Without triangles the loop below would compare nothing and the test would pass.
            ASSERT_GT(near->triangleVertexCount(), 0);
            double worst = 0;
            for (int corner = 0; corner < near->triangleVertexCount(); ++corner)
                worst = std::max(worst, length(toDouble(far->cornerNormal(corner)) -
                                               toDouble(near->cornerNormal(corner))));
            EXPECT_LT(worst, 1e-5);
        }
}
