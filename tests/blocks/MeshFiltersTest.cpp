/*
 * Cuts rows of hexahedra by planes and value ranges and compares the visibility flags that result,
 * one per cell. Filters act on the flags left by earlier ones unless combineFilters is off, so a
 * test either starts from a new row or turns combining off. The last flags can be brought back
 * once by undoVisibility.
 */
#include "MeshFixtures.h"

using testing::ElementsAre;

namespace {

std::vector<std::uint8_t> visible(const MeshClass& row)
{
    return row.cellVisible.value()[cellHexahedron];
}

PlaneCut cutAt(double x, bool include, bool invert)
{
    return {{x, 0, 0}, {2, 0, 0}, include, invert};
}

} // namespace

TEST(MeshFilters, APlaneKeepsTheSideOfItsNormal)
{
    // With the plane at 1.5, cell 1 spans 1 to 2 and is crossed, so the include flag alone decides
    // it. At x = 1 cell 0 merely touches the plane: plain cutting drops it, including keeps it. A
    // zero normal keeps everything, or nothing when crossed cells are included.
    const std::vector<std::pair<PlaneCut, std::vector<std::uint8_t>>> cases{
        {cutAt(1.5, false, false), {0, 0, 1}}, {cutAt(1.5, true, false), {0, 1, 1}},
        {cutAt(1.5, false, true), {1, 0, 0}},  {cutAt(1.5, true, true), {1, 1, 0}},
        {cutAt(1, false, false), {0, 1, 1}},   {cutAt(1, true, false), {1, 1, 1}},
        {cutAt(1, false, true), {1, 0, 0}},    {{{}, {}, false, false}, {1, 1, 1}},
        {{{}, {}, true, false}, {0, 0, 0}},
    };
    for (int number = 0; number < countOf(cases); ++number) {
        const auto row = makeHexahedra(3, 1, 1);
        row->set_plane_intersect(cases[number].first);
        EXPECT_EQ(visible(*row), cases[number].second) << "case " << number;
    }
}

TEST(MeshFilters, CombineOrReplaceAndCanBeUndone)
{
    const auto row = makeHexahedra(3, 1, 1);
    row->set_plane_intersect(cutAt(1, false, false));
    EXPECT_FALSE(row->cellVisibleUndo);
    row->set_plane_intersect(cutAt(2, false, true));
    // The cuts leave 0 1 1 and 1 1 0, and a cell stays only if both keep it.
    EXPECT_THAT(visible(*row), ElementsAre(0, 1, 0));
    row->undoVisibility();
    EXPECT_THAT(visible(*row), ElementsAre(0, 1, 1));
    EXPECT_FALSE(row->cellVisibleUndo);

    row->combineFilters = false;
    row->set_plane_intersect(cutAt(2, false, true));
    row->clearVisibility();
    EXPECT_FALSE(row->cellVisible);
    row->undoVisibility();
    EXPECT_THAT(visible(*row), ElementsAre(1, 1, 0));
}

TEST(MeshFilters, ARangeKeepsCellsWhollyInsideAndAFunctionsOwnRangeKeepsAll)
{
    const auto row = makeHexahedra(3, 1, 1);
    row->combineFilters = false;
    // As floats, 0.1 rounds up and 0.7 rounds down.
    addVertexField(*row, [](const _DREAL3& point) { return 0.1 + 0.2 * point.x; });
    // The cell without a number passes any range, as the last expectation shows.
    row->cellFunctions.emplace_back()[cellHexahedron] = {0.1, kNotANumber, 0.7};
    ASSERT_EQ(row->prepare(), errNone);
    const auto kept = [&](FunctionMode mode, const ValueRange& range) {
        row->set_func_intersect({mode, 0, range});
        return visible(*row);
    };
    EXPECT_THAT(kept(FunctionMode::Vertex, row->vertexFunctionRanges[0]), ElementsAre(1, 1, 1));
    EXPECT_THAT(kept(FunctionMode::Cell, row->cellFunctionRanges[0]), ElementsAre(1, 1, 1));
    EXPECT_THAT(kept(FunctionMode::Vertex, ValueRange::between(0.2F, 0.6F)), ElementsAre(0, 1, 0));
    EXPECT_THAT(kept(FunctionMode::Cell, ValueRange::between(0.6F, 1)), ElementsAre(0, 1, 1));
}
