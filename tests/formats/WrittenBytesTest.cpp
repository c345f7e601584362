/*
 * Pins the exact text or bytes that each save format produces. Most tests build a small model,
 * save it through savedBytes, which is given the format and the suffix of the wanted output, and
 * compare the result with a literal. The model from everyKindModel serves nearly every format: one
 * mesh of eight points with a cell of each kind, followed by a 2 x 2 x 2 grid. Blocks are written
 * one after the other, so the point numbers of a later block start after the points of those
 * before it. A changed blank or digit form fails these tests.
 */
#include "SavedModels.h"
#include "support/Blocks.h"

#include <QDataStream>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// The mesh and grid points are all different, and each coordinate is a single digit. The helper
// scientific relies on the digits, the binary STL test on the difference.
const std::string kMeshPoints = "0 0 0\n1 0 0\n1 1 0\n0 1 0\n0 0 1\n1 0 1\n1 1 1\n0 1 1\n";
const std::string kPoints =
    kMeshPoints + "2 0 0\n3 0 0\n2 1 0\n3 1 0\n2 0 1\n3 0 1\n2 1 1\n3 1 1\n";

// All 30 faces, one row for each source: the four flat cells, tetrahedron, pyramid, prism,
// hexahedron and grid. Grid indices start at 8, after the mesh points. Some lines end in a blank
// and others do not; the comparison is exact, so both forms must stay.
const std::string kFaces =
    "2 0 6 \n3 0 1 2 \n4 4 5 6 7 \n5 0 1 2 6 4 \n"
    "3 0 1 3 \n3 1 3 4 \n3 3 4 0 \n3 4 0 1 \n"
    "3 0 1 6\n3 1 2 6\n3 2 3 6\n3 3 0 6\n4 0 1 2 3\n"
    "3 0 1 3 \n3 4 5 7 \n4 0 3 7 4\n4 3 1 5 7\n4 1 0 4 5\n"
    "4 0 1 2 3\n4 5 4 7 6\n4 4 5 1 0\n4 5 6 2 1\n4 6 7 3 2\n4 7 4 0 3\n"
    "4 8 9 11 10\n4 12 13 15 14\n4 8 9 13 12\n4 10 11 15 14\n4 8 12 14 10\n4 9 13 15 11\n";

std::string replaced(const std::string& text, const char* pattern, const char* replacement)
{
    return QString::fromStdString(text)
        .replace(QRegularExpression(pattern), replacement)
        .toStdString();
}

/// Every digit as a real with eight decimals.
std::string scientific(const std::string& digits)
{
    // Works digit by digit, so it suits only numbers of one digit: 16 would turn into two reals.
    // Counts are therefore joined on outside the call.
    return replaced(digits, "(\\d)", "\\1.00000000e+00");
}

std::unique_ptr<MeshClass> onePoint(std::vector<float> extras = {})
{
    auto mesh = makeMesh({{0, 0, 0}}, {});
    // The count has to be taken before the move, after which the vector no longer tells its size.
    mesh->extrasPerVertex = countOf(extras);
    mesh->vertexExtras = std::move(extras);
    return mesh;
}

std::unique_ptr<ModelClass> oneTriangle(std::vector<_DREAL3> corners)
{
    return modelToSave(makeMesh(std::move(corners), {{cellTriangle, {0, 1, 2}}}));
}

/// A normal and three corners for each facet.
std::vector<std::array<Float3, 4>> binaryFacets(const ModelClass& model)
{
    const std::string bytes = savedBytes(model, SaveFormat::BinarySTL, ".stl");
    // The layout is 80 zero bytes, a count of four bytes, then 50 bytes a facet: twelve floats of
    // four bytes and an attribute of two. One facet thus makes 134 bytes.
    EXPECT_THAT(bytes, StartsWith(std::string(80, '\0')));
    QDataStream stream(QByteArray::fromStdString(bytes).mid(80));
    // QDataStream reads big-endian numbers and doubles unless told otherwise, so both settings
    // must come before the first read.
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
    quint32 count = 0;
    stream >> count;
    EXPECT_EQ(bytes.size(), 84 + 50 * count);
    std::vector<std::array<Float3, 4>> facets(count);
    for (auto& facet : facets) {
        for (Float3& vector : facet)
            stream >> vector.x >> vector.y >> vector.z;
        quint16 attribute = 1;
        stream >> attribute;
        EXPECT_EQ(attribute, 0);
    }
    return facets;
}

} // namespace

