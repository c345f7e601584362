/*
 * Builds models with known counts and compares the text of their reports. The first test fixes the
 * whole text, the others look for the lines that matter to them. Some searches run across a line
 * break, which also proves that nothing stands between the two lines.
 */
#include "model/ModelReport.h"

#include "model/Sections.h"
#include "support/DerivedModels.h"

#include <gmock/gmock.h>

#include <numeric>

using testing::HasSubstr;
using testing::Not;

namespace {

std::string reportOf(const std::unique_ptr<ModelClass>& model)
{
    return modelReport(*model).toStdString();
}

TEST(ModelReport, DescribesAnOpenSurface)
{
    // Six points, six edges and two polygons give 6 - 6 + 2 = 2. The point at (5, 5, 5) belongs to
    // no cell, yet it counts here and among the inner vertices. The edge from 1 to 2 is shared,
    // which leaves five on the border.
    auto mesh = makeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {5, 5, 5}},
                         {{cellQuad, {0, 1, 2, 3}}, {cellTriangle, {1, 4, 2}}});
    EXPECT_EQ(reportOf(makeShownModel(withField(std::move(mesh), &_DREAL3::x))),
              "File info:\n"
              "Count of zones = 1\n"
              "Count of points = 6\n"
              "Count of 3 -gons = 1\n"
              "Count of 4 -gons = 1\n"
              "Count of functions = 1\n"
              "\n"
              "Model info:\n"
              "Min area of N-gon = 0.5\n"
              "Max area of N-gon = 1\n"
              "Euler characteristic = 2\n"
              "Count of lost vertices = 1\n"
              "Count of outer vertices = 5\n"
              "Count of inner vertices = 1\n"
              "Count of boundary edges = 5\n"
              "Count of boundary vertices = 5");
}

TEST(ModelReport, CountsAndMeasuresTheLargestPolygon)
{
    std::vector<_DREAL3> points(cellLargestPolygon);
    std::vector<int> corners(cellLargestPolygon);
    std::iota(corners.begin(), corners.end(), 0);
    // The other 98 corners all lie at the origin, so the area is that of one triangle, 3 * 2 / 2 =
    // 3.
    points[1] = {3, 0, 0};
    points[2] = {0, 2, 0};
    const std::string report =
        reportOf(makeShownModel(makeMesh(points, {{cellLargestPolygon, corners}})));
    EXPECT_THAT(report, HasSubstr("Count of 100 -gons = 1\n"));
    EXPECT_THAT(report, HasSubstr("Max area of N-gon = 3\n"));
}

TEST(ModelReport, CountsTheVolumesOfAllZonesShownOrNot)
{
    const auto model = makeShownModel(makeTetrahedra(1, 1, 1), makeHexahedra(2, 2, 2));
    // Hides the last zone. The view is rebuilt before the report, which must still count the cells
    // of both.
    model->shownZones.pop_back();
    model->prepareData();
    model->updateView();
    const std::string report = reportOf(model);
    EXPECT_THAT(report, HasSubstr("tetrahedrons = 6\nCount of hexahedrons = 8\n"));
    EXPECT_THAT(report, HasSubstr("Max volume of tetrahedron = 0.166667\nCount of lost"));
    // All 8 points of the tetrahedra and 26 of the 27 points of the cubes lie outside: 8 + 26 =
    // 34.
    EXPECT_THAT(report, HasSubstr("outer vertices = 34\nCount of inner vertices = 1\n"));
}

TEST(ModelReport, AllPointsOfAFlatGridAreOuter)
{
    const std::string report = reportOf(makeShownModel(makeGrid(3, 3, 3), makeGrid(4, 4, 1)));
    // The cube of 27 points has one inside, and the flat grid adds 16 outer ones: 26 + 16 = 42.
    EXPECT_THAT(report, HasSubstr("outer vertices = 42\nCount of inner vertices = 1\n"));
    EXPECT_THAT(report, Not(HasSubstr("Euler")));
    EXPECT_THAT(report, Not(HasSubstr("lost")));
}

TEST(ModelReport, ACutLeavesTheEulerCharacteristic)
{
    // The closed box has 12 points, 20 edges and 10 quads, so 12 - 20 + 10 = 2. Counting only what
    // the cut leaves visible would give an open surface with another number.
    const auto model = makeShownModel(makeHexahedra(2, 1, 1)->boundarySurface());
    cutMeshesByPlane(*model, {{1, 0, 0}, {1, 0, 0}});
    EXPECT_THAT(reportOf(model), HasSubstr("Euler characteristic = 2\n"));
}

} // namespace
