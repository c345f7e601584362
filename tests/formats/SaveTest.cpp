/*
 * Saves small models into temporary folders and compares what is then on disk with what was there
 * before. The tests share a table of formats and the files that a save to "run" makes. Several put
 * "old" into those files first, so that a failed save shows as an unchanged folder and a good one
 * as new contents. Failures come from a file size limit on the process, a folder that is missing
 * or stands in a file's place, and write steps told to fail.
 */
#include "SavedModels.h"
#include "formats/OutputFiles.h"
#include "support/Blocks.h"

#include <QDir>

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <cerrno>
#include <map>

namespace {

// The names stand in the order in which filesAffectedBySave lists the files.
// FirstOfAPairWaitsForTheSecond needs that order too: it takes its size limit from the first name
// and blocks the second.
struct FormatFiles {
    SaveFormat format;
    QStringList names;
};

const FormatFiles kFormatFiles[] = {
    {SaveFormat::OFF, {"run.off"}},
    {SaveFormat::MESH, {"run.mesh", "run.bb"}},
    {SaveFormat::VTK, {"run.vtk"}},
    {SaveFormat::OBJ, {"run.obj"}},
    {SaveFormat::PLY, {"run.ply"}},
    {SaveFormat::DAT, {"run.dat"}},
    {SaveFormat::StarCD, {"run.vrt", "run.cel"}},
    {SaveFormat::BinarySTL, {"run.stl"}},
    {SaveFormat::TextSTL, {"run.stl"}},
};

// Lowers the soft limit on file size for the whole process and puts the old one back on
// destruction. The hard limit is kept, since an unprivileged process could not raise it again. A
// write past the limit raises SIGXFSZ, which ends a process by default; the tests count on an
// error from the write instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        const rlimit limit{bytes, m_previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_previous); }

private:
    rlimit m_previous{};
};

// The limit is lifted when this returns, before the caller reads the folder or saves again. It
// holds for each file by itself, not for their sum.
errors saveWithin(rlim_t bytes, const ModelClass& model, SaveFormat format, const QString& path)
{
    const FileSizeLimit limit(bytes);
    return saveFile(model, format, path, {});
}

using Contents = std::map<std::string, std::string>;

Contents contentsOf(const TempFiles& folder)
{
    Contents contents;
    // Hidden files are listed so that a draft left under a dot name shows up when two results are
    // compared.
    for (const QString& name : QDir(folder.path(".")).entryList(QDir::Files | QDir::Hidden))
        contents[name.toStdString()] = folder.read(name);
    return contents;
}

/// Returns their paths.
QStringList writeOldFiles(const TempFiles& folder, const QStringList& names)
{
    QStringList paths;
    for (const QString& name : names)
        paths << folder.write(name, "old");
    return paths;
}

} // namespace

TEST(Save, OnlyAModelSuffixIsReplaced)
{
    // The suffix of another format is replaced whatever its case, as in "run.v2.VTK", while ".v2"
    // and ".txt" count as part of the name and get ".off" appended. In "a.stl/run" the suffix is
    // the folder's and must stay.
    const std::pair<QString, QString> cases[] = {
        {"run", "run.off"},           {"run.v2.off", "run.v2.off"}, {"run.v2", "run.v2.off"},
        {"run.v2.VTK", "run.v2.off"}, {"run.txt", "run.txt.off"},   {"a.stl/run", "a.stl/run.off"},
    };
    for (const auto& [chosen, written] : cases) {
        const TempFiles folder;
        QDir().mkdir(folder.path("a.stl"));
        EXPECT_EQ(saveFile(ModelClass(), SaveFormat::OFF, folder.path(chosen), {}), errNone);
        EXPECT_EQ(folder.read(written), "OFF\n0 0 0\n") << qPrintable(chosen);
    }
}