TEST(WrittenBytes, Off)
{
    const std::string head = "OFF\n16 30 0\n" + scientific(kPoints);
    DrawSettings settings;
    // By default each face ends with the material of its cell. All six faces of the hexahedron
    // repeat 8, and the grid, which has no material here, gives 0.
    EXPECT_EQ(savedBytes(*everyKindModel(), SaveFormat::OFF, ".off", settings),
              head + "2 0 6 1\n3 0 1 2 2\n4 4 5 6 7 3\n5 0 1 2 6 4 4\n"
                     "3 0 1 3 5\n3 1 3 4 5\n3 3 4 0 5\n3 4 0 1 5\n"
                     "3 0 1 6 6\n3 1 2 6 6\n3 2 3 6 6\n3 3 0 6 6\n4 0 1 2 3 6\n"
                     "3 0 1 3 7\n3 4 5 7 7\n4 0 3 7 4 7\n4 3 1 5 7 7\n4 1 0 4 5 7\n"
                     "4 0 1 2 3 8\n4 5 4 7 6 8\n4 4 5 1 0 8\n"
                     "4 5 6 2 1 8\n4 6 7 3 2 8\n4 7 4 0 3 8\n"
                     "4 8 9 11 10 0\n4 12 13 15 14 0\n4 8 9 13 12 0\n"
                     "4 10 11 15 14 0\n4 8 12 14 10 0\n4 9 13 15 11 0\n");
    settings.saveMatInOFF = false;
    EXPECT_EQ(savedBytes(*everyKindModel(), SaveFormat::OFF, ".off", settings), head + kFaces);
}

TEST(WrittenBytes, OffPointLinesFollowTheKeyword)
{
    // The first block chooses the keyword and the number of extras for the whole file: one extra
    // gives COFF, three or four give NOFF, none or two give OFF without extras. The second block
    // is cut or filled with 0 to match, so 4 5 6 7 becomes 4 5 6 after a block of three, and a
    // lone 5 becomes 5 0 0 0 after a block of four.
    const struct {
        std::vector<float> first;
        std::vector<float> second;
        std::string keyword;
        std::string lines;
    } cases[] = {
        {{}, {7}, "OFF", "0 0 0\n0 0 0\n"},
        {{1, 2}, {}, "OFF", "0 0 0\n0 0 0\n"},
        {{7}, {}, "COFF", "0 0 0 7\n0 0 0 0\n"},
        {{1, 2, 3}, {4, 5, 6, 7}, "NOFF", "0 0 0 1 2 3\n0 0 0 4 5 6\n"},
        {{1, 2, 3, 4}, {5}, "NOFF", "0 0 0 1 2 3 4\n0 0 0 5 0 0 0\n"},
    };
    for (const auto& [first, second, keyword, lines] : cases)
        EXPECT_EQ(
            savedBytes(*modelToSave(onePoint(first), onePoint(second)), SaveFormat::OFF, ".off"),
            keyword + "\n2 0 0\n" + scientific(lines));
}

TEST(WrittenBytes, Ply)
{
    EXPECT_EQ(savedBytes(*everyKindModel(), SaveFormat::PLY, ".ply"),
              "ply\nformat ascii 1.0\nelement vertex 16\n"
              "property float x\nproperty float y\nproperty float z\n"
              "element face 30\nproperty list uchar int vertex_index\nend_header\n" +
                  kPoints + kFaces);
}

