/*
 * Feeds small vertex, cell, mesh and solution texts to the loader and compares each result with
 * one line of text or with an error code. The tables go through expectRows; the last test calls
 * loadFiles itself because it looks at the function flags. An expected line holds the points, then
 * the cells by type with references after @, then the functions by name. It counts points from 0,
 * while the files count from 1.
 */
#include "formats/ReaderTable.h"

#include <gmock/gmock.h>

namespace {

// The leading numbers run down from 8, yet vertex 1 of a cell must mean the first line: a vertex
// goes by its place in the file.
const std::string kCubeLines = "8 0 0 0\n7 1 0 0\n6 1 1 0\n5 0 1 0\n\n"
                               "4 0 0 1\n3 1 0 1\n2 1 1 1\n1\t0\t1\t1\n";
const std::string kCube = "0 0 0, 1 0 0, 1 1 0, 0 1 0, 0 0 1, 1 0 1, 1 1 1, 0 1 1 | 108:";
const std::string kUpright = " 0 1 2 3 4 5 6 7";
const std::string kPlainCell = "1 1 2 3 4 5 6 7 8  7\t1\t1\n";
const std::string kTurnedCell = "1\t1\t2\t3\t4\t7\t8\t5\t6\n";

std::vector<FileContent> starCd(const std::string& vertices, const std::string& cells)
{
    return {{"a.vrt", vertices}, {"a.cel", cells}};
}

// The commented count must be skipped. All references are 4, and equal references leave no
// Material in the expected text.
const std::string kMeshVertices =
    "MeshVersionFormatted 1\n# Vertices 9\nDimension\n3\n vertices\n3\n0 0 0 4\n1 0 0 4\n0 1 0 4\n";
const std::string kPoints = "0 0 0, 1 0 0, 0 1 0";
const std::string kCells = kPoints + " | 2: 0 1 @ 6 | 3: 0 1 2 @ 5";

std::vector<FileContent> sections(const std::string& text)
{
    return {{"a.mesh", kMeshVertices + text}};
}

std::vector<FileContent> solution(const std::string& text)
{
    return {{"a.mesh", kMeshVertices + "Triangles\n1\n1 2 3 5\nEdges\n1\n1 2 6\nEnd\n"},
            {"a.BB", text}};
}

} // namespace

TEST(StarCdReader, TurnsTheTopFacesOfTheWholeFileUnlessThatTwistsIt)
{
    // The turn is decided once for all cells. With two plain cells against one turned, the middle
    // cell keeps 6 7 4 5. A bottom of one repeated point favours neither side, and then the top is
    // turned.
    expectRows({
        {"plain", starCd(kCubeLines, kPlainCell), kCube + kUpright},
        {"turned", starCd(kCubeLines, kTurnedCell), kCube + kUpright},
        {"mostly plain", starCd(kCubeLines, kPlainCell + kTurnedCell + kPlainCell),
         kCube + kUpright + " 0 1 2 3 6 7 4 5" + kUpright},
        {"undecided", starCd(kCubeLines, "1 1 1 1 1 5 6 7 8"), kCube + " 0 0 0 0 6 7 4 5"},
    });
}

TEST(StarCdReader, ReadsGoodFilesAndRefusesBrokenOnes)
{
    // A vertex line of fewer than four tokens is split after a two-digit exponent, so
    // 5.0E+006.0E+00 gives 5 and 6. The tetrahedron line and the one cut short both have eight
    // tokens; only the tail 7 1 1 tells them apart.
    expectRows({
        {"through the cell file", {{"a.cel", kPlainCell}, {"a.VRT", kCubeLines}}, kCube + kUpright},
        {"glued numbers",
         starCd("1 1.0E+00-2.5E-01 3\n2 12.5E+00-2.0E+00-3.0E+00\n3 4 5.0E+006.0E+00\n", ""),
         "1 -0.25 3, 12.5 -2 -3, 4 5 6"},
        {"four tokens are not split", starCd("1 1.0-2.0 3 4\n", ""), "0 3 4"},
        {"short vertex", starCd("1 1.0 2.0\n", ""), errUnexpectedEnd},
        {"no vertices", starCd("\n", kPlainCell), errNoPoints},
        {"prism with our tail", starCd(kCubeLines, "1 1 2 3 5 6 7  7\t1\t1\n"), errPrimitiveType},
        {"tetrahedron with our tail", starCd(kCubeLines, kPlainCell + "2 1 2 3 5  7\t1\t1\n"),
         errPrimitiveType},
        {"cell cut short", starCd(kCubeLines, "1 1 2 3 4 5 6 7\n"), errUnexpectedEnd},
        {"vertex outside", starCd(kCubeLines, "1 1 2 3 4 5 6 7 9\n"), errPointIndex},
        {"no cell file", {{"a.vrt", kCubeLines}}, errOpenFile},
    });
}

