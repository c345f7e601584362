/*
 * Checks how legacy VTK text becomes points, cells, grids and functions, and which broken files
 * are refused with which error. The check function puts the common header in front of each body
 * and hands the case to expectRows, so a body begins with the name of its dataset. Expected lines
 * list the points, then cells by type or the grid size, then cell functions before vertex
 * functions. Damage to the points or cells fails the load, while an attribute block that does not
 * fit is mostly just left out.
 */
#include "formats/ReaderTable.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    std::string body; ///< From the name of the dataset on.
    std::variant<errors, std::string> expected;
};

const std::string kHeader = "# vtk DataFile Version 3.0\nA title\nASCII\nDATASET ";
// Line breaks fall inside points: the 0 that ends the first line begins the point 0 1 0. The 99 is
// one number too many and must be ignored. Points run along x first, so the square is 0 1 3 2.
const std::string kEightPoints =
    "POINTS 8 float\n0 0 0 1 0 0 0 1\n0 1 1 0\n0 0 1\t1 0 1 0 1 1 +1 1 1e0 99\n";
const std::string kUnstructured = "UNSTRUCTURED_GRID\n" + kEightPoints;
const std::string kPolyData = "POLYDATA\n" + kEightPoints;
const std::string kEight = "0 0 0, 1 0 0, 0 1 0, 1 1 0, 0 0 1, 1 0 1, 0 1 1, 1 1 1";

const std::string kThreePoints = "POLYDATA\nPOINTS 3 float\n0 0 0 1 0 0 0 1 0\n";
const std::string kTriangle = kThreePoints + "POLYGONS 1 4\n3 0 1 2\n";
const std::string kTriangleMesh = "0 0 0, 1 0 0, 0 1 0 | 3: 0 1 2";
// Neither spacing nor origin is given, so the points must fall on 0, 1 and 2.
const std::string kRow = "STRUCTURED_POINTS\nDIMENSIONS 3 1 1\n";
const std::string kRowGrid = "0 0 0, 1 0 0, 2 0 0 | 3 x 1 x 1";

void check(const std::vector<Case>& cases, const DrawSettings& settings = {})
{
    for (const Case& c : cases)
        expectRows({{c.what, {{"a.vtk", kHeader + c.body}}, c.expected}}, settings);
}

TEST(VtkReader, ReadsTheHeader)
{
    const LoadResult named = loadFiles({{"a.vtk", kHeader + kTriangle}});
    EXPECT_EQ(named.model->name, "A title");
    for (const char* form : {"ascii", "BINARY"}) {
        // The dataset is the triangle that loads under kHeader, so the refusal must come from the
        // lines in front of it.
        const std::string file = std::string("v\nt\n") + form + "\nDATASET " + kTriangle;
        EXPECT_EQ(loadFiles({{"a.vtk", file}}).status, errFileType) << form;
    }
    // The header cut before each of its four lines.
    std::size_t end = 0;
    for (int line = 0; line < 4; ++line) {
        EXPECT_EQ(loadFiles({{"a.vtk", kHeader.substr(0, end)}}).status, errUnexpectedEnd) << line;
        // Moves to the start of the next line, so the passes load zero, one, two and three whole
        // lines. After the last pass find returns npos, and adding 1 wraps it to 0, which is no
        // longer used.
        end = kHeader.find('\n', end) + 1;
    }
}

TEST(VtkReader, ReadsCells)
{
    // Type 11 lists its corners row by row, so 0 1 2 3 4 5 6 7 becomes 0 1 3 2 4 5 7 6, while type
    // 12 keeps its order. Every second triangle of a strip swaps two corners to keep its winding:
    // 0 1 2 3 gives 0 1 2 and 2 1 3. A dropped cell still uses up its value. In the last case the
    // vertex, the line and the polygon of two points take 1, 2 and 4, and both triangles of the
    // strip get 6.
    check({
        {"points alone", kUnstructured, kEight},
        {"every type",
         kUnstructured + "CELLS 9 50\n8 0 1 2 3 4 5 6 7\n2 6 7\n3 0 1 2\n5 0 1 3 7 6\n4 0 1 3 2\n"
                         "4 0 1 2 4\n8 7 6 4 5 3 2 0 1\n6 0 1 2 4 5 6\n5 0 1 3 2 7\n"
                         "CELL_TYPES 9\n11 3 5 7\n9 10 12 13 14\n",
         kEight +
             " | 2: 6 7 | 3: 0 1 2 | 4: 0 1 3 2 | 5: 0 1 3 7 6 | 101: 0 1 2 4 | 103: 0 1 3 2 7 | "
             "104: 0 1 2 4 5 6 | 108: 0 1 3 2 4 5 7 6 7 6 4 5 3 2 0 1"},
        {"unknown types go with their points and values, and the count of types is not heeded",
         kUnstructured + "cells 4 14\n1 7\n3 0 1 2\n3 5 6 7\n3 1 2 3\ncell_types 2\n1 5 4 5 12\n"
                         "CELL_DATA 4\nSCALARS m int\nLOOKUP_TABLE default\n1 2 3 4\n",
         kEight + " | 3: 0 1 2 1 2 3 | m: 2 4"},
        {"strips alternate", kPolyData + "TRIANGLE_STRIPS 2 8\n5 0 1 2 3 4\n1 5\n",
         kEight + " | 3: 0 1 2 2 1 3 2 3 4"},
        {"cell values count vertices, lines, polygons and strips in that order",
         kPolyData + "TRIANGLE_STRIPS 1 5\n4 4 5 6 7\nPOLYGONS 3 13\n5 0 1 3 7 6\n2 0 1\n3 0 1 2\n"
                     "VERTICES 1 2\n1 0\nLINES 1 3\n2 0 1\n"
                     "CELL_DATA 6\nSCALARS c float 1\n1 2 3.5 4 5 6\n",
         kEight + " | 3: 0 1 2 4 5 6 6 5 7 | 5: 0 1 3 7 6 | c: 5 6 6 3.5"},
    });
}

