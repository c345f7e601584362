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
