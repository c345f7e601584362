#pragma once

#include "blocks/GridCells.h"
#include "formats/OutputBuffer.h"
#include "model/ModelClass.h"

#include <cstdint>
#include <span>

// A file lists the points of the meshes, then those of the grids, and numbers them right through.
// A block's offset is the number of points before its own.

/// The sum of `count(block)` over a list of pointers to blocks.
std::int64_t sumOver(const auto& blocks, auto count)
{
    std::int64_t sum = 0;
    for (const auto& block : blocks)
        sum += count(*block);
    return sum;
}

std::int64_t totalPoints(const auto& blocks)
{
    return sumOver(blocks, [](const BasicClass& block) { return block.CountOfVertices(); });
}

/// Calls `visit(point)` for every point of the model.
void forEachPoint(const ModelClass& model, auto visit)
{
    for (const BasicClass* block : model.blocks())
        for (const _DREAL3& point : block->points)
            visit(point);
}

/// Calls `visit(mesh, kind, offset)` for every kind of cell that a mesh has.
void forEachMeshKind(const ModelClass& model, auto visit)
{
    std::int64_t offset = 0;
    for (const auto& mesh : model.meshes) {
        for (const CellKind kind : mesh->kinds())
            visit(*mesh, kind, offset);
        offset += mesh->CountOfVertices();
    }
}

/// Calls `visit(grid, offset)` for every grid.
void forEachGrid(const ModelClass& model, auto visit)
{
    std::int64_t offset = totalPoints(model.meshes);
    for (const auto& grid : model.grids) {
        visit(*grid, offset);
        offset += grid->CountOfVertices();
    }
}

/// Point numbers with blanks between them; point 0 of their block has the number `first`.
struct PointNumbers {
    std::span<const int> corners;
    std::int64_t first;
};

inline OutputBuffer& operator<<(OutputBuffer& out, const PointNumbers& numbers)
{
    out << numbers.first + numbers.corners.front();
    for (const int corner : numbers.corners.subspan(1))
        out << ' ' << numbers.first + corner;
    return out;
}

inline OutputBuffer& operator<<(OutputBuffer& out, const _DREAL3& point)
{
    return out << point.x << ' ' << point.y << ' ' << point.z;
}

inline void writeScientificPoint(OutputBuffer& out, const _DREAL3& point)
{
    out << formatReal(point.x) << ' ' << formatReal(point.y) << ' ' << formatReal(point.z);
}