TEST(VtkReader, ReadsGrids)
{
    const std::string time = "FIELD FieldData 1\nnum_points 1 1 int\n5\n";
    // The array name num_points contains a keyword but must not be taken for one. Where POINT_DATA
    // follows the dimensions directly, the line that ends the header is also the first of the
    // attributes and must not be lost.
    check({
        {"aspect ratio",
         "STRUCTURED_POINTS\nDIMENSIONS 2 1 2\n# note\nASPECT_RATIO 0.5 1 2\nORIGIN 1 0 0\n",
         "1 0 0, 1.5 0 0, 1 0 2, 1.5 0 2 | 2 x 1 x 2"},
        {"spacing after the dataset's own field",
         "STRUCTURED_POINTS\n" + time + "DIMENSIONS 2 1 2\nSPACING 0.5 1 2\nORIGIN 1 0 0\n",
         "1 0 0, 1.5 0 0, 1 0 2, 1.5 0 2 | 2 x 1 x 2"},
        {"the line that ends the header", kRow + "POINT_DATA 3\nSCALARS p float\n1 2 3\n",
         kRowGrid + " | p 0: 1 2 3"},
        {"listed points, and cells that are not used",
         "STRUCTURED_GRID\n" + time + "DIMENSIONS 2 2 2\n" + kEightPoints + "CELLS 1 2\n1 0\n",
         kEight + " | 2 x 2 x 2"},
        {"cell values only as fields, and a short one dropped",
         kRow + "CELL_DATA 2\nSCALARS s int\nLOOKUP_TABLE default\n1 2\n"
                "FIELD f 2\na 1 2 float\n0.5 4\nb 1 2 float\n1",
         kRowGrid + " | a: 0.5 4"},
    });
}

TEST(VtkReader, ReadsAttributes)
{
    const std::string points = kTriangle + "POINT_DATA 3\n";
    // The unreadable x counts as a value of 0 and the surplus 4 is ignored, hence 1 0 3.
    const std::string p = "SCALARS p float\nLOOKUP_TABLE default\n1 x 3 4\n";
    // Components are interleaved, so 1 2 3 4 5 6 in pairs gives 1 3 5 and 2 4 6. A field array
    // goes by its own length: one value fits the single triangle, so scalars becomes a cell
    // function even under POINT_DATA. With three cells and three points the length cannot decide,
    // and the section does.
    check({
        {"components, and a name of two words",
         points + "SCALARS my v float 2\nLOOKUP_TABLE t\n1 2 3\n4 5 6\n" + p,
         kTriangleMesh + " | my v 0: 1 3 5 | my v 1: 2 4 6 | p 0: 1 0 3"},
        {"a count that does not fit", kTriangle + "POINT_DATA 4\n" + p, kTriangleMesh},
        {"a short block", points + p + "SCALARS q float\nLOOKUP_TABLE t\n1.00000 2.00000",
         kTriangleMesh + " | p 0: 1 0 3"},
        {"more components than the file holds", points + "SCALARS q float 2000000000\n1 2 3\n",
         kTriangleMesh},
        {"names that hold keywords",
         points + "VECTORS cells_v float\n1 1 1 2 2 2 3 3 3\nSCALARS cells_id int\n1 2 3\n"
                  "FIELD f 3\nv 2 3 float\n1 2 3\n4 5 6\nmagnetic_field 1 3 float\n4 5 6\n"
                  "scalars 1 1 float\n7\n",
         kTriangleMesh + " | scalars: 7 | cells_id 0: 1 2 3 | magnetic_field: 4 5 6"},
        {"a cell array of several components",
         kTriangle +
             "CELL_DATA 1\nSCALARS rgb float 3\nLOOKUP_TABLE t\n1 2 3\nSCALARS c float\n5\n"
             "POINT_DATA 3\n" +
             p,
         kTriangleMesh + " | c: 5 | p 0: 1 0 3"},
        {"as many cells as points",
         kThreePoints + "POLYGONS 3 12\n3 0 1 2\n3 1 2 0\n3 2 0 1\nCELL_DATA 3\n"
                        "FIELD f\nc 1 3 int\n1 2 3\nPOINT_DATA 3\nFIELD f\nv 1 3 int\n4 5 6\n",
         kTriangleMesh + " 1 2 0 2 0 1 | c: 1 2 3 | v: 4 5 6"},
        {"cells that follow their values",
         kTriangle + "CELL_DATA 1\nSCALARS c int\n5\nTRIANGLE_STRIPS 1 4\n3 2 1 0\n",
         kTriangleMesh + " 2 1 0"},
    });
}

