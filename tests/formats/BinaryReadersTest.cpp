/*
 * Each test writes small STL, Amira or raw files from byte strings built here, loads them, and
 * compares the result either with a one-line text of the points and indices or with an error code.
 * The shared points exist once as numbers and once as that text, so text and binary files can be
 * held to the same expectation. Most cases are rows of a table given to expectRows; names, colours
 * and load scripts are checked directly.
 */
#include "formats/ReaderTable.h"

#include <QtEndian>

#include <gmock/gmock.h>

namespace {

template <typename T>
std::string littleEndian(const std::vector<T>& values)
{
    std::string bytes(values.size() * sizeof(T), '\0');
    for (std::size_t i = 0; i < values.size(); ++i)
        qToLittleEndian(values[i], bytes.data() + i * sizeof(T));
    return bytes;
}

// Two reversals cancel for the order of the values but not for the bytes within each: {1, 2} as
// qint32 becomes 02 00 00 00 01 00 00 00, then 00 00 00 01 00 00 00 02.
template <typename T>
std::string bigEndian(const std::vector<T>& values)
{
    std::string bytes = littleEndian<T>({values.rbegin(), values.rend()});
    return {bytes.rbegin(), bytes.rend()};
}

// The same three points as in kPoints; change both together.
const std::vector<float> kCoordinates{0, 0, 0, 1.5, 0, 0, 0, -2, 3};
const std::string kPoints = "0 0 0, 1.5 0 0, 0 -2 3";
const std::string kTriangle = kPoints + " | 3: 0 1 2";

// Spaces, tabs and uneven indents are mixed on purpose, to show that any blank separates the
// words.
const std::string kTextFacet = "facet normal 0 0 1\n outer loop\n  vertex 0 0 0\n"
                               "  vertex\t1.5\t0\t0\n  vertex 0 -2 3\n endloop\nendfacet\n";

const std::string kCapitalFacets =
    "SOLID PART\nFACET NORMAL 0 0 1\nOUTER LOOP\nVERTEX 0 0 0\nVERTEX 1.5 0 0\nVERTEX 0 -2 3\n"
    "ENDLOOP\nENDFACET\n" +
    kTextFacet + "ENDSOLID PART\n";

std::vector<FileContent> stl(const std::string& bytes)
{
    return {{"a.stl", bytes}};
}

/// It holds one facet, whatever its count says.
std::vector<FileContent> binaryStl(std::string header, quint32 count, const std::string& tail = {})
{
    // The header must take exactly 80 bytes, so a short one is padded and a long one cut.
    header.resize(80, ' ');
    // The normal of nines matches no point, so a reader that took it for a vertex would fail. The
    // two line ends fill the two bytes that close a facet, which makes 80 + 4 + 50 = 134 bytes
    // before the tail.
    return stl(header + littleEndian<quint32>({count}) + littleEndian<float>({9, 9, 9}) +
               littleEndian(kCoordinates) + "\n\n" + tail);
}

// The empty section comes first, so a reader that stopped at it would find no points.
const std::string kSurfVertices =
    "# HyperSurface 0.1 BINARY\nVertices 0\nVertices 3\n" + bigEndian(kCoordinates);

std::vector<FileContent> surf(const std::string& bytes)
{
    return {{"a.surf", bytes}};
}

// Two cells by one by one give 3 x 2 x 2 points. Only the diagonal of the vectors counts: x runs
// 1, 1.5, 2 from the 0.5, and the nines must leave no trace.
const std::string kRawHeader = "# scan\nN[]=  2 1\t1\nP[]= 1 2 3\nVx[]= 0.5 9 9\nVy[]= 9 1\n"
                               "Vz[]= 0 0 2\nName= 7 7 7\n";

std::vector<FileContent> raw(const std::string& values, const std::string& header = kRawHeader)
{
    return {{"a.raw", values}, {"a.rdhf", header}};
}

} // namespace

TEST(StlReader, ReadsTextFiles)
{
    const std::string twoFacets = kPoints + ", " + kPoints + " | 3: 0 1 2 3 4 5";
    // Facets after the closing line of a solid are skipped until another solid opens, and equal
    // points are not merged. The cut at 50 bytes falls within the second "vertex".
    expectRows({
        {"indented, capitals", stl("  solid\n" + kTextFacet + "ENDSOLID\n" + kTextFacet),
         kTriangle},
        {"no last line", stl("solid\n" + kTextFacet + kTextFacet), twoFacets},
        {"several solids",
         stl("solid a\n" + kTextFacet + "endsolid a\nsolid\nendsolid\nsolid b\n" + kTextFacet +
             "endsolid b\n"),
         twoFacets},
        {"keywords in capitals", stl(kCapitalFacets), twoFacets},
        {"no facets", stl("solid a\nendsolid a\n"), errNoPoints},
        {"ends inside a facet", stl("solid\n" + kTextFacet.substr(0, 50)), errUnexpectedEnd},
    });
    for (const char* first : {"solid left valve\n", "SOLID\tleft valve \r\n"})
        EXPECT_EQ(loadFiles(stl(first + kTextFacet)).model->meshes.at(0)->name.toStdString(),
                  "left valve");
}

