/*
 * Checks what happens around the parsing of a file: choice of a reader by suffix, search for
 * companion files, refusal of what cannot be read, and the memory that a load may take. Most tests
 * write small files into a temporary folder, load them with `loadAndPrepare` or `loadFiles`, and
 * compare the status and a few fields of the model. The companion tests call the path functions
 * directly, and the lattice test calls `loadFile` under an address space limit.
 */
#include "ReaderTable.h"
#include "SavedModels.h"
#include "base/MemoryGuard.h"
#include "formats/Companions.h"
#include "support/Blocks.h"
#include "support/MemoryLimit.h"
#include "support/TempFiles.h"

#include <QDir>
#include <QtEndian>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <stdexcept>

#include <gmock/gmock.h>

TEST(Load, NamesTheModelAfterAFileOfAnyNameAndShowsItsZone)
{
    const TempFiles files;
    // Letters beyond ASCII, a `%1` that `QString::arg` would replace, wildcard characters and a
    // suffix in capitals must all come through unchanged.
    const QString name = "Сердце %1 [a*].OFF";
    const auto [status, model] = loadAndPrepare(files.write(name, "OFF\n1 0\n1 2 3\n"));
    ASSERT_EQ(status, errNone);
    EXPECT_EQ(model->name, name);
    EXPECT_EQ(model->fileName, files.path(name));
    EXPECT_TRUE(model->isFromFile);
    EXPECT_THAT(model->shownZones, testing::ElementsAre(0));
    EXPECT_EQ(model->functionMode, FunctionMode::None);
}

TEST(Load, LeavesTheModelAloneForAnUnknownSuffix)
{
    const auto [status, model] = loadFiles({{"a.txt", "OFF\n1 0\n1 2 3\n"}});
    EXPECT_EQ(status, errFileType);
    EXPECT_TRUE(model->fileName.isEmpty());
    // Only the last suffix counts, so an inner ".off" does not make the file readable.
    EXPECT_FALSE(isSupportedFile("a.off.txt"));
}

namespace {

/// Three points and a triangle in big-endian numbers, as a file written in binary holds them.
std::string binaryVtk()
{
    std::string file = "# vtk DataFile Version 3.0\nt\nBINARY\nDATASET POLYDATA\nPOINTS 3 float\n";
    for (const float value : {0.F, 0.F, 0.F, 1.F, 0.F, 0.F, 0.F, 1.F, 0.F}) {
        // The swap works on the float's bits as an integer: 1.0F is 0x3F800000 and is written as
        // the bytes 3F 80 00 00.
        const auto bits = qToBigEndian(std::bit_cast<quint32>(value));
        file.append(reinterpret_cast<const char*>(&bits), sizeof bits);
    }
    file += "\nPOLYGONS 1 4\n";
    // The 4 in "POLYGONS 1 4" counts these integers: the number of corners, then three corner
    // indices.
    for (const qint32 value : {3, 0, 1, 2}) {
        const auto bits = qToBigEndian(value);
        file.append(reinterpret_cast<const char*>(&bits), sizeof bits);
    }
    return file;
}

std::vector<FileContent> savedStarCd(const ModelClass& model)
{
    return {{"a.vrt", savedBytes(model, SaveFormat::StarCD, ".vrt")},
            {"a.cel", savedBytes(model, SaveFormat::StarCD, ".cel")}};
}

} // namespace

