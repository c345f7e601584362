/*
 * Draws isolines over a single right triangle with legs of length 6, where the crossing points are
 * easy to work out. Each test hands function coordinates for the three corners to the fixture,
 * which generates lines either for evenly spaced levels or for one value, and reads back the
 * vertices, two for each segment.
 */
#include "blocks/GridClass.h"
#include "support/TempFiles.h"

#include <QDir>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

MATCHER_P2(At, x, y, "")
{
    *result_listener << arg.x << ", " << arg.y;
    // The factor 1.0 turns whole numbers into doubles, since an int variable in braces would be a
    // narrowing conversion.
    return length(arg - _DREAL3{1.0 * x, 1.0 * y, 0}) < 1e-5;
}

/// One triangle, and a working folder of its own for "iso.off".
class Isolines : public testing::Test {
protected:
    Isolines()
    {
        QDir::setCurrent(files.path("."));
        block.points = {{0, 0, 0}, {6, 0, 0}, {0, 6, 0}};
        block.triangles = {{0, 1, 2}};
    }
    // Goes back before the members are destroyed, so the process no longer stands in the folder of
    // `files` when that goes.
    ~Isolines() override { QDir::setCurrent(previousFolder); }

    template <typename Where>
    const std::vector<_DREAL3>& lines(std::vector<float> values, const Where& where)
    {
        // Replaces the coordinates directly, one per corner, without updating the draw data. The
        // returned reference shows the lines of the latest call.
        block.funcCoords = std::move(values);
        block.generateLines(where);
        return block.isolineVertices;
    }

    const QString previousFolder = QDir::currentPath();
    TempFiles files;
    GridClass block;
};

constexpr IsolineLevels kTenLevels{.levels = 10, .paletteSize = 10};

} // namespace

TEST_F(Isolines, LevelsRunFromTheLongestRiseToTheOtherTwoEdges)
{
    // The levels 0.1, 0.2 and 0.3 are crossed. Along the edge from 0.05 to 0.35 they lie at 1, 3
    // and 5 of 6; the other ends lie on the edge up to 0.25 and, for 0.3, halfway between 0.25 and
    // 0.35.
    EXPECT_THAT(lines({0.05F, 0.35F, 0.25F}, kTenLevels),
                ElementsAre(At(1, 0), At(0, 1.5), At(3, 0), At(0, 4.5), At(5, 0), At(3, 3)));
    EXPECT_THAT(lines({0.15F, 0.15F, 0.15F}, kTenLevels), IsEmpty());
    // Having been generated is what counts, even when no level crosses the triangle.
    EXPECT_TRUE(block.hasIsolines());
}

TEST_F(Isolines, ALevelMixesTheTwoColoursThatMeetThere)
{
    lines({0.95F, 1, 0.95F}, IsolineLevels{9, 9, 200, 1});
    EXPECT_EQ(block.isolineColors, std::vector(2, ByteColor{255, 0, 63, 200}));
    lines({0.4F, 0.6F, 0.4F}, IsolineLevels{6, 3, 255, 0.5F});
    EXPECT_EQ(block.isolineColors, std::vector(2, ByteColor{63, 0, 63, 255})); // Second period.
}

TEST_F(Isolines, AValueRoundedBelowTheRangeAddsNoStrayLine)
{
    // Level 0 lies between the first two values and must give nothing; 0.1 is crossed at 6 * 0.1 /
    // 0.15 = 4.
    EXPECT_THAT(lines({-1e-9F, 0.15F, 0.15F}, kTenLevels), ElementsAre(At(4, 0), At(0, 4)));
}

TEST_F(Isolines, ValuesThatAreNotFiniteGiveNone)
{
    for (const float value : {NAN, INFINITY, -INFINITY}) {
        // One such corner rules out the whole triangle, even where the edge between the other two
        // crosses a level.
        EXPECT_THAT(lines({0, value, 1}, kTenLevels), IsEmpty());
        EXPECT_THAT(lines({0, value, 1}, 0.5), IsEmpty());
    }
    EXPECT_THAT(lines({0, 0.5F, 1}, double{NAN}), IsEmpty());
}

// Far from the origin a float has a step of a sixteenth: the lines would leave the faces.
TEST_F(Isolines, LieOnTheFacesOfAModelFarFromTheOrigin)
{
    for (_DREAL3& point : block.points)
        point += _DREAL3{1e6, 2e6, 0};
    EXPECT_THAT(lines({0, 1, 1}, 0.37), ElementsAre(At(1e6 + 2.22, 2e6), At(1e6, 2e6 + 2.22)));
}

TEST_F(Isolines, OneValueGivesOneSegmentATriangle)
{
    EXPECT_THAT(lines({0, 1, 1}, 0.5), ElementsAre(At(3, 0), At(0, 3)));
    EXPECT_THAT(lines({1, 0, 1}, 0.5), ElementsAre(At(3, 3), At(3, 0)));
    EXPECT_THAT(lines({1, 1, 0}, 0.5), ElementsAre(At(0, 3), At(3, 3)));
    // The value falls exactly on the second corner, so the segment starts there and ends halfway
    // along the opposite edge.
    EXPECT_THAT(lines({0, 0.5F, 1}, 0.5), ElementsAre(At(6, 0), At(0, 3)));
    // A triangle that lies wholly at the value gives one of its sides, not nothing and not all
    // three.
    EXPECT_THAT(lines({0.5F, 0.5F, 0.5F}, 0.5), ElementsAre(At(0, 0), At(0, 6)));
}

TEST_F(Isolines, RebuildingTheLineAtAValueWritesNoFile)
{
    lines({0, 1, 1}, 0.5);
    EXPECT_EQ(files.read("iso.off"), "");
}
