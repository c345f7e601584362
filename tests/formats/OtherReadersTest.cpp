/*
 * Saves models with this program's writers and lets a separate Python script read the files, so
 * that a mistake shared by our writer and our reader cannot hide. `description` saves the model,
 * runs the script and returns what it prints; each test compares that with text put together from
 * the constants below.
 */
#include "SavedModels.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

constexpr int kPatienceMs = 300'000;

// Mesh points go round the bottom of the unit cube and then round the top, while grid points run
// along x first, then y, then z. The third and fourth points of each four therefore change places.
const std::string kMeshPoints = " 0 0 0 1 0 0 1 1 0 0 1 0 0 0 1 1 0 1 1 1 1 0 1 1";
const std::string kGridPoints = " 2 0 0 3 0 0 2 1 0 3 1 0 2 0 1 3 0 1 2 1 1 3 1 1";
const std::string kPointsLine = "points:" + kMeshPoints + kGridPoints + "\n";

/// What a reader that is not ours finds in the saved model.
std::string description(SaveFormat format, const QString& suffix,
                        const ModelClass& model = *everyKindModel())
{
    const TempFiles folder;
    const QString path = folder.path("saved" + suffix);
    EXPECT_EQ(saveFile(model, format, path, {}), errNone);

    // A preloaded sanitizer would report the interpreter's leaks.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("LD_PRELOAD");
    QProcess script;
    script.setProcessEnvironment(environment);
    script.start(NORVEXA_SOURCE_DIR "/tests/formats/describe_file.py", {path});
    EXPECT_TRUE(script.waitForFinished(kPatienceMs)) << qPrintable(script.errorString());
    EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    return script.readAllStandardOutput().toStdString();
}

} // namespace

TEST(OtherReaders, VtkWithAFunctionWithoutName)
{
    const auto model = everyKindModel();
    model->vertexFunctionNames << "";
    for (BasicClass* block : model->blocks())
        addVertexField(*block, [](const _DREAL3& p) { return p.z; });
    // Heat is x + 2y + 4z, so point (1, 1, 0) has 3. The nameless function is called after its
    // index, 1, and the grid's cell, which has no material, gets 0.
    EXPECT_EQ(description(SaveFormat::VTK, ".vtk", *model),
              kPointsLine + "cells: 1x2 1x3 2x4 2x5 1x6 2x8\n"
                            "heat: 0 1 3 2 4 5 7 6 2 3 4 5 6 7 8 9\n"
                            "VertexFunc1: 0 0 0 0 1 1 1 1 0 0 0 0 1 1 1 1\n"
                            "material: 1 2 3 4 5 6 7 8 0\n");
}

TEST(OtherReaders, Mesh)
{
    // Pyramid 6 becomes four triangles and a quadrilateral, prism 7 two triangles and three
    // quadrilaterals, and pentagon 4 three triangles.
    EXPECT_EQ(description(SaveFormat::MESH, ".mesh"),
              kPointsLine + "cells: 1x2 10x3 6x4 2x8\n"
                            "references: 1 2 7 7 6 6 6 6 4 4 4 3 7 7 7 6 5 8 0\n");
}

TEST(OtherReaders, ObjAndPly)
{
    const std::string faces = kPointsLine + "cells: 1x2 11x3 17x4 1x5\n";
    std::string groups = "GroupIds:"; // Which that reader gives every polygon, and no segment.
    // 11 triangles, 17 quadrilaterals and a pentagon make 29 polygons.
    for (int polygon = 0; polygon < 29; ++polygon)
        groups += " 0";
    EXPECT_EQ(description(SaveFormat::OBJ, ".obj"), faces + groups + "\n");
    EXPECT_EQ(description(SaveFormat::PLY, ".ply"), faces);
}

TEST(OtherReaders, Stl)
{
    // All faces are cut into triangles: 11 + 2 * 17 + 3 = 48. Points come in the order in which
    // facets first use them.
    for (const SaveFormat format : {SaveFormat::BinarySTL, SaveFormat::TextSTL})
        EXPECT_EQ(description(format, ".stl"),
                  "points: 0 0 0 1 0 0 1 1 0 0 0 1 1 0 1 1 1 1 0 1 1 0 1 0"
                  " 2 0 0 3 0 0 3 1 0 2 1 0 2 0 1 3 0 1 3 1 1 2 1 1\ncells: 48x3\n");
}

TEST(OtherReaders, TecplotUpToTheSegments)
{
    std::string zones = "points:" + kGridPoints + "\ncells: 1x8\nheat 0: 2 3 4 5 6 7 8 9\n";
    for (const char* cells : {"1x3", "1x4", "3x3", "1x4", "1x8", "1x8", "1x8"})
        zones += "points:" + kMeshPoints + "\ncells: " + cells + "\nheat 0: 0 1 3 2 4 5 7 6\n";
    EXPECT_EQ(description(SaveFormat::DAT, ".dat"), zones);
}
