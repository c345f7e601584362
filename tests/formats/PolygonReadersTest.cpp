/*
 * Feeds small texts to the OFF, OBJ and PLY readers and checks the model or the failure that
 * results. The helpers wrap a fragment in the rest of a file, so that a row shows only what is
 * special about it, and `expectRows` loads each row and compares it. The last test instead
 * generates a PLY file of 900,000 records and calls `loadPLY` directly, to check that records keep
 * their order and faults are found far into a file.
 */
#include "formats/ReaderTable.h"
#include "formats/Readers.h"
#include "model/ModelClass.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <tuple>

namespace {

// The same three points as a file holds them and, in `kPoints`, as `describe` writes them; the two
// must be changed together.
const std::string kPointLines = "0 0 0\n1 0 0\n0 1 0\n";
const std::string kPoints = "0 0 0, 1 0 0, 0 1 0";
const std::string kTriangle = kPoints + " | 3: 0 1 2";

// Each number brings its own leading blank, so the result can directly follow a count: "100" +
// ones(100).
std::string ones(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += " 1";
    return text;
}

std::vector<FileContent> off(const std::string& text)
{
    return {{"a.off", text}};
}

// The count is given apart from the faces, so that a row can declare more faces than it holds, or
// a negative number of them.
std::vector<FileContent> offFaces(int count, const std::string& faces)
{
    return off("OFF\n3 " + std::to_string(count) + " 0\n" + kPointLines + faces);
}

// Faces stand before the vertices, so their corners can only be checked once the whole file is
// read. The tabs and the fourth number on the last vertex must do no harm.
std::vector<FileContent> objFaces(const std::string& faces)
{
    return {{"a.obj", faces + "\nv 0 0 0\nv\t1\t0\t0\nv 0 1 0 0.5\n"}};
}

std::vector<FileContent> ply(const std::string& header, const std::string& data)
{
    return {{"a.ply", "ply\nformat ascii 1.0\n" + header + "end_header\n" + data}};
}

const std::string kPlyVertex =
    "element vertex 3\nproperty float x\nproperty float y\nproperty float z\n";
const std::string kPlyFace = "element face 1\nproperty list uchar int vertex_indices\n";

std::vector<FileContent> plyFace(const std::string& face)
{
    return ply(kPlyVertex + kPlyFace, kPointLines + face);
}

} // namespace

// A number with a decimal point is not taken as a material. On a later face 1.0 gives material 0;
// on the first face 2.9 leaves the whole mesh without materials, so the 5 on the second face is
// dropped too.
TEST(OffReader, ReadsGoodFiles)
{
    // NOFF values are shown as the hue of a colour in degrees: (0, 1, 0) gives 120, (0, 0, 1)
    // gives 240, and grey, which has no hue, gives 0. A missing blue counts as 0, so "0 1" is
    // green again. COFF shows the first value after the coordinates as it is.
    expectRows({
        {"small letters, tabs, CRLF, signs",
         off("\r\noff\r\n3\t1\r\n0\t0\t0\r\n\r\n+1 0 0\r\n0 1e0 0\r\n3\t0\t1\t2"), kTriangle},
        {"points only", offFaces(0, ""), kPoints},
        {"comment lines",
         off("# made by hand\nOFF\n# counts\n3 1 0\n" + kPointLines + "#\n3 0 1 2"), kTriangle},
        {"kinds apart, with materials", offFaces(3, "3 0 1 2 7\n2 0 1 8\n3 2 1 0 1.0\n"),
         kPoints + " | 2: 0 1 @ 8 | 3: 0 1 2 2 1 0 @ 7 0"},
        {"no material on the first face", offFaces(2, "3 0 1 2.9\n3 2 1 0 5\n"),
         kTriangle + " 2 1 0"},
        {"largest polygon", offFaces(1, "100" + ones(100)), kPoints + " | 100:" + ones(100)},
        {"COFF", off("COFF\n2 0\n0 0 0 0.5 9 9\n1 0 0 4\n"), "0 0 0, 1 0 0 | Variable0: 0.5 4"},
        {"NOFF", off("NOFF\n3 0\n0 0 0 0 1 0 1\n1 0 0 0 0 1 1\n0 1 0 .5 .5 .5 1\n"),
         kPoints + " | Variable0: 120 240 0"},
        {"NOFF without blue", off("NOFF\n1 0\n0 0 0 0 1\n"), "0 0 0 | Variable0: 120"},
    });
}

