#include "formats/Readers.h"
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
