#pragma once

/// The codes of a CELL_TYPES block that stand for a kind of cell of ours.
enum VtkCellType {
    vtkLine = 3,
    vtkTriangle = 5,
    vtkPolygon = 7,
    vtkQuad = 9,
    vtkTetrahedron = 10,
    vtkVoxel = 11,
    vtkHexahedron = 12,
    vtkWedge = 13,
    vtkPyramid = 14,
};