// Files that other programs write, and one that this program writes for others to read.
TEST(Load, RefusesFilesThatItDoesNotReadWithTheirCause)
{
    const auto tetrahedra = modelToSave(makeTetrahedra(1, 1, 1));
    // In the row with points numbered from 1, four points have the indices 0 to 3, so corner 4
    // lies outside and gives errPointIndex. The StarCD row feeds the reader this program's own
    // output: tetrahedra can be saved in that format but are refused on loading.
    expectRows({
        {"binary VTK", {{"a.vtk", binaryVtk()}}, errFileType},
        {"Tecplot elements in blocks",
         {{"a.dat", "TITLE = \"t\"\nVARIABLES = \"X\" \"Y\" \"Z\" \"p\"\n"
                    "ZONE NODES = 4, ELEMENTS = 1,\n"
                    "DATAPACKING = BLOCK, ZONETYPE = FETETRAHEDRON, "
                    "VARLOCATION = ([4] = CELLCENTERED)\n"
                    "0 1 0 0\n0 0 1 0\n0 0 0 1\n7\n1 2 3 4\n"}},
         errPrimitiveType},
        {"StarCD tetrahedra that this program saved", savedStarCd(*tetrahedra), errPrimitiveType},
        {"VTK points numbered from 1",
         {{"a.vtk", "# vtk DataFile Version 2.0\nt\nASCII\nDATASET UNSTRUCTURED_GRID\n"
                    "POINTS 4 double\n0 0 0\n1 0 0\n0 1 0\n0 0 1\n\nCELLS 1 5\n4 1 2 3 4\n\n"
                    "CELL_TYPES 1\n10\n\nCELL_DATA 1\nSCALARS region int 1\n"
                    "LOOKUP_TABLE default\n1\n"}},
         errPointIndex},
        {"a mesh of another suffix",
         {{"a.msh", "$MeshFormat\n4.1 0 8\n$EndMeshFormat\n"}},
         errFileType},
    });
}

TEST(Load, EveryReaderReportsAMissingFile)
{
    const TempFiles files;
    for (const QString suffix :
         {"surf", "off", "mesh", "dat", "tec", "vtk", "ply", "obj", "Stl", "vrt", "cel", "raw"})
        EXPECT_EQ(loadAndPrepare(files.path("a." + suffix)).status, errOpenFile)
            << qPrintable(suffix);
}

TEST(Load, ShowsVertexFunctionsRatherThanCellFunctions)
{
    // The .bb companion gives the one edge the value 5. With both point references 0 that cell
    // function is shown; a single reference other than 0 is enough to make a vertex function,
    // which then goes first.
    const auto modeWithLastReference = [](const std::string& reference) {
        return loadFiles({{"a.mesh",
                           "Vertices\n2\n0 0 0 0\n1 0 0 " + reference + "\nEdges\n1\n1 2 0\nEnd\n"},
                          {"a.bb", "3 1 1 1\n5\n"}})
            .model->functionMode;
    };
    EXPECT_EQ(modeWithLastReference("0"), FunctionMode::Cell);
    EXPECT_EQ(modeWithLastReference("1"), FunctionMode::Vertex);
}

TEST(Load, FindsACompanionWhateverTheCaseOfItsEnding)
{
    const TempFiles files;
    ASSERT_TRUE(QDir().mkdir(files.path("run.1")));
    // Dots in the folder and inside the file name show that only the last ending is exchanged.
    const QString path = files.path("run.1/scan.final.vrt");
    EXPECT_EQ(companionPath(path, ".cel"), files.path("run.1/scan.final.cel"));
    const QString capitals = files.write("run.1/scan.final.CEL", "x");
    EXPECT_EQ(QFileInfo(companionPath(path, ".cel")), QFileInfo(capitals));
}

TEST(Load, FindsACompanionWithoutListingItsFolder)
{
    const TempFiles files;
    // Both files are written before the watch starts, since creating them would itself queue open
    // events.
    files.write("scan.vrt", "x");
    const QString capitals = files.write("scan.CeL", "x");
    const int watcher = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watcher, 0);
    ASSERT_GE(inotify_add_watch(watcher, QFile::encodeName(files.path("")).constData(),
                                IN_OPEN | IN_ACCESS),
              0);
    EXPECT_EQ(QFileInfo(companionPath(files.path("scan.vrt"), ".cel")), QFileInfo(capitals));
    EXPECT_THAT(existingCompanions(files.path("scan.vrt"), ".cel"), testing::ElementsAre(capitals));
    // The buffer must have room for a whole event with its file name. With too small a buffer
    // `read` would also return -1, and the check would pass although the folder had been opened.
    std::array<char, 4096> events{};
    EXPECT_EQ(read(watcher, events.data(), events.size()), -1) << "the folder was read";
    close(watcher);
}

