#include "model/Splice.h"

#include "model/DecimalRounding.h"
#include "support/DerivedModels.h"

#include <gmock/gmock.h>

#include <random>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::unique_ptr<MeshClass> placed(std::unique_ptr<MeshClass> mesh, const _DREAL3& scale,
                                  double shift = 0)
{
    for (_DREAL3& p : mesh->points)
        p = {p.x * scale.x + shift, p.y * scale.y + shift, p.z * scale.z + shift};
    return mesh;
}

TEST(DecimalRounding, AgreesWithTheTextOfTheNumber)
{
    std::mt19937 random(1);
    for (int round = 0; round < 20000; ++round) {
        // Short decimal numbers, many of which lie on or next to a tie.
        const int digits = static_cast<int>(random() % 4001) - 2000;
        const double value = QString("%1e%2").arg(digits).arg(int(random() % 12) - 8).toDouble();
        const int decimals = random() % 7;
        ASSERT_EQ(roundFixed(value, decimals), QString::number(value, 'f', decimals).toDouble())
            << value << " to " << decimals;
        ASSERT_EQ(roundScientific(value, decimals),
                  QString::number(value, 'e', decimals).toDouble())
            << value << " to " << decimals;
    }
}

TEST(Splice, PointsMergeWhenDigitsAndDecimalsAgree)
{
    const struct {
        double a, b, epsilon;
        bool merge;
    } cases[] = {
        {0.9999, 1.0001, 0.01, true},  {0.9999, 1.0001, 0.0001, false},
        {1234.5, 1234.9, 0.01, false}, {1234.501, 1234.502, 0.01, true},
        {1e-5, 2e-5, 0.01, false},     {1.2, 1.4, 1000, true},
        {-1, 1, 1000, false},          {-0.0, 0.0, 0.01, true},
        {-0.0, 0.0, 0, true},          {0.1, 0.1, 0, true},
        {0.3, 0.1 + 0.2, 0, false},    {1e300, 1e300, 1e-300, true},
        {NAN, NAN, 0.01, false},
    };
    for (const auto& [a, b, epsilon, merge] : cases) {
        const auto model =
            makeShownModel(makeMesh({{7, a, 0}, {7, b, 0}}, {{cellSegment, {0, 1}}}));
        EXPECT_EQ(splice(*model, epsilon), errNone);
        EXPECT_EQ(model->meshes[0]->CountOfVertices(), merge ? 1 : 2)
            << a << " and " << b << " with " << epsilon;
    }
}

TEST(Splice, WhatNamesPointsFollowsThemOrGoes)
{
    auto separate = separateTriangles(*makeTriangles(1, 1));
    separate->addVertexFunction({0, 1, 2, 3, 4, 5});
    separate->vertexExtras = {0, 10, 20, 30, 40, 50};
    separate->extrasPerVertex = 1;
    const auto model = makeShownModel(std::move(separate));
    MeshClass& mesh = *model->meshes[0];
    mesh.setCellSelected({cellTriangle, 1}, true);
    mesh.constructSelectedTriangles();
    model->toggleBorderEdges();
    model->setPick({PickKind::Mesh, 0, 3, PickType::Point});

    ASSERT_EQ(splice(*model, 0.001), errNone);
    EXPECT_THAT(mesh.cells[cellTriangle], ElementsAre(0, 1, 2, 0, 2, 3));
    EXPECT_THAT(mesh.vertexFunctions[0], ElementsAre(0, 1, 2, 5));
    EXPECT_THAT(mesh.vertexExtras, ElementsAre(0, 10, 20, 50));
    EXPECT_THAT(mesh.triangles, ElementsAre(Triangle{0, 1, 2}, Triangle{0, 2, 3}));
    EXPECT_THAT(mesh.selectedTriangles, ElementsAre(Triangle{0, 2, 3}));
    EXPECT_THAT(mesh.boundaryEdges, IsEmpty());
    EXPECT_EQ(model->currentPick(), Pick{});

    model->toggleBorderEdges();
    ASSERT_EQ(splice(*model, 0.001), errNone);
    EXPECT_EQ(mesh.boundaryEdges.size(), 4U);
}

TEST(Splice, TheDefaultEpsilonClosesSeamsAndCollapsesNoEdge)
{
    for (const double shift : {0.0, 5000.0, -1e6})
        for (const double step : {1e-6, 0.37, 25.0}) {
            const auto model = makeShownModel(
                placed(separateTriangles(*makeTriangles(9, 9)), {step, step, step}, shift));
            ASSERT_EQ(splice(*model, defaultSpliceEpsilon(*model)), errNone);
            EXPECT_EQ(model->meshes[0]->CountOfVertices(), 100) << step << " at " << shift;
        }
}

TEST(Splice, TheDefaultEpsilonIsAQuarterOfTheShortestEdge)
{
    const auto thinPrism = [] {
        return placed(makeMesh(makeGrid(2, 2, 2)->points, {{cellPrism, {0, 1, 2, 4, 5, 6}}}),
                      {1, 1, 0.02});
    };
    const std::pair<std::unique_ptr<MeshClass>, double> cases[] = {
        {makeTriangles(1, 1), 0.25},
        {placed(makeTriangles(1, 1), {10, 10, 10}), 1},
        {makeMesh({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}}, {{cellTriangle, {0, 1, 2}}}), 0.5},
        {placed(makeHexahedra(1, 1, 1), {1, 1, 0.004}), 0.001},
        {thinPrism(), 0.005},
    };
    for (const auto& [mesh, epsilon] : cases)
        EXPECT_DOUBLE_EQ(defaultSpliceEpsilon(*makeShownModel(mesh->clone())), epsilon);
}

} // namespace