TEST(StlReader, ReadsBinaryFiles)
{
    // A count of 2 asks for 184 bytes where 134 exist. A count of 0 gives no points even though a
    // facet's bytes follow.
    expectRows({
        {"plain", binaryStl("", 1), kTriangle},
        {"header like text", binaryStl("solid a\n", 1), kTriangle},
        {"header like text, padded", binaryStl("solid a\n", 1, "end"), kTriangle},
        {"header like text, cut short", binaryStl("solid a\n", 2), errUnexpectedEnd},
        {"largest count", binaryStl("", 0xFFFFFFFF), errUnexpectedEnd},
        {"no facets", binaryStl("", 0), errNoPoints},
        {"empty", stl(""), errNoPoints},
    });
}

TEST(AmiraReader, ReadsGoodFilesAndRefusesBrokenOnes)
{
    // The file counts points from 1, the expected text from 0. Its first 20 bytes end within the
    // second index, 7 bytes into the data.
    const std::string section = "\nTriangles 1\n" + bigEndian<qint32>({1, 2, 3});
    // Triangles of all sections add up, and a count of 0 or -1 adds none, whereas a negative count
    // of vertices is an error. The count of twenty nines does not fit 64 bits.
    expectRows({
        {"several sections",
         surf(kSurfVertices + section + "\nTriangles 0\nTriangles -1\nTriangles 1\n" +
              bigEndian<qint32>({3, 2, 1}) + "\n}"),
         kTriangle + " 2 1 0"},
        {"points only", surf(kSurfVertices), kPoints},
        {"no vertices", surf(section), errNoPoints},
        {"negative count", surf("Vertices -1\n"), errNoMemory},
        {"vertices cut short", surf("Vertices 99999999999999999999\n1234"), errUnexpectedEnd},
        {"triangles cut short", surf(kSurfVertices + section.substr(0, 20)), errUnexpectedEnd},
    });
}

TEST(AmiraReader, NamesAndColoursTheModelAfterAnOrgan)
{
    const struct {
        QString file;
        QString name;
        QColor color;
    } cases[] = {
        {"kidney_left.surf", "Vena_left", {108, 159, 237}},
        {"SKIN.SURF", "Skin", {255, 229, 187}},
        {"bone_KAMNI.surf", "Bone_KAMNI", {255, 255, 255}},
        {"opykol.surf", "opykol", {164, 5, 207}},
        {"liver.surf", "liver.surf", ModelClass().color()},
    };
    // The bytes are the same for every row, so the name and colour can come only from the file
    // name. The last row matches nothing and keeps its full name and the default colour.
    for (const auto& [file, name, color] : cases) {
        const auto model = loadFiles({{file, kSurfVertices}}).model;
        EXPECT_EQ(model->name, name) << qPrintable(file);
        EXPECT_EQ(model->color(), color) << qPrintable(file);
    }
}

TEST(AmiraReader, ListsTheSurfacesOfALoadScript)
{
    const TempFiles files;
    // Only the script is written, so listing cannot depend on the surfaces being there. The
    // commented line and the .am file are left out; a space in the name, capitals and a missing
    // last line end do no harm.
    const QString script = files.write("a.hx", "# [ load ${SCRIPTDIR}/no.surf ] x\n"
                                               "[ load ${SCRIPTDIR}/почка 1.surf ] setLabel a\r\n"
                                               "[ load ${SCRIPTDIR}/scan.am ] setLabel b\n"
                                               "  [ LOAD ${SCRIPTDIR}/b.SURF");
    QStringList names{"earlier"};
    EXPECT_EQ(readHxScript(script, names), errNone);
    EXPECT_EQ(names, (QStringList{"earlier", "почка 1.surf", "b.SURF"}));
    EXPECT_EQ(readHxScript(files.path("missing.hx"), names), errOpenFile);

    // Loading the script as a model succeeds but adds no blocks; its surfaces are reached through
    // the list of names.
    ModelClass model;
    EXPECT_EQ(loadFile(model, script, {}), errNone);
    EXPECT_EQ(model.blockCount(), 0);
}

TEST(RawReader, ReadsGoodFilesAndRefusesBrokenOnes)
{
    // Two cells take 8 bytes as floats and 16 as doubles, and the size of the file tells which it
    // holds.
    const std::string floats = littleEndian<float>({-1.5, 700});
    const std::string doubles = littleEndian<double>({-1.5, 700});
    const std::string volume = "1 2 3, 1.5 2 3, 2 2 3, 1 3 3, 1.5 3 3, 2 3 3, "
                               "1 2 5, 1.5 2 5, 2 2 5, 1 3 5, 1.5 3 5, 2 3 5"
                               " | 3 x 2 x 2 | Hausfild: -1.5 700";
    // Cut by one byte, the doubles leave 15 bytes, which are refused rather than read as floats
    // with a rest. The product of the three largest counts exceeds 64 bits, so it must not wrap to
    // a size that fits.
    expectRows({
        {"floats", raw(floats), volume},
        {"doubles and more", raw(doubles + "more"), volume},
        {"capitals", {{"a.RAW", floats}, {"a.Rdhf", kRawHeader}}, volume},
        {"floats cut short", raw(floats.substr(1)), errUnexpectedEnd},
        {"doubles cut short", raw(doubles.substr(1)), errUnexpectedEnd},
        {"more voxels than bytes", raw(floats, "N[]= 2147483647 2147483647 2147483647"),
         errUnexpectedEnd},
        {"key apart from its brackets", raw(floats, "N []= 2 1 1"), errUnknown},
        {"no header", {{"a.raw", floats}}, errOpenFile},
    });
}