TEST(WrittenBytes, Obj)
{
    // Points count from 1 here, so the edge 0 6 becomes l 1 7. The dot in the pattern stops at a
    // line break, which puts a v in front of every point line.
    EXPECT_EQ(savedBytes(*everyKindModel(), SaveFormat::OBJ, ".obj"),
              replaced(kPoints, "(.+)", "v \\1") +
                  "l 1 7 \nf 1 2 3 \nf 5 6 7 8 \nf 1 2 3 7 5 \n"
                  "f 1 2 4 \nf 2 4 5 \nf 4 5 1 \nf 5 1 2 \n"
                  "f 1 2 7\nf 2 3 7\nf 3 4 7\nf 4 1 7\nf 1 2 3 4\n"
                  "f 1 2 4 \nf 5 6 8 \nf 1 4 8 5\nf 4 2 6 8\nf 2 1 5 6\n"
                  "f 1 2 3 4\nf 6 5 8 7\nf 5 6 2 1\nf 6 7 3 2\nf 7 8 4 3\nf 8 5 1 4\n"
                  "f 9 10 12 11\nf 13 14 16 15\nf 9 10 14 13\n"
                  "f 11 12 16 15\nf 9 13 15 11\nf 10 14 16 12\n");
}

TEST(WrittenBytes, Mesh)
{
    // Pyramids, prisms and polygons are broken up, each part keeping the material. The ten
    // triangles are the triangle itself, two ends of the prism, four sides of the pyramid and a
    // fan of three from the polygon. The five quadrilaterals are the plain one, three sides of the
    // prism and the base of the pyramid.
    EXPECT_EQ(savedBytes(*everyKindModel(), SaveFormat::MESH, ".mesh"),
              "MeshVersionFormatted 1\nDimension\n3\nVertices\n16\n" +
                  replaced(scientific(kPoints), "\n", " 0\n") +
                  "Edges\n1\n1 7 1\n"
                  "Triangles\n10\n1 2 3 2\n1 2 4 7\n5 6 8 7\n"
                  "1 2 7 6\n2 3 7 6\n3 4 7 6\n4 1 7 6\n1 2 3 4\n1 3 7 4\n1 7 5 4\n"
                  "Quadrilaterals\n5\n5 6 7 8 3\n1 2 6 5 7\n2 4 8 6 7\n4 1 5 8 7\n1 2 3 4 6\n"
                  "Tetrahedra\n1\n1 2 4 5 5\n"
                  "Hexahedra\n2\n1 2 3 4 5 6 7 8 8\n13 14 10 9 15 16 12 11 0\nEnd\n");
    // The header says three dimensions, one function, 16 values and 2 for values at vertices, as
    // the solution reader expects it.
    EXPECT_EQ(savedBytes(*everyKindModel(), SaveFormat::MESH, ".bb"),
              "3 1 16 2\n" + scientific(" 0 1 3 2 4 5 7 6 2 3 4 5 6 7 8 9"));
}

TEST(WrittenBytes, MeshGridsGoByTheirOwnShape)
{
    // A grid one point thick in any direction gives quadrilaterals, a full one hexahedra, and a
    // row of points no cells. The third grid starts at 13, after 4 + 8 points.
    const auto model = modelToSave(makeGrid(2, 2, 1), makeGrid(2, 2, 2), makeGrid(1, 2, 2));
    EXPECT_THAT(savedBytes(*model, SaveFormat::MESH, ".mesh"),
                EndsWith(" 0\n Quadrilaterals\n2\n1 2 4 3 0\n13 15 16 14 0\n"
                         "Hexahedra\n1\n9 10 6 5 11 12 8 7 0\nEnd\n"));
    EXPECT_THAT(savedBytes(*modelToSave(makeGrid(3, 1, 1)), SaveFormat::MESH, ".mesh"),
                EndsWith(" 0\nEnd\n"));
}

TEST(WrittenBytes, MeshReferences)
{
    // The reference comes from the Material function or, with saveColorAsMat, from the vertex
    // colour cut towards zero: -2.9 gives -2. In the first case Material is used up as the
    // reference and only heat remains for the solution; in the second both are written. A colour
    // that no int can hold, or NaN, gives 0. For a source ending in .off, in either case of
    // letters, the solution is expected to be empty.
    const struct {
        float color;
        bool saveColorAsMat;
        const char* source;
        std::string reference;
        std::string solution;
    } cases[] = {
        {-2.9F, false, "a.mesh", "5", "3 1 1 2\n" + scientific(" 4")},
        {-2.9F, true, "a.mesh", "-2", "3 2 1 2\n" + scientific(" 4 5")},
        {1e20F, true, "a.OFF", "0", ""},
        {std::numeric_limits<float>::quiet_NaN(), true, "a.off", "0", ""},
    };
    for (const auto& [color, saveColorAsMat, source, reference, solution] : cases) {
        const auto model = modelToSave(onePoint({color}));
        model->fileName = source;
        model->vertexFunctionNames = QStringList{"heat", "Material"};
        // The functions are added in the order of the names above, heat first. The true marks the
        // second one as holding references.
        model->meshes[0]->addVertexFunction({4});
        model->meshes[0]->addVertexFunction({5}, true);
        DrawSettings settings;
        settings.saveColorAsMat = saveColorAsMat;
        EXPECT_THAT(savedBytes(*model, SaveFormat::MESH, ".mesh", settings),
                    EndsWith("e+00 " + reference + "\nEnd\n"));
        EXPECT_EQ(savedBytes(*model, SaveFormat::MESH, ".bb", settings), solution);
    }
}

