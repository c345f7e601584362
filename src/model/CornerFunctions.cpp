/*
 * Turns six values a triangle into two values at each of its corners, which takes a point for
 * every corner, because triangles that share a vertex may disagree there. The conversion runs only
 * after checkCornerFunctions has passed the model: the helpers index the triangle table and the
 * first six cell functions without testing for them.
 */
#include "model/CornerFunctions.h"

#include "model/PointRenumbering.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kValuesPerCorner = 2;
constexpr int kCornerFunctionCount = 3 * kValuesPerCorner;

bool holdsOnlyTriangles(const std::unique_ptr<MeshClass>& mesh)
{
    return std::ranges::all_of(mesh->kinds(), [](CellKind kind) { return kind == cellTriangle; });
}

/// One of the values of every corner, in the order of the corners.
std::vector<_DREAL> cornerValues(const MeshClass& mesh, int value)
{
    std::vector<_DREAL> values(mesh.cells[cellTriangle].size());
    // Corner 7 is corner 1 of triangle 2, so its value 0 is entry 2 of cell function 2 * 1 + 0 =
    // 2, and its value 1 is entry 2 of function 3.
    for (std::size_t corner = 0; corner < values.size(); ++corner)
        values[corner] =
            mesh.cellFunctions[kValuesPerCorner * (corner % 3) + value][cellTriangle][corner / 3];
    return values;
}

std::unique_ptr<MeshClass> withCornerFunctions(const MeshClass& source)
{
    auto mesh = source.clone();
    std::vector<int>& corners = mesh->cells[cellTriangle];
    // The old corner numbers say which points to take, so this has to come before they are
    // overwritten. Afterwards point n belongs to corner n alone.
    replacePoints(*mesh, corners);
    std::iota(corners.begin(), corners.end(), 0);
    for (int value = 0; value < kValuesPerCorner; ++value)
        mesh->addVertexFunction(cornerValues(source, value));
    auto& functions = mesh->cellFunctions;
    // The names lose the same six at the front, which keeps the remaining names and values
    // aligned.
    functions.erase(functions.begin(), functions.begin() + kCornerFunctionCount);
    return mesh;
}

} // namespace

CornerRefusal checkCornerFunctions(const ModelClass& model)
{
    // A model without blocks passes this test, as no mesh contradicts it, and is judged by its
    // function names alone.
    if (!model.grids.empty() || !std::ranges::all_of(model.meshes, holdsOnlyTriangles))
        return CornerRefusal::NotTriangles;
    return model.cellFunctionNames.size() < kCornerFunctionCount ? CornerRefusal::TooFewFunctions
                                                                 : CornerRefusal::None;
}

DerivedModel convert6CellFuncsTo2VertFuncs(const ModelClass& source)
{
    if (checkCornerFunctions(source) != CornerRefusal::None)
        return {nullptr, errPrimitiveType};
    return deriveModel("convert6CellFuncsTo2VertFuncs", [&](ModelClass& result) {
        startCopy(source, result);
        for (const auto& mesh : source.meshes)
            result.meshes.push_back(withCornerFunctions(*mesh));
        result.vertexFunctionNames << "CellFunc0"
                                   << "CellFunc1";
        result.cellFunctionNames = source.cellFunctionNames.mid(kCornerFunctionCount);
        result.functionMode = FunctionMode::Vertex;
        result.setCurrentFunction(0);
        finishDerivedModel(result);
    });
}