TEST(Save, ReplacesTheFilesThatItAnnounces)
{
    const auto model = everyKindModel();
    for (const auto& [format, names] : kFormatFiles) {
        SCOPED_TRACE(qPrintable(names.front()));
        const TempFiles folder;
        EXPECT_TRUE(filesAffectedBySave(*model, format, folder.path("run"), {}).isEmpty());
        const QStringList paths = writeOldFiles(folder, names);
        EXPECT_EQ(filesAffectedBySave(*model, format, folder.path("run"), {}), paths);

        EXPECT_EQ(saveFile(*model, format, folder.path("run"), {}), errNone);
        EXPECT_EQ(countOf(contentsOf(folder)), names.size());
        EXPECT_THAT(contentsOf(folder),
                    testing::Each(testing::Pair(testing::_, testing::Ne("old"))));
    }
}

// A model without functions writes no solution, so the save has to announce and delete the old
// one, whether it ends in .bb or .BB. The name must match the mesh's: run.2.bb stays.
TEST(Save, MeshWithoutFunctionsRemovesTheOldSolutionOnceItIsWritten)
{
    const auto model = modelToSave(makeTriangles(1, 1));
    for (const char* solution : {"run.bb", "run.BB"}) {
        const TempFiles folder;
        const QStringList paths = writeOldFiles(folder, {"run.mesh", solution});
        folder.write("run.2.bb", "other");
        EXPECT_EQ(filesAffectedBySave(*model, SaveFormat::MESH, paths[0], {}), paths);

        // Ten bytes are too few for the mesh. This save has to come before the good one, which
        // removes the solution whose survival is checked here.
        EXPECT_EQ(saveWithin(10, *model, SaveFormat::MESH, paths[0]), errUnknown);
        EXPECT_EQ(folder.read(solution), "old");
        EXPECT_EQ(saveFile(*model, SaveFormat::MESH, paths[0], {}), errNone);
        EXPECT_FALSE(QFile::exists(paths[1]));
        EXPECT_EQ(folder.read("run.2.bb"), "other");
    }
}

TEST(Save, MeshKeepsCellValuesInItsSolution)
{
    const TempFiles folder;
    // The references make a vertex function, which the solution does not hold.
    const QString path = folder.write("a.mesh", "Vertices\n3\n0 0 0 0\n1 0 0 0\n0 1 0 1\n"
                                                "Triangles\n1\n1 2 3 7\nEdges\n1\n1 2 0\nEnd\n");
    // The header means 3 dimensions, 2 functions, 2 cells, and 1 for values at cells. In the order
    // of a.mesh the triangle has 1.5 and 2.5 and the edge 3.5 and 4.5. The save writes the edge
    // first, so the pairs change places in the bytes expected below, and loading again must still
    // give both cells their own values.
    folder.write("a.bb", "3 2 2 1\n1.5 2.5 3.5 4.5\n");
    const auto read = loadAndPrepare(path).model;
    ASSERT_EQ(read->cellFunctionNames, (QStringList{"Function0", "Function1"}));
    ASSERT_EQ(saveFile(*read, SaveFormat::MESH, path, {}), errNone);
    EXPECT_EQ(folder.read("a.bb"),
              "3 2 2 1\n 3.50000000e+00 4.50000000e+00 1.50000000e+00 2.50000000e+00");
    const auto again = loadAndPrepare(path).model;
    EXPECT_EQ(again->cellFunctionNames, read->cellFunctionNames);
    EXPECT_EQ(again->meshes.at(0)->cellFunctions, read->meshes.at(0)->cellFunctions);

    // Split cells give each of their pieces their values; a grid's cells follow the meshes'.
    auto mesh = makeMesh(
        makeGrid(2, 2, 2)->points,
        {{cellTriangle, {0, 1, 2}}, {cellQuad, {0, 1, 3, 2}}, {cellPrism, {0, 1, 2, 4, 5, 6}}});
    mesh->cellFunctions.push_back(mesh->makeCellTable(0.0));
    mesh->cellFunctions[0][cellTriangle] = {1};
    mesh->cellFunctions[0][cellQuad] = {2};
    mesh->cellFunctions[0][cellPrism] = {3};
    const auto model = modelToSave(std::move(mesh), withCellNumbers(makeGrid(2, 2, 2), 9));
    ASSERT_EQ(saveFile(*model, SaveFormat::MESH, folder.path("b"), {}), errNone);
    const auto split = loadAndPrepare(folder.path("b.mesh")).model;
    const KindTable<_DREAL>& values = split->meshes.at(0)->cellFunctions.at(0);
    // The prism of value 3 is written as its two triangles and three quads, which follow the
    // mesh's own triangle and quad: 1, 3, 3 and 2, 3, 3, 3. The grid's one hexahedron keeps its 9.
    EXPECT_THAT(values[cellTriangle], testing::ElementsAre(1, 3, 3));
    EXPECT_THAT(values[cellQuad], testing::ElementsAre(2, 3, 3, 3));
    EXPECT_THAT(values[cellHexahedron], testing::ElementsAre(9));
}

