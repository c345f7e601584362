#include "formats/Companions.h"
#include "support/TempFiles.h"

#include <QDir>

#include <gmock/gmock.h>

TEST(Load, NamesTheModelAfterAFileOfAnyNameAndShowsItsZone)
{
    const TempFiles files;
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
    EXPECT_FALSE(isSupportedFile("a.off.txt"));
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
    const QString path = files.path("run.1/scan.final.vrt");
    EXPECT_EQ(companionPath(path, ".cel"), files.path("run.1/scan.final.cel"));
    const QString capitals = files.write("run.1/scan.final.CEL", "x");
    EXPECT_EQ(QFileInfo(companionPath(path, ".cel")), QFileInfo(capitals));
}