TEST(WrittenBytes, Vtk)
{
    // Cells stay whole here. The 54 is the 45 point indices plus one length for each of the nine
    // cells.
    EXPECT_EQ(savedBytes(*everyKindModel(), SaveFormat::VTK, ".vtk"),
              "# vtk DataFile Version 3.0\npart\nASCII\nDATASET UNSTRUCTURED_GRID\n"
              "POINTS 16 double\n" +
                  kPoints +
                  "CELLS 9 54\n2 0 6\n3 0 1 2\n4 4 5 6 7\n5 0 1 2 6 4\n4 0 1 3 4\n5 0 1 2 3 6\n"
                  "6 0 1 3 4 5 7\n8 0 1 2 3 4 5 6 7\n8 12 13 9 8 14 15 11 10\n"
                  "CELL_TYPES 9\n3\n5\n9\n7\n10\n14\n13\n12\n12\n"
                  "POINT_DATA 16\nSCALARS heat float\nLOOKUP_TABLE default\n"
                  "0\n1\n3\n2\n4\n5\n7\n6\n2\n3\n4\n5\n6\n7\n8\n9\n"
                  "CELL_DATA 9\nFIELD FieldData 1\nmaterial 1 9 int\n1 2 3 4 5 6 7 8 0 \n");
}

TEST(WrittenBytes, VtkCellFunctionFollowsTheCellsOfAFlatGrid)
{
    // The triangles use points 0 to 13, so the grid starts at 14. Its cells are written along y
    // first while its values are stored along x first, so 1 2 3 4 must go out as 1 3 2 4 to stay
    // with their cells. The line breaks after ten values, across the border between the blocks.
    const auto model = modelToSave(makeTriangles(6, 1), makeGrid(3, 3, 1));
    model->cellFunctionNames << "stress";
    model->meshes[0]->cellFunctions = {model->meshes[0]->makeCellTable(0.5)};
    model->grids[0]->cellFunctions = {{1, 2, 3, 4}};
    EXPECT_THAT(savedBytes(*model, SaveFormat::VTK, ".vtk"),
                EndsWith("4 14 15 18 17\n4 17 18 21 20\n4 15 16 19 18\n4 18 19 22 21\n"
                         "CELL_TYPES 16\n5\n5\n5\n5\n5\n5\n5\n5\n5\n5\n5\n5\n9\n9\n9\n9\n"
                         "CELL_DATA 16\nFIELD FieldData 1\nmaterial 1 16 double\n"
                         "0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 \n0.5 0.5 1 3 2 4 \n"));
}