// Saving through the link has to fill real/y.mesh and leave x.mesh a link. The solution takes both
// folder and name from the target, so it is real/y.bb and not x.bb, when it is written as well as
// when it is removed.
TEST(Save, MeshPutsItsSolutionBesideTheFileThatALinkPointsTo)
{
    const TempFiles folder;
    ASSERT_TRUE(QDir().mkdir(folder.path("real")));
    const QString target = folder.write("real/y.mesh", "old");
    folder.write("real/y.bb", "old");
    const QString link = folder.path("x.mesh");
    ASSERT_TRUE(QFile::link(target, link));

    const auto withValues = modelToSave(withField(makeTriangles(1, 1), [](auto) { return 5; }));
    EXPECT_EQ(filesAffectedBySave(*withValues, SaveFormat::MESH, link, {}),
              (QStringList{link, folder.path("real/y.bb")}));
    ASSERT_EQ(saveFile(*withValues, SaveFormat::MESH, link, {}), errNone);
    EXPECT_EQ(folder.read("real/y.bb"),
              "3 1 4 2\n 5.00000000e+00 5.00000000e+00 5.00000000e+00 5.00000000e+00");
    EXPECT_FALSE(QFileInfo::exists(folder.path("x.bb")));
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    ASSERT_EQ(saveFile(*modelToSave(makeTriangles(1, 1)), SaveFormat::MESH, link, {}), errNone);
    EXPECT_FALSE(QFileInfo::exists(folder.path("real/y.bb")));
    EXPECT_THAT(folder.read("real/y.mesh"), testing::StartsWith("MeshVersionFormatted"));
}

TEST(Save, MissingFolder)
{
    const TempFiles folder;
    for (const FormatFiles& files : kFormatFiles)
        EXPECT_EQ(saveFile(*everyKindModel(), files.format, folder.path("missing/run"), {}),
                  errOpenFile);
}

TEST(Save, FailureHalfwayLeavesTheOldFiles)
{
    // The small model fails in the last flush, the large one while it is being written.
    const std::unique_ptr<ModelClass> models[] = {everyKindModel(),
                                                  modelToSave(makeHexahedra(20, 20, 20))};
    for (const auto& model : models) {
        for (const auto& [format, names] : kFormatFiles) {
            SCOPED_TRACE(qPrintable(names.front()));
            const TempFiles folder;
            writeOldFiles(folder, names);
            const Contents before = contentsOf(folder);
            EXPECT_EQ(saveWithin(100, *model, format, folder.path("run")), errUnknown);
            EXPECT_EQ(contentsOf(folder), before);
        }
    }
}

// The second file must be longer than the first, so that a limit of the first one's size lets that
// one pass and stops the other. For MESH the ten functions see to it: 10 values at 8 points, 15
// characters each, are about 1200 bytes in run.bb.
TEST(Save, FirstOfAPairWaitsForTheSecond)
{
    const auto model = modelToSave(makeTetrahedra(1, 1, 1));
    for (int function = 0; function < 10; ++function) {
        model->vertexFunctionNames << QString::number(function);
        model->meshes[0]->addVertexFunction(std::vector<_DREAL>(8));
    }
    for (const auto& [format, names] : kFormatFiles) {
        if (names.size() != 2)
            continue;
        const TempFiles folder;
        writeOldFiles(folder, names);
        const Contents before = contentsOf(folder);
        const rlim_t firstSize = savedBytes(*model, format, names[0].mid(3)).size();
        EXPECT_EQ(saveWithin(firstSize, *model, format, folder.path("run")), errUnknown);
        EXPECT_EQ(contentsOf(folder), before);

        // A folder under the second name cannot be replaced by a file. The first file must still
        // be old afterwards, so it may not be replaced before the second has been opened.
        QFile::remove(folder.path(names[1]));
        QDir().mkdir(folder.path(names[1]));
        EXPECT_EQ(saveFile(*model, format, folder.path("run"), {}), errOpenFile);
        EXPECT_EQ(folder.read(names[0]), "old");
    }
}

