#pragma once

#include "blocks/CellKind.h"

#include <cstdint>
#include <span>
#include <vector>

class Scanner;

/// The cell blocks of a legacy VTK file. A later block replaces an earlier one of its keyword.
///
/// The readers start after the keyword of the block's first line. They throw errUnexpectedEnd for
/// a short line or block, and errPrimitiveType for the OFFSETS layout of version 5.
class VtkCells {
public:
    // Vertices and lines of a POLYDATA are only counted.
    void readVertices(Scanner& in);
    void readLines(Scanner& in);
    void readPolygons(Scanner& in);
    void readStrips(Scanner& in);
    void readCells(Scanner& in);
    /// Throws errPrimitiveType for a cell that has too few points for its type.
    void readCellTypes(Scanner& in);

    /// As the file counts them: a strip is one cell, and so is a cell that is dropped.
    std::int64_t count() const;

    /// Hands over the point numbers. Throws errUnexpectedEnd when cells still lack their types.
    KindTable<int> takePointNumbers();
    /// Gives each kept cell its value from a row of `count` values in the file's order.
    template <typename T>
    KindTable<T> distribute(std::span<const T> row) const;

private:
    struct Block {
        std::vector<std::uint8_t> kinds; ///< One a cell of the file; 0 for a dropped cell.
        std::vector<int> points;         ///< Of the kept cells.
    };

    static Block readBlock(Scanner& in, int fewestPoints);
    static void applyTypes(Scanner& in, Block& block);
    template <typename Visit>
    void forEachCell(Visit visit) const;
    std::array<std::size_t, kCellKindCount> countByKind() const;

    int m_vertexCount = 0;
    int m_lineCount = 0;
    Block m_polygons;
    std::vector<int> m_stripLengths; ///< In triangles.
    std::vector<int> m_stripTriangles;
    Block m_cells; ///< Polygons of their point counts, until their types are read.
    bool m_awaitsTypes = false;
};
