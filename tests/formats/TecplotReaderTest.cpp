/*
 * Loads Tecplot files written out as strings and compares the model, in the text form that
 * describe gives, or the error with what is expected. Shared header and data strings are joined
 * into files, so one zone can be tried behind different variables and neighbours. The rows go
 * through expectRows, and the tests of names and zone numbers look at the loaded model directly.
 * The last test adds a second file that supplies the functions.
 */
#include "formats/ReaderTable.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    std::string file;
    std::variant<errors, std::string> expected;
};

const std::string kXyz = "VARIABLES = \"X\", \"Y\" \"Z\"\n";
const std::string kXyzp = "VARIABLES = \"X\", \"Y\", \"Z\", \"P\"\n";
const std::string kNodes = "0 0 0 1\n1 0 0 2\n0 1 0 3\n0 0 1 4\n";
// The expected text lists the points, then the cells with their corners counted from 0, a number
// per cell after "@", and the functions. For a grid the size stands in place of the cells.
const std::string kMesh = "0 0 0, 1 0 0, 0 1 0, 0 0 1 | ";
const std::string kMeshValues = " @ 0 | P: 1 2 3 4";
const std::string kRow = "ZONE I=2 J=1 K=1 F=POINT\n0 0 0 1\n1 2 3 4\n";
const std::string kRowGrid = "0 0 0, 1 2 3 | 2 x 1 x 1 | P: 1 4";
// Block-packed, variable by variable: x is 0 1, y is 0 2, z is 0 3. Two points in a row bound one
// cell, so the cell-centred P has the single value 9.
const std::string kCellRow = "ZONE I=2 J=1 K=1 VARLOCATION=([4]=CELLCENTERED)\n0 1 0 2 0 3 9\n";
// Segments make no block. A file with nothing else gives errNoPoints, and a grid between two such
// zones is loaded alone.
const std::string kSegments =
    "ZONE N=4 E=1 DATAPACKING=POINT ZONETYPE=FELINESEG\n" + kNodes + "1 2\n";

// The counts of 4 points and 1 element are fixed, so lines should hold one element unless a
// mismatch is wanted. A type that starts with a line break splits the zone header in two.
std::string elements(const std::string& type, const std::string& lines)
{
    return "ZONE N=4, E=1, F=FEPOINT, " + type + "\n" + kNodes + lines;
}

void check(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        expectRows({{c.what, {{"a.dat", c.file}}, c.expected}});
}

TEST(TecplotReader, NamesTheModelAfterTheTitle)
{
    // Words such as "zone variables" inside a title must not start a record, and a quoted title
    // may be followed by VARIABLES on the same line.
    const std::pair<std::string, QString> titles[] = {
        {"", ""},
        {"TITLE = \"zone variables, a=1\"\nFILETYPE = FULL\n", "zone variables, a=1"},
        {"title = my variables\n", "my variables"},
        {"TITLE=\"wing\" ", "wing"},
        {"TITLE =\n\"wing\"\n", "wing"},
        {"TITLE\n= wing\n", "wing"},
    };
    for (const auto& [lines, name] : titles) {
        const LoadResult result = loadFiles({{"a.tec", lines + kXyzp + kRow}});
        EXPECT_EQ(describe(*result.model), kRowGrid) << lines;
        EXPECT_EQ(result.model->name, name);
    }
}