TEST(Save, AFailureAtAnyStepLeavesTheOldSetAndNoDraft)
{
    const auto hexahedra = modelToSave(makeHexahedra(1, 1, 2));
    const auto withFunctions = everyKindModel();
    const auto coordinatesOnly = modelToSave(makeGrid(2, 2, 2));
    // The solution of the last is an old one that would be read with the new mesh.
    const struct {
        SaveFormat format;
        const ModelClass& model;
        QStringList names;
        // How many files the save writes. The last row names two but writes one, because its
        // run.bb is deleted.
        std::size_t written;
    } saves[] = {
        {SaveFormat::StarCD, *hexahedra, {"run.vrt", "run.cel"}, 2},
        {SaveFormat::MESH, *withFunctions, {"run.mesh", "run.bb"}, 2},
        {SaveFormat::MESH, *coordinatesOnly, {"run.mesh", "run.bb"}, 1},
    };
    const WriteStep steps[] = {WriteStep::Open, WriteStep::Fill, WriteStep::Sync,
                               WriteStep::Replace};
    for (const auto& [format, model, names, written] : saves) {
        SCOPED_TRACE(qPrintable(names.join(' ')));
        const TempFiles folder;
        const QStringList paths = writeOldFiles(folder, names);
        const Contents before = contentsOf(folder);
        EXPECT_EQ(filesAffectedBySave(model, format, folder.path("run"), {}), paths);
        // A pair goes through 7 failing saves: both files at three steps, then file 1 alone at
        // Replace. The row that writes one file goes through 4. The good save after the loop needs
        // each failure to be used up by the save that follows it.
        for (const WriteStep step : steps)
            // Once one file is replaced, only a broken disk could refuse the others. The first
            // file is replaced last.
            for (std::size_t file = step == WriteStep::Replace ? written - 1 : 0; file < written;
                 ++file) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(step) << ' ' << file);
                failNextWrite(step, file, ENOSPC);
                EXPECT_EQ(saveFile(model, format, folder.path("run"), {}), errNoSpace);
                EXPECT_EQ(contentsOf(folder), before);
            }
        ASSERT_EQ(saveFile(model, format, folder.path("run"), {}), errNone);
        EXPECT_EQ(countOf(contentsOf(folder)), written);
        EXPECT_EQ(loadAndPrepare(paths[0]).status, errNone);
    }
}

TEST(Save, ANameAsLongAsTheSystemAllowsIsSavedOver)
{
    // With ".vrt", names of 250 and 255 bytes; a Cyrillic letter takes two.
    const QChar cyrillic(0x0436);
    // 246 + 4 and 2 * 123 + 4 make 250 bytes; 251 + 4 and 2 * 125 + 1 + 4 make 255. At 255 a draft
    // name cannot be formed by adding to the full name.
    for (const QString& stem : {QString(246, 'a'), QString(251, 'a'), QString(123, cyrillic),
                                QString(125, cyrillic) + 'a'}) {
        SCOPED_TRACE(stem.toUtf8().size());
        const TempFiles folder;
        const auto model = modelToSave(makeHexahedra(1, 1, 2));
        // The first save creates the files and the next two replace them, so both paths are tried
        // with the long name.
        for (int save = 0; save < 3; ++save)
            ASSERT_EQ(saveFile(*model, SaveFormat::StarCD, folder.path(stem), {}), errNone);
        EXPECT_EQ(QDir(folder.path(".")).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{stem + ".cel", stem + ".vrt"}));
        EXPECT_EQ(loadAndPrepare(folder.path(stem + ".vrt")).status, errNone);
    }
}
