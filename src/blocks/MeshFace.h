#pragma once

#include "blocks/CellKind.h"

#include <cstdint>

/// A polygon of a mesh, or one face of one of its volume cells. It names the face instead of
/// copying its points, so a million of them take 8 MB.
struct MeshFace {
    int cellIndex;
    std::uint8_t kindCode;
    std::uint8_t pointCount;
    std::uint8_t side; ///< The position in `cellFaces`; 0 for a polygon.

    static MeshFace of(CellKind kind, int index, int pointCount, int side)
    {
        return {index, static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(pointCount),
                static_cast<std::uint8_t>(side)};
    }

    CellKind kind() const { return static_cast<CellKind>(kindCode); }
    int triangleCount() const { return pointCount - 2; }
};