TEST(TecplotReader, ReadsOrderedZones)
{
    // A zone without K has two coordinates, so with X, Y, Z the third variable becomes the
    // function Z. If another zone has three coordinates, that count holds for the whole file. In
    // the cell-centred row, 3 points bound 2 cells: A, B and D take two values and C takes three,
    // 15 numbers with X and Y. The second zone does not repeat VARLOCATION and keeps the locations
    // of the first. The range up to 2000000000 reaches far past the last variable and has to be
    // harmless.
    check({
        {"a header of many lines",
         "VARIABLES = \"X\"\n\"Y\" , \"Z\"\n\"ozone\"\nmach no\nZONE T=\"a\"\n STRANDID=0\n"
         " I=2, J=1, K=1, ZONETYPE=Ordered\n DATAPACKING=POINT\n AUXDATA REF=\"1\"\n"
         "-1.5E-03 0 0 1 5 99\n# note\n1\t2 3 4 6\n",
         "-0.0015 0 0, 1 2 3 | 2 x 1 x 1 | ozone: 1 4 | mach no: 5 6"},
        {"unquoted names", "VARIABLES = X, Y,Z\tP\n" + kRow, kRowGrid},
        {"unquoted names, then quoted ones", "Variables=X Y\n\"Z\" \"P\"\n" + kRow, kRowGrid},
        {"commas, and two coordinates", kXyz + "ZONE I=1,J=2,F=POINT\n0,0,5\n1, 2, 6\n",
         "0 0 0, 1 2 0 | 1 x 2 x 1 | Z: 5 6"},
        {"keys inside the zone title",
         kXyzp + "ZONE T=\"title point I=9\" I=2 J=1 K=1 F=BLOCK\n"
                 "0 1 0\n2 0 3 1\n4\n",
         kRowGrid},
        {"a double quote inside the zone title",
         kXyzp + "ZONE T=\"3\\\" pipe\", I=2, J=1, K=1\n0 1 0 2 0 3 1 4\n", kRowGrid},
        {"auxiliary data named like keys",
         kXyz + "ZONE I=1 J=2 F=POINT\nAUXDATA K=\"1.4\", auxdata Body.F = \"9\"\n0 0 5\n1 2 6\n",
         "0 0 0, 1 2 0 | 1 x 2 x 1 | Z: 5 6"},
        {"not a number in front", kXyzp + "ZONE I=2 J=1 K=1 F=POINT\nnan 0 0 1\n1 2 3 4\n",
         "nan 0 0, 1 2 3 | 2 x 1 x 1 | P: 1 4"},
        {"cell-centred variables stay so",
         "VARIABLES=\"X\" \"Y\" \"A\" \"B\" \"C\" \"D\"\n"
         "ZONE I=3 J=1\nVARLOCATION=([3-4]=CELLCENTERED, [5]=NODAL, "
         "[6,7-2000000000]=CellCentered)\n"
         "0 1 2 0 0 0 1 2 3 4 5 6 7 8 9\nZONE I=1 J=1\n7 7 1 2 3 4\n",
         "0 0 0, 1 0 0, 2 0 0 | 3 x 1 x 1 | A: 1 2 | B: 3 4 | D: 8 9 | C: 5 6 7 / "
         "7 7 0 | 1 x 1 x 1 | A: 1 | B: 2 | D: 4 | C: 3"},
        {"the largest coordinate count holds", kXyzp + "ZONE I=2\n0 1 0 2 0 3 1 4\n" + kRow,
         kRowGrid + " / " + kRowGrid},
        {"other records", kXyzp + kRow + "TEXT X=1, T=\"t\", F=HELV\n" + kRow + "TEXT T=\"end\"\n",
         kRowGrid + " / " + kRowGrid},
    });
}

TEST(TecplotReader, ReadsElementZones)
{
    const std::string quad = kMesh + "4: 0 1 2 3" + kMeshValues;
    // Corners count from 1 in the file and from 0 in the model, so "1 2 3" becomes 0 1 2. A number
    // beyond the corners, like the 9 in "2 3 4 9", is ignored. A polygon drops its repeated last
    // corner and becomes a quad, while a brick keeps repeated corners. Meshes come before grids in
    // the model, even if the grid stands between them in the file.
    check({
        {"as we write it",
         kXyzp + "ZONE T=\"wall\"NODES=4 ELEMENTS=2 DATAPACKING=POINT, ZONETYPE=FETRIANGLE\n" +
             kNodes + "1 2 3 \n2 3 4 9\n",
         kMesh + "3: 0 1 2 1 2 3 @ 0 0 | P: 1 2 3 4"},
        {"keys in mixed case",
         kXyzp + "ZONE\nNodes=4, Elements=1, ZONETYPE=FEQuadrilateral\nDATAPACKING=POINT\n" +
             kNodes + "1,2,3,4\n",
         quad},
        {"polygons", kXyzp + elements("ZONETYPE=FEPOLYGON, FACES=1", "1 2 3 4 4\n"), quad},
        {"old type words, mixed with a grid of two dimensions",
         kXyzp + elements("ET=TETRAHEDRON", "1 2 3 4\n") + "ZONE I=2 J=1\n0 1 0 2 0 3 1 4\n" +
             elements("ET=BRICK", "1 2 3 3 4 4 4 4\n"),
         kMesh + "101: 0 1 2 3" + kMeshValues + " / " + kMesh + "108: 0 1 2 2 3 3 3 3" +
             kMeshValues + " / " + kRowGrid},
        {"two variables",
         "VARIABLES=\"X\" \"Y\"\nZONE N=3 E=1 F=FEPOINT ET=TRIANGLE\n0 0\n1 0\n1 2\n1 2 3\n",
         "0 0 0, 1 0 0, 1 2 0 | 3: 0 1 2 @ 0"},
        {"segments first and last", kXyzp + kSegments + kRow + kSegments, kRowGrid},
    });
}