TEST(VtkReader, TakesMaterialsFromTheFirstCellArray)
{
    DrawSettings settings;
    settings.loadAsCellFunc = false;
    // With loadAsCellFunc off, the first cell array gives the references and the second is not
    // used. The quadrilateral comes first in the file and gets 2 from 2.9; the triangles get -1
    // from -1.9 and 0 for nan and for 1e30, which no int can hold.
    check({{"cut towards zero",
            kPolyData + "POLYGONS 4 17\n4 0 1 3 2\n3 0 1 2\n3 1 2 3\n3 2 3 4\nCELL_DATA 4\n"
                        "SCALARS m float\n2.9 -1.9 nan 1e30\nSCALARS n int\n5 6 7 8\n",
            kEight + " | 3: 0 1 2 1 2 3 2 3 4 @ -1 0 0 | 4: 0 1 3 2 @ 2"}},
          settings);
}

TEST(VtkReader, RefusesBrokenFiles)
{
    // Here the two numbers count offsets and point indices, and the cells are not listed line by
    // line. Both datasets must refuse this layout.
    const std::string offsets =
        " 2 3\nOFFSETS vtktypeint64\n0 3\nCONNECTIVITY vtktypeint64\n0 1 2\n";
    // The padded zeros of the short points make the text longer than the six numbers wanted, so
    // comparing the count with the bytes left is not enough to notice the end. Likewise -2 times
    // -2 is a positive 4, so the sign of each dimension matters and not just the product. A short
    // cell line must not borrow its missing index from the next line.
    check({
        {"unknown dataset", "RECTILINEAR_GRID\n", errFileType},
        {"no points", "POLYDATA\n", errUnexpectedEnd},
        {"no point", "POLYDATA\nPOINTS 0 float\n", errNoPoints},
        {"no point count", "POLYDATA\nPOINTS\n", errUnexpectedEnd},
        {"short points", "POLYDATA\nPOINTS 2 float\n0.000 0.000 0.000 1.000\n", errUnexpectedEnd},
        {"huge point count", "POLYDATA\nPOINTS 2000000000 float\n0 0 0\n", errUnexpectedEnd},
        {"points that do not fill the grid", "STRUCTURED_GRID\nDIMENSIONS 3 3 1\n" + kEightPoints,
         errNoPoints},
        {"negative dimensions", "STRUCTURED_POINTS\nDIMENSIONS -2 -2 1\n", errNoPoints},
        {"short dimensions", "STRUCTURED_POINTS\nDIMENSIONS 2 2\n", errUnexpectedEnd},
        {"no lattice at all", "STRUCTURED_POINTS\n", errUnexpectedEnd},
        {"huge lattice", "STRUCTURED_POINTS\nDIMENSIONS 99999 99999 99999\n", errNoMemory},
        {"polygons in a grid", kRow + "POLYGONS 1 4\n3 0 1 2\n", errPrimitiveType},
        {"short cell line", kPolyData + "POLYGONS 2 8\n3 0 1\n3 0 1 2\n", errUnexpectedEnd},
        {"huge cell count", kUnstructured + "CELLS 2000000000 2100000000\n3 0 1 2\n",
         errUnexpectedEnd},
        {"huge strip", kPolyData + "TRIANGLE_STRIPS 1 2000000000\n1999999999 0 1 2\n",
         errUnexpectedEnd},
        {"no types", kUnstructured + "CELLS 1 4\n3 0 1 2\n", errUnexpectedEnd},
        {"short types", kUnstructured + "CELLS 2 8\n3 0 1 2\n3 1 2 3\nCELL_TYPES 2\n5\n",
         errUnexpectedEnd},
        {"too few points for the type", kUnstructured + "CELLS 1 4\n3 0 1 2\nCELL_TYPES 1\n12\n",
         errPrimitiveType},
        {"point outside the block", kPolyData + "POLYGONS 1 4\n3 0 1 8\n", errPointIndex},
        {"cells with offsets", kUnstructured + "CELLS" + offsets, errPrimitiveType},
        {"lines with offsets", kPolyData + "LINES" + offsets, errPrimitiveType},
        {"short array line", kTriangle + "FIELD f 1\na 1\n1 2 3\n", errUnexpectedEnd},
    });
}

} // namespace
