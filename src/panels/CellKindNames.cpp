/*
 * Lists the cell kinds a panel offers and gives each a text, translated for the volume cells and a
 * plain number for polygons.
 */
#include "panels/CellKindNames.h"

#include <QCoreApplication>

std::vector<CellKind> listableKinds()
{
    std::vector<CellKind> kinds;
    for (int points = cellTriangle; points <= cellLargestPolygon; ++points)
        kinds.push_back(polygonKind(points));
    kinds.insert(kinds.end(), {cellPyramid, cellPrism, cellTetrahedron, cellHexahedron});
    return kinds;
}

QString kindName(CellKind kind)
{
    switch (kind) {
    case cellPyramid:
        return QCoreApplication::translate("PrimitivesControl", "Piramid");
    case cellPrism:
        return QCoreApplication::translate("PrimitivesControl", "Triangle prism");
    case cellTetrahedron:
        return QCoreApplication::translate("PrimitivesControl", "Tetrahedron");
    case cellHexahedron:
        return QCoreApplication::translate("PrimitivesControl", "Hexahedron");
    // The value of a polygon's kind is its number of points, so a triangle gives "3".
    default:
        return QString::number(kind);
    }
}
