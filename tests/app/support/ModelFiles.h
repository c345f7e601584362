#pragma once

// The contents of small model files.

#include <string>

/// The cube from 0 to 1, as six quadrilaterals.
constexpr const char* kCubeOff = R"(OFF
8 6 0
0 0 0
1 0 0
1 1 0
0 1 0
0 0 1
1 0 1
1 1 1
0 1 1
4 0 3 2 1
4 4 5 6 7
4 0 1 5 4
4 1 2 6 5
4 2 3 7 6
4 3 0 4 7
)";

/// A triangle with the corners (0, 0), (4, 0) and (0, 4).
constexpr const char* kTriangleOff = "OFF\n3 1 0\n0 0 0\n4 0 0\n0 4 0\n3 0 1 2\n";

/// Two unit hexahedra along x, of the materials 1 and 2.
constexpr const char* kTwoMaterialsMesh = R"(MeshVersionFormatted 1
Dimension 3
Vertices
12
0 0 0 0
1 0 0 0
2 0 0 0
0 1 0 0
1 1 0 0
2 1 0 0
0 0 1 0
1 0 1 0
2 0 1 0
0 1 1 0
1 1 1 0
2 1 1 0
Hexahedra
2
1 2 5 4 7 8 11 10 1
2 3 6 5 8 9 12 11 2
End
)";

/// A grid of 3 x 3 x 2 points, a unit apart, with the function "F" equal to x.
constexpr const char* kGridDat = R"(VARIABLES = "X", "Y", "Z", "F"
ZONE I=3, J=3, K=2, F=POINT
0 0 0 0
1 0 0 1
2 0 0 2
0 1 0 0
1 1 0 1
2 1 0 2
0 2 0 0
1 2 0 1
2 2 0 2
0 0 1 0
1 0 1 1
2 0 1 2
0 1 1 0
1 1 1 1
2 1 1 2
0 2 1 0
1 2 1 1
2 2 1 2
)";

/// A flat square of `cells` x `cells` unit squares, two triangles each, as an OFF file.
inline std::string squareLatticeOff(int cells)
{
    const int side = cells + 1;
    std::string file =
        "OFF\n" + std::to_string(side * side) + " " + std::to_string(2 * cells * cells) + " 0\n";
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            file += std::to_string(column) + " " + std::to_string(row) + " 0\n";
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column) {
            const std::string corner = std::to_string(row * side + column);
            const std::string right = std::to_string(row * side + column + 1);
            const std::string above = std::to_string((row + 1) * side + column);
            const std::string beyond = std::to_string((row + 1) * side + column + 1);
            file += "3 " + corner + " " + right + " " + beyond + "\n3 " + corner + " " + beyond +
                    " " + above + "\n";
        }
    return file;
}