TEST(WrittenBytes, Tecplot)
{
    // Each kind of cell gets a zone of its own that repeats all eight mesh points with their heat,
    // so its cells always count from 1. The polygon becomes three triangles. Pyramid and prism are
    // written as bricks with repeated corners, such as 1 2 3 4 7 7 7 7 with the apex four times.
    const auto zone = [](const std::string& count, const std::string& type) {
        return "ZONE T=\"wall\"NODES=8 ELEMENTS=" + count + " DATAPACKING=POINT, ZONETYPE=" + type +
               scientific("\n0 0 0 0 \n1 0 0 1 \n1 1 0 3 \n0 1 0 2 \n"
                          "0 0 1 4 \n1 0 1 5 \n1 1 1 7 \n0 1 1 6 \n");
    };
    EXPECT_EQ(
        savedBytes(*everyKindModel(), SaveFormat::DAT, ".dat"),
        "TITLE = \"part\"\nVARIABLES = \"x\" \"y\" \"z\" \"heat 0\"\n"
        "ZONE  T=\"core\" I=2 J=2 K=2 DATAPACKING=POINT\n" +
            scientific("2 0 0 2 \n3 0 0 3 \n2 1 0 4 \n3 1 0 5 \n"
                       "2 0 1 6 \n3 0 1 7 \n2 1 1 8 \n3 1 1 9 \n") +
            (zone("1", "FETRIANGLE") + "1 2 3 \n") + (zone("1", "FEQUADRILATERAL") + "5 6 7 8 \n") +
            (zone("3", "FETRIANGLE") + "1 2 3 \n1 3 7 \n1 7 5 \n") +
            (zone("1", "FETETRAHEDRON") + "1 2 4 5 \n") +
            (zone("1", "FEBRICK") + "1 2 3 4 7 7 7 7 \n") +
            (zone("1", "FEBRICK") + "1 2 4 4 5 6 8 8 \n") +
            (zone("1", "FEBRICK") + "1 2 3 4 5 6 7 8 \n") + (zone("1", "FELINESEG") + "1 7 \n"));

    const std::string unnamed =
        savedBytes(*modelToSave(makeTriangles(1, 1), makeGrid(2, 1, 1)), SaveFormat::DAT, ".dat");
    EXPECT_THAT(unnamed, HasSubstr("\nZONE  I=2 J=1 K=1 DATAPACKING=POINT\n"));
    EXPECT_THAT(unnamed, HasSubstr("\nZONE NODES=4 ELEMENTS=2 DATAPACKING=POINT, "));
}

TEST(WrittenBytes, StarCd)
{
    EXPECT_EQ(savedBytes(*everyKindModel(), SaveFormat::StarCD, ".vrt"),
              "  1  0  0  0\n  2  1  0  0\n  3  1  1  0\n  4  0  1  0\n"
              "  5  0  0  1\n  6  1  0  1\n  7  1  1  1\n  8  0  1  1\n"
              "  9  2  0  0\n  10  3  0  0\n  11  2  1  0\n  12  3  1  0\n"
              "  13  2  0  1\n  14  3  0  1\n  15  2  1  1\n  16  3  1  1\n");
    // Only the number of points tells the kind of cell, so polygon 4 and pyramid 6 look alike.
    // Every line ends in the tail that the StarCD reader must tell from point numbers.
    EXPECT_EQ(savedBytes(*everyKindModel(), SaveFormat::StarCD, ".cel"),
              replaced("  1  1  7\n  2  1  2  3\n  3  5  6  7  8\n  4  1  2  3  7  5\n"
                       "  5  1  2  4  5\n  6  1  2  3  4  7\n  7  1  2  4  5  6  8\n"
                       "  8  1  2  3  4  5  6  7  8\n  9  13 14 10 9 15 16 12 11\n",
                       "\n", "  7\t1\t1\n"));
}

TEST(WrittenBytes, BinaryStl)
{
    const auto model = everyKindModel();
    std::vector<_DREAL3> points = model->meshes[0]->points;
    points.insert(points.end(), model->grids[0]->points.begin(), model->grids[0]->points.end());
    std::string hexadecimalCorners;
    for (const auto& facet : binaryFacets(*model)) {
        // Skips the normal and turns each corner into one character, its place among the 16
        // points. A corner that matches none has place 16 and shows as a question mark. The
        // comparison can be exact because a float holds these small whole numbers without loss.
        for (const Float3& corner : std::span(facet).subspan(1))
            hexadecimalCorners +=
                "0123456789abcdef?"[std::ranges::find(points, toDouble(corner)) - points.begin()];
        hexadecimalCorners += ' ';
    }
    EXPECT_EQ(hexadecimalCorners, "012 456 467 012 026 064 "
                                  "013 014 034 134 "
                                  "012 023 016 036 126 236 "
                                  "013 457 015 054 137 175 304 347 "
                                  "012 023 126 165 237 276 304 347 015 054 654 647 "
                                  "89b 8ba cdf cfe 89d 8dc abf afe 8ce 8ea 9df 9fb ");
}

