#pragma once

#include <array>
#include <span>
#include <vector>

/// The kind of a mesh cell. A code from 3 to 100 is a polygon of that many points.
enum CellKind : int {
    cellSegment = 2,
    cellTriangle = 3,
    cellQuad = 4,
    cellLargestPolygon = 100,
    cellTetrahedron = 101,
    cellPyramid = 103,
    cellPrism = 104,
    cellHexahedron = 108,
};

constexpr int kCellKindCount = 110;

/// One array for each kind, indexed by its code.
template <typename T>
using KindTable = std::array<std::vector<T>, kCellKindCount>;

constexpr bool isPolygon(CellKind kind)
{
    return kind >= cellTriangle && kind <= cellLargestPolygon;
}

/// The segment or polygon of 2 to 100 points.
constexpr CellKind polygonKind(int pointCount)
{
    return static_cast<CellKind>(pointCount);
}

constexpr int cellVertexCount(CellKind kind)
{
    switch (kind) {
    case cellTetrahedron:
        return 4;
    case cellPyramid:
        return 5;
    case cellPrism:
        return 6;
    case cellHexahedron:
        return 8;
    default:
        return kind;
    }
}

/// A face of a volume cell, as positions within the cell's point list.
struct CellFace {
    int size;
    std::array<int, 4> corners;
};

/// The faces of a volume cell, triangles first. Empty for any other kind.
std::span<const CellFace> cellFaces(CellKind kind);

/// Names one cell of a mesh.
struct CellRef {
    CellKind kind;
    int index;

    bool operator==(const CellRef&) const = default;
};