// Zone numbers count the zones that become blocks, so the segments in front do not shift them: the
// grid is 0 and the mesh 1. The T of the auxiliary data must not replace the zone title.
TEST(TecplotReader, NamesAndNumbersTheZonesThatMakeBlocks)
{
    const std::string grid =
        "ZONE T = \"far, away\"\nZONETYPE=ORDERED I=1 AUXDATA T=\"300\"\n1 2 3 4\n";
    const std::string mesh = elements("ET=TRIANGLE T=\"wall\"", "1 2 3\n");
    const auto [status, model] = loadFiles({{"a.dat", kXyzp + kSegments + grid + mesh}});
    ASSERT_EQ(status, errNone);
    EXPECT_EQ(model->grids.at(0)->name, "far, away");
    EXPECT_EQ(model->grids.at(0)->zoneNumber, 0);
    EXPECT_EQ(model->meshes.at(0)->name, "wall");
    EXPECT_EQ(model->meshes.at(0)->zoneNumber, 1);
}

TEST(TecplotReader, RefusesBrokenFiles)
{
    // POINT packing needs the values of a point on one line: three values are too few for four
    // variables, even if the next line has five. The huge counts must end in errUnexpectedEnd, so
    // they have to be checked against the data that is there. Corner -2147483648 must be refused
    // before 1 is subtracted, which would overflow an int. Elements are read in POINT packing;
    // block packing gives errPrimitiveType, as do zones that disagree on which variables are
    // cell-centred.
    check({
        {"empty", "", errNoPoints},
        {"no block", kXyzp + kSegments, errNoPoints},
        {"no zone after the variables", kXyzp + "1 2 3 4\n", errNoPoints},
        {"I at the start of a line", kXyzp + "ZONE\nI=1\n1 2 3 4\n" + kRow, errUnknown},
        {"counts before the line of the type", kXyzp + elements("\nET=TRIANGLE", "1 2 3\n"),
         errUnknown},
        {"more data than points", kXyzp + kRow + kNodes, errUnknown},
        {"no points", kXyzp + "ZONE I=0\n" + kRow, errNoPoints},
        {"more coordinates than variables", "VARIABLES = \"X\" \"Y\"\n" + kRow, errFileType},
        {"short line", kXyzp + "ZONE I=2 F=POINT\n0.0 0.0 0.0\n1 2 3 4 5\n", errUnexpectedEnd},
        {"short block", kXyzp + "ZONE I=2\n0 1 0 2 0 3 1.000\n", errUnexpectedEnd},
        {"huge grid", kXyzp + "ZONE I=-2147483648 J=99999 K=99999\n0 0 0 0\n", errUnexpectedEnd},
        {"huge element count", kXyzp + "ZONE N=4 E=2000000000 F=FEPOINT ET=BRICK\n" + kNodes,
         errUnexpectedEnd},
        {"no element count", kXyzp + "ZONE N=4 F=FEPOINT ET=BRICK\n" + kNodes, errUnknown},
        {"zone header cut short", kXyzp + "ZONE T=\"a\"\n", errUnexpectedEnd},
        {"element header cut short", kXyzp + "ZONE N=4 F=FEPOINT ET=BRICK\n", errUnexpectedEnd},
        {"polygons without faces", kXyzp + elements("ZONETYPE=FEPOLYGON", "1 2 3 4\n"), errUnknown},
        {"another type", kXyzp + kRow + elements("ET=LINESEG", "1 2\n"), errUnknown},
        {"short element", kXyzp + elements("ET=TRIANGLE", "1    2\n"), errUnexpectedEnd},
        {"point outside the zone", kXyzp + elements("ET=TRIANGLE", "1 2 -2147483648\n"),
         errPointIndex},
        {"block-packed elements", kXyzp + "ZONE N=4 E=1 ET=TRIANGLE\n" + kNodes + "1 2 3\n",
         errPrimitiveType},
        {"block-packed elements counted before the line of the type",
         kXyzp + "ZONE NODES = 4, ELEMENTS = 1,\nDATAPACKING = BLOCK, ZONETYPE = FETETRAHEDRON\n" +
             "0 1 0 0\n0 0 1 0\n0 0 0 1\n1 2 3 4\n1 2 3 4\n",
         errPrimitiveType},
        {"zones that differ in what is cell-centred", kXyzp + kRow + kCellRow, errPrimitiveType},
        {"a cell-centred coordinate", kXyz + "ZONE I=1 VARLOCATION=([1]=CELLCENTERED)\n1 2 3\n",
         errPrimitiveType},
    });
}