TEST(MeshReader, ReadsGoodFilesAndRefusesBrokenOnes)
{
    // The last of up to four tokens is the reference and missing coordinates become 0: 1 2 3 is
    // the point 1 2 0 with reference 3. A lone 7 serves as both.
    expectRows({
        {"every section",
         sections("Tetrahedra\n1\n1 2 3 1 9 9\nHEXAHEDRA\n1\n1 2 3 1 2 3 1 2 8\nEdges\n0\n"
                  "Quadrilaterals\n1\n3\t2\t1\t1\t7\nEnd"),
         kPoints + " | 4: 2 1 0 0 @ 7 | 101: 0 1 2 0 @ 9 | 108: 0 1 2 0 1 2 0 1 @ 8"},
        {"one to five tokens a vertex",
         {{"a.mesh", "Vertices\n4\n7\n1 2\n1 2 3\n1 2 3 4 5\nEnd"}},
         "7 0 0, 1 0 0, 1 2 0, 1 2 3 | Material: 7 2 3 4"},
        {"no vertices", {{"a.mesh", "Dimension 3\n"}}, errNoPoints},
        {"more vertices than bytes", {{"a.mesh", "Vertices\n2000000000\n0 0"}}, errUnexpectedEnd},
        {"more cells than bytes", sections("Hexahedra\n2000000000\n"), errUnexpectedEnd},
        {"negative count", sections("Edges\n-1\nEnd"), errNoMemory},
        {"no reference", sections("Triangles\n1\n1 2 3\nEnd"), errUnexpectedEnd},
        {"section twice", sections("Edges\n0\nEdges\n0\nEnd"), errUnknown},
        {"other section", sections("Corners\n0\nEnd"), errPrimitiveType},
        {"no end", sections("Edges\n1\n1 2 6\n"), errUnexpectedEnd},
    });
}

TEST(MeshReader, TakesFunctionsFromASolutionFileThatFits)
{
    // The header gives the dimension, fields, values per field and place, 2 for vertices and 1 for
    // cells. Fields are interleaved, so 1 10 2 20 holds 1 2 and 10 20. The triangle comes first in
    // the file but the edge first in the result, hence 2 1. A header that does not fit the mesh
    // costs only the functions, a short one the whole load.
    expectRows({
        {"per vertex", solution("3 2 3 2\n1 10 2\n# more\n20 3\n30 99\n"),
         kCells + " | Variable0: 1 2 3 | Variable1: 10 20 30"},
        {"per cell, in the order of the file", solution("3 2 2 1\n1 10 2 20\n"),
         kCells + " | Function0: 2 1 | Function1: 20 10"},
        {"other vertex count", solution("3 1 2 2\n1 2\n"), kCells},
        {"other cell count", solution("3 1 3 1\n1 2 3\n"), kCells},
        {"other type", solution("3 1 3 3\n1 2 3\n"), kCells},
        {"short header", solution("3 1 3\n"), errUnexpectedEnd},
        {"vertex values cut short", solution("3 1 3 2\n1.000 2.000\n"), errUnexpectedEnd},
        {"cell values on two lines", solution("3 1 2 1\n1\n2\n"), errUnexpectedEnd},
        {"more fields than bytes", solution("3 2000000000 3 2\n1\n"), errUnexpectedEnd},
    });
}

TEST(MeshReader, FlagsOnlyTheReferencesAmongTheFunctions)
{
    const auto model =
        loadFiles({{"a.mesh", "Vertices\n2\n0 0 0 1\n1 0 0 2\nEnd"}, {"a.bb", "3 1 2 2\n5 6"}})
            .model;
    // Names and flags share one order: the 1 belongs to Material, the 0 to Variable0.
    EXPECT_EQ(model->vertexFunctionNames, (QStringList{"Material", "Variable0"}));
    EXPECT_THAT(model->meshes.at(0)->functionFlags, testing::ElementsAre(1, 0));
}