TEST(OffReader, KeepsTheExtraValuesAtTheirStride)
{
    // Of the three further values on a COFF line only the first is kept, so the stride is 1.
    const auto coff = loadFiles(off("COFF\n2 0\n0 0 0 1 2 3\n1 0 0 4 5 6\n")).model;
    EXPECT_EQ(coff->meshes.at(0)->extrasPerVertex, 1);
    EXPECT_THAT(coff->meshes.at(0)->vertexExtras, testing::ElementsAre(1, 4));
    // NOFF keeps three values per vertex, with value j of vertex i at 3 * i + j. The 7 is a fourth
    // value on its line and must not shift those after it.
    const auto noff = loadFiles(off("NOFF\n2 0\n0 0 0 1 2 3\n1 0 0 4 5 6 7\n")).model;
    EXPECT_EQ(noff->meshes.at(0)->extrasPerVertex, 3);
    EXPECT_THAT(noff->meshes.at(0)->vertexExtras, testing::ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(OffReader, RefusesBrokenFiles)
{
    // Polygons may have up to 100 corners; 101 gives errPrimitiveType. When the first face has a
    // material, a later face without one counts as cut short. A count of two billion in a file of
    // a few dozen bytes is reported as an unexpected end, while a negative one gives errNoMemory.
    expectRows({
        {"empty", off("\n# made by hand\n"), errUnexpectedEnd},
        {"counts on the header line", off("OFF 1 0 0\n0 0 0\n"), errFileType},
        {"one count", off("OFF\n1\n0 0 0\n"), errUnexpectedEnd},
        {"no vertices", off("OFF\n0 0\n"), errNoPoints},
        {"more vertices than bytes", off("NOFF\n2000000000 0\n0 0 0 1 1 1\n"), errUnexpectedEnd},
        {"more faces than bytes", offFaces(2'000'000'000, "3 0 1 2\n"), errUnexpectedEnd},
        {"negative face count", offFaces(-1, ""), errNoMemory},
        {"face of one point", offFaces(1, "1 0\n"), errFacePoints},
        {"face of 101 points", offFaces(1, "101" + ones(101)), errPrimitiveType},
        {"material missing", offFaces(2, "3 0 1 2 7\n3 0 1 2\n"), errUnexpectedEnd},
        {"index outside", offFaces(1, "3 0 1 3\n"), errPointIndex},
        {"index not a number", offFaces(1, "3 0 1 nan\n"), errPointIndex},
    });
}

TEST(ObjReader, ReadsGoodFilesAndRefusesBrokenOnes)
{
    // Corners count from 1 and only the number before the first slash matters, so "1/3/2 2//2 3"
    // becomes 0 1 2. Keywords are case sensitive: the lines with V, F and L are skipped. A
    // polyline is cut into segments, so "l 1/1 2/2 3/3" gives 0 1 and 1 2, and a face of two
    // corners becomes a segment as well.
    expectRows({
        {"all forms of a corner", objFaces("f 1/3/2 2//2 3"), kTriangle},
        {"other lines", objFaces("# f 9\nvn 0 0 1\nvt 0 0\nV 1 1 1\nF 1 2 3\nL 1 2"), kPoints},
        {"segment", objFaces("f 1 3"), kPoints + " | 2: 0 2"},
        {"polylines", objFaces("l 1 3\nl 1/1 2/2 3/3"), kPoints + " | 2: 0 2 0 1 1 2"},
        {"polyline of one point", objFaces("l 2"), errFacePoints},
        {"101 corners", objFaces("f" + ones(101)), errPrimitiveType},
        {"one corner", objFaces("f 1"), errFacePoints},
        {"relative indices", objFaces("f -1 -2 -3"), errPointIndex},
        {"short vertex", objFaces("v 1 2"), errUnexpectedEnd},
        {"no vertices", {{"a.obj", "f 1 2 3\n"}}, errNoPoints},
    });
}

TEST(PlyReader, ReadsGoodFiles)
{
    // Properties after the coordinates or after the corner list are skipped, and so are elements
    // after the faces. Vertices and faces may come in either order. Faces of no or one point are
    // dropped without an error, so three declared faces can leave one triangle.
    expectRows({
        {"further properties and elements",
         ply("comment element\n" + kPlyVertex + "property uchar red\nelement tag 0\n" + kPlyFace +
                 "property uchar red\nelement edge 1\n",
             "0 0 0 9\n1 0 0 9\n0 1 0 9\n3 0 1 2 9\n0 1\n"),
         kTriangle},
        {"faces first", ply(kPlyFace + kPlyVertex, "3 0 1 2\n" + kPointLines), kTriangle},
        {"tabs and runs of blanks",
         {{"a.ply", "ply\nformat\tascii  1.0\n" + kPlyVertex + "end_header\n" + kPointLines}},
         kPoints},
        {"points only, undeclared", ply("element vertex 3\n", kPointLines), kPoints},
        {"faces of no and of one point",
         ply(kPlyVertex + "element face 3\n", kPointLines + "0\n1 2\n3 0 1 2\n"), kTriangle},
    });
}

TEST(PlyReader, RefusesBrokenFiles)
{
    // Data that would have to be skipped before the coordinates, before the corner list or between
    // vertices and faces gives errFileType. A face count of -1 fails, although 0 and 1 are merely
    // dropped.
    expectRows({
        {"empty", {{"a.ply", "\n"}}, errUnexpectedEnd},
        {"no format line", {{"a.ply", "ply\n"}}, errUnexpectedEnd},
        {"capitals", {{"a.ply", "PLY\nformat ascii 1.0\n"}}, errFileType},
        {"binary", {{"a.ply", "ply\nformat binary_little_endian 1.0\n"}}, errFileType},
        {"property before x",
         ply("element vertex 1\nproperty int id\nproperty float x\n", "1 0 0 0\n"), errFileType},
        {"property before the indices",
         ply(kPlyVertex + "element face 1\nproperty int id\nproperty list int int vertex_index\n",
             kPointLines + "2 3 0 1 2\n"),
         errFileType},
        {"other data before the faces",
         ply(kPlyVertex + "element edge 1\n" + kPlyFace, kPointLines + "0 1\n3 0 1 2\n"),
         errFileType},
        {"no vertex element", ply(kPlyFace, "3 0 1 2\n"), errNoPoints},
        {"element without count", ply("element vertex\n", ""), errUnexpectedEnd},
        {"more vertices than bytes", ply("element vertex 2000000000\n", kPointLines),
         errUnexpectedEnd},
        {"short face", plyFace("3 0 1\n"), errUnexpectedEnd},
        {"negative count", plyFace("-1\n"), errFacePoints},
        {"101 points", plyFace("101\n"), errPrimitiveType},
    });
}

namespace {

/// A PLY file long enough to be read in several blocks of several parts: points i, i + 1 and
/// i + 2 make face i. `line(record)` may give a record's line instead, and `gap(record)` what
/// stands before it.
struct LongPly {
    // With twice as many faces as points the corners wrap around: face 299,999 is 299999, 0, 1,
    // and face 300,000 has the corners of face 0 again.
    static constexpr int kPoints = 300'000;
    static constexpr int kFaces = 600'000;

    static _DREAL3 point(int index)
    {
        // Multiples of 0.5, 0.25 and 0.125 are exact both in binary and in the six decimals of
        // `std::to_string`, so the points read can be compared for equality. Point 12,345 is
        // (172.5, 3, 0.5).
        return {(index % 1000) * 0.5, (index / 1000) * 0.25, (index % 7) * 0.125};
    }
    static std::array<int, 3> face(int index)
    {
        return {index % kPoints, (index + 1) % kPoints, (index + 2) % kPoints};
    }

    std::string text(const std::function<std::string(int)>& line = {},
                     const std::function<std::string(int)>& gap = {}) const
    {
        std::string text = "ply\nformat ascii 1.0\nelement vertex " + std::to_string(kPoints) +
                           "\nproperty float x\nproperty float y\nproperty float z\nelement face " +
                           std::to_string(kFaces) + "\nproperty list uchar int vertex_indices\n" +
                           "end_header\n";
        // Records are numbered through: points first, then faces, so face i is record kPoints + i.
        for (int record = 0; record < kPoints + kFaces; ++record) {
            if (gap)
                text += gap(record);
            // An empty string means the usual line, so an empty line can only come from `gap`.
            if (const std::string given = line ? line(record) : ""; !given.empty()) {
                text += given;
                continue;
            }
            if (record < kPoints) {
                const auto [x, y, z] = point(record);
                text +=
                    std::to_string(x) + ' ' + std::to_string(y) + ' ' + std::to_string(z) + '\n';
            } else {
                const auto [a, b, c] = face(record - kPoints);
                text += "3 " + std::to_string(a) + ' ' + std::to_string(b) + ' ' +
                        std::to_string(c) + '\n';
            }
        }
        return text;
    }
};

errors loadText(const std::string& text, ModelClass& model)
{
    const TempFiles files;
    return loadPLY(model, files.write("long.ply", text));
}

} // namespace

TEST(PolygonReaders, LongPlyFilesGiveWhatTheirLinesSayAndFailAtTheFirstFault)
{
    const LongPly ply;
    {
        // Empty lines, and lines that end in CR LF, between the records.
        ModelClass model;
        // Record 0 is a multiple too, so the first gap falls right after the header. It is one
        // empty line and one line of a single blank that ends in CR LF.
        const auto gap = [](int record) { return record % 9973 == 0 ? "\n \r\n" : ""; };
        // Repeats the face's own corners and changes only the line's end, so the expected mesh
        // stays the same.
        const auto line = [](int record) {
            return record % 7919 == 5 && record >= LongPly::kPoints
                       ? "3 " + std::to_string(LongPly::face(record - LongPly::kPoints)[0]) + ' ' +
                             std::to_string(LongPly::face(record - LongPly::kPoints)[1]) + ' ' +
                             std::to_string(LongPly::face(record - LongPly::kPoints)[2]) + "\r\n"
                       : std::string();
        };
        ASSERT_EQ(loadText(ply.text(line, gap), model), errNone);
        const MeshClass& mesh = *model.meshes.at(0);
        ASSERT_EQ(mesh.points.size(), std::size_t{LongPly::kPoints});
        // ASSERT stops at the first wrong point instead of reporting up to 300,000 of them.
        for (int index = 0; index < LongPly::kPoints; ++index)
            ASSERT_EQ(mesh.points[index], LongPly::point(index)) << index;
        const std::vector<int>& corners = mesh.cells[cellTriangle];
        ASSERT_EQ(corners.size(), std::size_t{3} * LongPly::kFaces);
        for (int index = 0; index < LongPly::kFaces; ++index)
            ASSERT_EQ(
                (std::array{corners[3 * index], corners[3 * index + 1], corners[3 * index + 2]}),
                LongPly::face(index))
                << index;
    }
    {
        // A quadrilateral late among the triangles.
        ModelClass model;
        // Face 500,000. Quadrilaterals are kept apart from triangles, so each triangle after it
        // moves up one place: triangle 500,000 is then face 500,001, whose first corner is
        // 200,001.
        const int quad = LongPly::kPoints + 500'000;
        ASSERT_EQ(loadText(ply.text([&](int record) {
                      return record == quad ? std::string("4 1 2 3 4\n") : std::string();
                  }),
                           model),
                  errNone);
        const MeshClass& mesh = *model.meshes.at(0);
        EXPECT_EQ(mesh.cells[cellTriangle].size(), std::size_t{3} * (LongPly::kFaces - 1));
        EXPECT_EQ(mesh.cells[cellQuad], (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(mesh.cells[cellTriangle][3 * 500'000], LongPly::face(500'001)[0]);
    }
    // A short line must fail by itself and not take its missing number from the next line. The
    // line "101 1 2" is short as well, but its count is judged first.
    for (const auto& [record, line, expected] :
         {std::tuple{250'000, "0.5 0.5\n", errUnexpectedEnd},
          std::tuple{LongPly::kPoints + 400'000, "3 1 2\n", errUnexpectedEnd},
          std::tuple{LongPly::kPoints + 400'000, "101 1 2\n", errPrimitiveType}}) {
        ModelClass model;
        EXPECT_EQ(loadText(ply.text([&](int at) { return at == record ? std::string(line) : ""; }),
                           model),
                  expected)
            << record << ' ' << line;
    }
}