// The solution must match the file zone by zone, in number and in size, or the load fails with
// errNoPoints. It is left unused when the file has functions of its own or is POINT-packed. In
// cellValues P has two point values and T one cell value, so "1 2 3" gives P: 1 2 and T: 3.
TEST(TecplotReader, TakesFunctionsFromTheSolutionFile)
{
    const std::string zone = "ZONE I=2 J=1 K=1\n0 1 0 2 0 3\n";
    const std::string bare = "0 0 0, 1 2 3 | 2 x 1 x 1";
    const std::string names = "TITLE=\"t\"\nVARIABLES=\n\"P\", \"T\"\n";
    const std::string values = "ZONE I=2, J=1\n1 2 3\n4\n";
    const std::string cellValues = "ZONE\nI=2\nVARLOCATION=([2]=CELLCENTERED)\n1 2 3\n";
    const struct {
        const char* what;
        std::string file;
        std::string solution;
        std::variant<errors, std::string> expected;
    } cases[] = {
        {"point values", kXyz + zone, names + values, bare + " | P: 1 2 | T: 3 4"},
        {"cell values of two zones", kXyz + zone + zone, names + cellValues + "ZONE I=2\n4 5 6\n",
         bare + " | T: 3 | P: 1 2 / " + bare + " | T: 6 | P: 4 5"},
        {"a file with functions", kXyzp + kCellRow, names + values, bare + " | P: 9"},
        {"a POINT-packed file", kXyz + kRow, names + values, bare},
        {"no variables", kXyz + zone, values, errUnknown},
        {"another size", kXyz + zone, names + "ZONE I=2 J=2\n1 2 3 4 5 6 7 8\n", errNoPoints},
        {"fewer zones", kXyz + zone + zone, names + values, errNoPoints},
        {"more zones", kXyz + zone, names + values + values, errNoPoints},
        {"a mesh", kXyz + elements("ET=TRIANGLE", "1 2 3\n") + zone, names + values, errNoPoints},
        {"zones that differ", kXyz + zone + zone, names + values + cellValues, errPrimitiveType},
        {"short", kXyz + zone, names + "ZONE I=2\n1 2 3\n", errUnexpectedEnd},
    };
    // The solution's name is the file's name up to the last dot with "_data" added, and its suffix
    // may differ in case: a.b.tec goes with a.b_data.TEC.
    for (const auto& c : cases)
        expectRows({{c.what, {{"a.b.tec", c.file}, {"a.b_data.TEC", c.solution}}, c.expected}});
    expectRows({{"no solution file", {{"a.dat", kXyz + zone}}, bare}});
}

} // namespace
