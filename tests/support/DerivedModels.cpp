#include "support/DerivedModels.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

void expectFunctionsFit(const ModelClass& model)
{
    EXPECT_EQ(countOf(model.vertexFunctionRanges), model.vertexFunctionNames.size());
    EXPECT_EQ(countOf(model.cellFunctionRanges), model.cellFunctionNames.size());
    EXPECT_EQ(model.shownFunction().mode != FunctionMode::None, model.hasFunctions());
    for (const BasicClass* block : model.blocks()) {
        EXPECT_EQ(block->CountOfFunctions(), model.vertexFunctionNames.size());
        EXPECT_EQ(block->CountOfCellFunctions(), model.cellFunctionNames.size());
    }
}

} // namespace

std::unique_ptr<GridClass> withCellNumbers(std::unique_ptr<GridClass> grid, double first)
{
    const Int3 cells = grid->cellDimensions();
    auto& values = grid->cellFunctions.emplace_back(cells.x * cells.y * cells.z);
    std::iota(values.begin(), values.end(), first);
    return grid;
}

std::unique_ptr<MeshClass> withCellNumbers(std::unique_ptr<MeshClass> mesh, double first)
{
    for (auto& values : mesh->cellFunctions.emplace_back(mesh->makeCellTable(0.0)))
        std::iota(values.begin(), values.end(), first);
    return mesh;
}

std::unique_ptr<MeshClass> withMaterials(std::unique_ptr<MeshClass> mesh,
                                         std::vector<int> materials)
{
    mesh->cellMaterials.emplace()[mesh->kinds().front()] = std::move(materials);
    return mesh;
}

std::unique_ptr<MeshClass> separateTriangles(const MeshClass& mesh)
{
    auto separate = std::make_unique<MeshClass>();
    for (const int corner : mesh.cells[cellTriangle]) {
        separate->cells[cellTriangle].push_back(separate->CountOfVertices());
        separate->points.push_back(mesh.points[corner]);
    }
    return separate;
}

std::unique_ptr<ModelClass> soundModel(DerivedModel result)
{
    if (result.status != errNone || !result.model)
        throw std::runtime_error("no model, status " + std::to_string(result.status));
    ModelClass& model = *result.model;
    model.updateView();
    EXPECT_EQ(model.parentModel(), nullptr);
    EXPECT_GE(model.intersectPlane.vertexCount(), 3);
    EXPECT_TRUE(std::ranges::any_of(model.blocks(), [&](const BasicClass* block) {
        return model.isShown(*block) && !block->triangles.empty();
    }));
    expectFunctionsFit(model);
    return std::move(result.model);
}

double areaOf(const MeshClass& mesh)
{
    double area = 0;
    for (const CellKind kind : mesh.kinds())
        for (int cell = 0; isPolygon(kind) && cell < mesh.cellCount(kind); ++cell)
            area += polygonArea(mesh.points, mesh.cell(kind, cell));
    return area;
}