TEST(WrittenBytes, TextStl)
{
    // The edges 2 0 0 and 0 3 4 have the cross product 0 -8 6 of length 10, hence the normal 0
    // -0.8 0.6.
    EXPECT_EQ(
        savedBytes(*oneTriangle({{0, 0, 0}, {2, 0, 0}, {0, 3, 4}}), SaveFormat::TextSTL, ".stl"),
        "solid part\n  facet normal 0 -0.8 0.6\n    outer loop\n"
        "      vertex 0 0 0\n      vertex 2 0 0\n      vertex 0 3 4\n"
        "    endloop\n  endfacet\nendsolid part");
}

TEST(WrittenBytes, StlNormalsHaveLengthOneOrNone)
{
    const auto normal = [](const _DREAL3& second, const _DREAL3& third) {
        return binaryFacets(*oneTriangle({{}, second, third})).at(0)[0];
    };
    // The cross product is only 1e-18 long but still has a direction, so a fixed lower limit on
    // the length must not swallow it. Corners on one line and NaN have no direction and give
    // zeros.
    EXPECT_EQ(normal({0, 1e-9, 0}, {1e-9, 0, 0}), (Float3{0, 0, -1}));
    EXPECT_EQ(normal({1, 1, 1}, {2, 2, 2}), Float3{});
    EXPECT_EQ(normal({std::numeric_limits<double>::quiet_NaN(), 0, 0}, {0, 1, 0}), Float3{});
}

TEST(WrittenBytes, NumberForms)
{
    const auto model = modelToSave(makeMesh({{0.1, -0.25, -0.0}, {1234567, 1e-5, 1234.5678}}, {}));
    // OBJ keeps six significant digits, so 1234567 becomes 1.23457e+06. OFF passes through float
    // first, which is why 1e-5 shows as 9.99999975e-06. Negative zero loses its sign in both.
    EXPECT_EQ(savedBytes(*model, SaveFormat::OBJ, ".obj"),
              "v 0.1 -0.25 0\nv 1.23457e+06 1e-05 1234.57\n");
    EXPECT_EQ(savedBytes(*model, SaveFormat::OFF, ".off"),
              "OFF\n2 0 0\n1.00000001e-01 -2.50000000e-01 0.00000000e+00\n"
              "1.23456700e+06 9.99999975e-06 1.23456775e+03\n");
}

TEST(WrittenBytes, NamesCannotBreakTheirLine)
{
    ModelClass model;
    // The double quote would end the title early and the line break would split it, so they become
    // an apostrophe and a blank. Other letters pass through as UTF-8.
    model.name = QString::fromUtf8("3\" ось\nnew");
    EXPECT_THAT(savedBytes(model, SaveFormat::DAT, ".dat"), StartsWith("TITLE = \"3' ось new\"\n"));

    const std::string longerThanTheBuffer(200'000, 'a');
    model.name = QString::fromStdString(longerThanTheBuffer);
    // Compared with EXPECT_TRUE, since EXPECT_EQ would print both texts of over 400,000 characters
    // on a failure.
    EXPECT_TRUE(savedBytes(model, SaveFormat::TextSTL, ".stl") ==
                "solid " + longerThanTheBuffer + "\nendsolid " + longerThanTheBuffer);
}

TEST(WrittenBytes, ModelWithoutBlocks)
{
    // The binary form is 84 zero bytes: the header of 80 and a facet count of 0.
    const struct {
        SaveFormat format;
        const char* suffix;
        std::string ending;
    } cases[] = {
        {SaveFormat::OFF, ".off", "OFF\n0 0 0\n"},
        {SaveFormat::MESH, ".mesh", "Vertices\n0\nEnd\n"},
        {SaveFormat::VTK, ".vtk", "POINTS 0 double\n"},
        {SaveFormat::DAT, ".dat", "VARIABLES = \"x\" \"y\" \"z\"\n"},
        {SaveFormat::BinarySTL, ".stl", std::string(84, '\0')},
    };
    for (const auto& [format, suffix, ending] : cases)
        EXPECT_THAT(savedBytes(ModelClass(), format, suffix), EndsWith(ending));
}
