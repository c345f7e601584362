/*
 * Checks what a model made by an operation must fulfil, and measures polygon area. soundModel
 * throws when there is nothing to check, but records other failures and still returns the model,
 * so the calling test goes on.
 */
#include "support/DerivedModels.h"

#include <gtest/gtest.h>

namespace {

void expectFunctionsFit(const ModelClass& model)
{
    EXPECT_EQ(countOf(model.vertexFunctionRanges), model.vertexFunctionNames.size());
    EXPECT_EQ(countOf(model.cellFunctionRanges), model.cellFunctionNames.size());
    // A function is shown exactly when the model has one.
    EXPECT_EQ(model.shownFunction().mode != FunctionMode::None, model.hasFunctions());
    for (const BasicClass* block : model.blocks()) {
        EXPECT_EQ(block->CountOfFunctions(), model.vertexFunctionNames.size());
        EXPECT_EQ(block->CountOfCellFunctions(), model.cellFunctionNames.size());
    }
}

} // namespace

std::unique_ptr<ModelClass> soundModel(DerivedModel result)
{
    if (result.status != errNone || !result.model)
        throw std::runtime_error("no model, status " + std::to_string(result.status));
    ModelClass& model = *result.model;
    // Brings the view up to date before the triangles and the plane are examined.
    model.updateView();
    EXPECT_EQ(model.parentModel(), nullptr);
    EXPECT_GE(countOf(model.intersectPlane.polygon), 3);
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
