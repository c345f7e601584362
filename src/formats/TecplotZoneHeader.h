#pragma once

#include "blocks/CellKind.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class Scanner;

enum class TecplotZoneType { Ordered, FiniteElement, PassedOver };

struct TecplotZoneHeader {
    QString title;
    TecplotZoneType type = TecplotZoneType::Ordered;
    bool isBlockPacked = true;

    /// I, J and K as stated. One that follows a missing one is missing too.
    std::array<std::optional<int>, 3> dimensions;

    CellKind elementKind = cellTriangle;
    std::optional<int> nodeCount;
    std::optional<int> elementCount;
};

/// Reads the zone headers of one file, in which a VARLOCATION holds until the next one.
class TecplotZoneHeaders {
public:
    /// The zones of a solution file are all ordered.
    enum class File { Data, Solution };

    TecplotZoneHeaders(Scanner& in, int variableCount, File file)
        : m_in(in), m_isSolution(file == File::Solution), m_cellCentred(variableCount)
    {
    }

    /// The next header, with the first line of its data left unread; nothing after the last zone.
    /// Throws errUnknown for a header that lacks a key that it needs, and for lines that lead to
    /// no header; errPrimitiveType for BLOCK-packed elements.
    std::optional<TecplotZoneHeader> next();
    /// Passes over the data of a zone that is not read.
    void skipData();

    /// One flag a variable.
    const std::vector<bool>& cellCentred() const { return m_cellCentred; }

private:
    Scanner& m_in;
    bool m_isSolution;
    std::vector<bool> m_cellCentred;
};