TEST(Load, OpensOnlyRegularFiles)
{
    const TempFiles files;
    // Opening a FIFO for reading blocks until a writer comes, so a reader that opened one without
    // checking its kind would hang here instead of failing.
    const auto fifo = [&](const QString& name) {
        const QString path = files.path(name);
        if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            throw std::runtime_error("cannot make a FIFO");
        return path;
    };
    for (const QString name : {"x.stl", "x.off", "x.mesh", "x.vtk", "x.surf", "x.raw", "x.hx"})
        EXPECT_EQ(loadAndPrepare(fifo(name)).status, errOpenFile) << qPrintable(name);
    QStringList names;
    // The loop above has already made x.hx as a FIFO; this calls the script reader directly.
    EXPECT_EQ(readHxScript(files.path("x.hx"), names), errOpenFile);
    ASSERT_TRUE(QDir().mkdir(files.path("d.off")));
    EXPECT_EQ(loadAndPrepare(files.path("d.off")).status, errOpenFile) << "a folder";

    // A companion that is no regular file is as good as missing.
    const QString mesh = files.write("y.mesh", "Vertices\n1\n0 0 0 0\nEdges\n1\n1 1 0\nEnd\n");
    fifo("y.bb");
    EXPECT_EQ(loadAndPrepare(mesh).status, errNone);
    // Unlike the .bb file above, the .cel file is required, so the load fails without it.
    fifo("z.cel");
    EXPECT_EQ(loadAndPrepare(files.write("z.vrt", "1 0 0 0\n")).status, errOpenFile);
    fifo("w_data.dat");
    EXPECT_EQ(loadAndPrepare(files.write("w.dat", "VARIABLES = \"X\", \"Y\", \"Z\"\n"
                                                  "ZONE I=2 J=1 K=1 F=POINT\n0 0 0\n1 2 3\n"))
                  .status,
              errNone);
    EXPECT_THAT(existingCompanions(mesh, ".bb"), testing::IsEmpty());
}

// Its points alone would fit, but with the data to draw its faces the lattice needs more than
// twice that: it is refused before any of it is taken, not half-way through being drawn.
TEST(Load, RefusesALatticeThatCannotBeHeldAtOnce)
{
    const TempFiles files;
    // The text stops after the dimensions, so the refusal has to follow from 4000 * 4000 * 2 = 32
    // million points alone.
    const QString vtk =
        files.write("big.vtk", "# vtk DataFile Version 3.0\nbig\nASCII\n"
                               "DATASET STRUCTURED_POINTS\nDIMENSIONS 4000 4000 2\n");
    const QString raw = files.write("big.raw", std::string(4 * 3999 * 3999, '\0'));
    files.write("big.rdhf", "N[]= 3999 3999 1\n");
    const AddressSpaceLimit limit(1 << 30);
    EXPECT_LE(freeMemoryBytes(), 1 << 30);
    // The peak is taken after the files are written, so building the 64 MB of voxels is not
    // charged to the loads. The bound of 200 MB leaves room to read those voxels once, but 32
    // million points would need 384 MB even with four-byte coordinates.
    const double peakBefore = peakResidentBytes();
    for (const QString& path : {vtk, raw}) {
        ModelClass model;
        EXPECT_EQ(loadFile(model, path, {}), errNoMemory) << qPrintable(path);
        EXPECT_TRUE(model.grids.empty());
    }
    // The voxels of the raw file are read; no points are made.
    EXPECT_LT(peakResidentBytes() - peakBefore, 200e6);
}
