#include "formats/Readers.h"
#include "support/MemoryLimit.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

namespace {

using Reader = errors (*)(ModelClass&, const QString&);

errors loadVtkFile(ModelClass& model, const QString& path)
{
    return loadVTK(model, path, {});
}

const struct {
    const char* suffix;
    Reader read;
} kReaders[] = {
    {"off", loadOFF},     {"obj", loadOBJ},     {"ply", loadPLY}, {"stl", loadSTL},
    {"vrt", loadStarCD},  {"surf", loadSURF},   {"raw", loadRAW}, {"mesh", loadMESH},
    {"vtk", loadVtkFile}, {"dat", loadTecplot},
};

} // namespace

// The size of such a file is 0, and reading it never ends.
TEST(EndOfInput, EveryReaderStopsWhereTheSizeOfTheFileSays)
{
    for (const char* device : {"/dev/zero", "/dev/urandom"}) {
        const TempFiles files;
        for (const char* companion : {"a.cel", "a.rdhf", "a.bb"})
            QFile::link(device, files.path(companion));
        for (const auto& [suffix, read] : kReaders) {
            const QString path = files.path(QString("a.") + suffix);
            ASSERT_TRUE(QFile::link(device, path));
            ModelClass model;
            EXPECT_NE(read(model, path), errNone) << device << ' ' << suffix;
        }
    }
}

namespace {

/// A file of that size on disk that holds only `start`: the rest is a hole, which reads as NUL
/// bytes and takes neither room nor time to make.
void writeSparse(const QString& path, std::string_view start)
{
    constexpr qint64 kSize = qint64{2} << 30;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(start.data(), std::ssize(start)), std::ssize(start));
    ASSERT_TRUE(file.resize(kSize));
}

errors openInWindowWay(const QString& path)
{
    if (!isModelList(path))
        return loadAndPrepare(path).status;
    ModelListContents contents;
    return expandModelList(path, contents);
}

} // namespace

// A line that no line end closes would otherwise be held whole to see whether the file is of
// the format, which takes gigabytes.
TEST(EndOfInput, EveryTextReaderRefusesAFileWithoutLineEndsAtOnce)
{
    const std::string letters(std::size_t{64} << 10, 'a');
    const struct {
        const char* opened;
        const char* large; ///< The file that is mostly a hole.
        std::string lead;  ///< What the file begins with before the letters or the hole.
        std::vector<FileContent> beside;
    } files[] = {
        {"a.off", "a.off", "", {}},
        {"a.off", "a.off", "OFF\n1 0\n", {}},
        {"a.obj", "a.obj", "", {}},
        {"a.vtk", "a.vtk", "", {}},
        {"a.dat", "a.dat", "", {}},
        {"a.tec", "a.tec", "", {}},
        {"a.mesh", "a.mesh", "", {}},
        {"a.mesh", "a.bb", "", {{"a.mesh", "Vertices\n1\n0 0 0 0\nEnd\n"}}},
        {"a.ply", "a.ply", "", {}},
        {"a.ply", "a.ply", "ply\nformat ascii 1.0\nelement vertex 1\nend_header\n", {}},
        // Letters to the end of the header keep it from looking binary.
        {"a.stl", "a.stl", "solid " + std::string(100, 's'), {}},
        {"a.vrt", "a.vrt", "", {{"a.cel", ""}}},
        {"a.cel", "a.cel", "", {{"a.vrt", "1 0 0 0\n"}}},
        {"a.hx", "a.hx", "", {}},
        {"a.raw", "a.rdhf", "", {{"a.raw", ""}}},
    };
    const AddressSpaceLimit limit(512 << 20);
    const double peakBefore = peakResidentBytes();
    for (const auto& file : files) {
        for (const std::string& rest : {std::string(), letters}) {
            const TempFiles folder;
            for (const FileContent& companion : file.beside)
                folder.write(companion.name, companion.bytes);
            writeSparse(folder.path(file.large), file.lead + rest);
            EXPECT_EQ(openInWindowWay(folder.path(file.opened)), errFileType)
                << file.large << " after " << file.lead << (rest.empty() ? "" : "letters");
        }
    }
    EXPECT_LT(peakResidentBytes() - peakBefore, 64 << 20);
}

// Writers put as many values on a line as they like, and a file that has shown its format reads
// however long its lines of data are.
TEST(EndOfInput, LinesOfDataMayBeLongerThanAnyHeaderLine)
{
    constexpr int kCount = 300'000;
    std::string values;
    for (int value = 0; value < kCount; ++value)
        values += "0.25 ";
    std::string polyline = "l";
    std::string edges;
    for (int point = 0; point < kCount; ++point) {
        polyline += point % 2 == 0 ? " 1" : " 2";
        edges += "1 2 0\n";
    }
    const struct {
        const char* what;
        std::vector<FileContent> files;
        int points;
    } files[] = {
        {"VTK points on one line",
         {{"a.vtk",
           "# vtk DataFile Version 3.0\nt\nASCII\nDATASET POLYDATA\nPOINTS 100000 float\n" +
               values + "\n"}},
         kCount / 3},
        {"Tecplot variables on a line each",
         {{"a.dat", "VARIABLES = \"X\" \"Y\" \"Z\"\nZONE I=300000, DATAPACKING=BLOCK\n" + values +
                        "\n" + values + "\n" + values + "\n"}},
         kCount},
        {"OBJ polyline", {{"a.obj", "v 0 0 0\nv 1 0 0\n" + polyline + "\n"}}, 2},
        {"MESH solution of the cells",
         {{"a.mesh", "Vertices\n2\n0 0 0 0\n1 0 0 0\nEdges\n300000\n" + edges + "End\n"},
          {"a.bb", "3 1 300000 1\n" + values + "\n"}},
         2},
    };
    for (const auto& file : files) {
        const LoadResult result = loadFiles(file.files);
        ASSERT_EQ(result.status, errNone) << file.what;
        EXPECT_EQ(result.model->blocks().front()->CountOfVertices(), file.points) << file.what;
    }
}
