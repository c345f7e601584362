/*
 * Opens files through the dialog, drops, lists of files, the recent menu and refresh, and checks
 * which models appear, which one is active and what is reported. Failures are provoked with
 * missing, truncated or unpreparable files, with FIFOs and with too little memory. A test queues
 * the answer to a message box before the step that brings it up, because the box is answered while
 * that step runs. Index 0 of the models is the Scene, so loaded models count from 1.
 */
#include "app/support/Screen.h"
#include "app/support/WindowTest.h"
#include "support/MemoryLimit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>

#include <sys/stat.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Opening : public WindowTest {
protected:
    // Writes one load line for each entry and returns the path of the list. The entry "cube.off"
    // becomes "[ load ${SCRIPTDIR}/cube.off ] setLabel part.surf", so entries must be relative to
    // the folder of the list, not full paths.
    QString writeList(const QString& name, const QStringList& entries)
    {
        QString text;
        for (const QString& entry : entries)
            text += "[ load ${SCRIPTDIR}/" + entry + " ] setLabel part.surf\n";
        return files.write(name, text.toStdString());
    }

    QMenu& recentMenu() const { return child<QMenu>(window(), "menuRecentFiles"); }

    QList<QAction*> recentEntries() const
    {
        QList<QAction*> entries;
        // Keeps the entries that are visible and carry data; hidden ones stay in the menu's
        // actions and would spoil the counts.
        std::ranges::copy_if(
            recentMenu().actions(), std::back_inserter(entries),
            [](QAction* entry) { return entry->isVisible() && entry->data().isValid(); });
        return entries;
    }
};

TEST_F(Opening, TheDialogLoadsEveryChosenFile)
{
    dialogs.cancel();
    trigger("actionOpen");
    EXPECT_EQ(statusText(), "");
    EXPECT_EQ(drawnPixels(), 0);

    const QString last = files.write("two.mesh", kTwoMaterialsMesh);
    dialogs.chooseFiles(
        {files.write("cube.off", kCubeOff), files.write("flat.off", kTriangleOff), last});
    pressKeys(view(), QKeySequence::Open);
    EXPECT_THAT(modelNames(), ElementsAre("cube.off", "flat.off", "two.mesh"));
    EXPECT_EQ(window().windowTitle(), last + " ( two.mesh ) - Norvexa v1.1.0 local");
    // This is the box of the last file alone. One around all three models would reach 4 in X
    // because of flat.off.
    EXPECT_EQ(statusText(), "X in [0;2]; Y in [0;1]; Z in [0;1]");
    EXPECT_NE(colorAt({0.5, 0.5, 1}), background());
}

TEST_F(Opening, ADropLoadsFilesAndTheFilesOfFolders)
{
    QDir().mkpath("set/inner");
    files.write("set/b.off", kCubeOff);
    files.write("set/a.mesh", kTwoMaterialsMesh);
    files.write("set/inner/c.off", kCubeOff);
    // One answer is enough, for gone.off, the one dropped path that does not exist.
    dialogs.answerMessage();
    dropFiles(view(), {files.path("set"), files.path("gone.off"), files.write("d.off", kCubeOff)});
    // The folder gives its own files in order of name, though b.off was written first, and c.off
    // in the inner folder is left out.
    EXPECT_THAT(modelNames(), ElementsAre("a.mesh", "b.off", "d.off"));
}

TEST_F(Opening, AListLoadsItsModelsAsOneAssemblyAndIsExpandedOnce)
{
    files.write("cube.off", kCubeOff);
    files.write("triangle.off", kTriangleOff);
    // The lists form loops: outer.HX names itself, and inner.hx names it again through "./". Both
    // must end without loading the cube twice.
    writeList("inner.hx", {"triangle.off", "./outer.HX"});
    const QString list = writeList("outer.HX", {"cube.off", "gone.off", "outer.HX", "inner.hx"});
    // A file chosen together with a list is not loaded, as the model names below show.
    dialogs.chooseFiles({list, files.write("passed over.off", kCubeOff)});
    dialogs.answerMessage();
    trigger("actionOpen");

    ASSERT_THAT(modelNames(), ElementsAre("cube.off", "triangle.off"));
    EXPECT_EQ(dialogs.lastMessage().text, files.path("gone.off") + ": Error opening file.");
    // The first model of the list becomes active, not the last as with separately chosen files.
    EXPECT_EQ(models().currentIndex(), 1);
    // Both parts have the same matrix and scale, which keeps them in place relative to each other.
    EXPECT_EQ(models().at(2)->transform->M, model().transform->M);
    EXPECT_EQ(models().at(2)->transform->scaleFactor, model().transform->scaleFactor);
    // The list's one wait cursor goes with the frame of its models.
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::overrideCursor() == nullptr; }));
}

// Lists that each name the next one three times once meant 3^4 loads of the cube.
TEST_F(Opening, AListOfListsOpensEachFileOnce)
{
    files.write("cube.off", kCubeOff);
    // The last list names the first one, which closes a loop through all five.
    writeList("list4.hx", {"cube.off", "list0.hx"});
    for (const int level : {3, 2, 1, 0}) {
        const QString next = QString("list%1.hx").arg(level + 1);
        // The "./" form reaches the same file by another spelling, so comparing the names as
        // written would not find the repeat.
        writeList(QString("list%1.hx").arg(level), {next, "./" + next, next, "cube.off"});
    }
    open(files.path("list0.hx"));
    EXPECT_THAT(modelNames(), ElementsAre("cube.off"));
}

TEST_F(Opening, TheFailuresOfAListShowInOneBox)
{
    // The full path serves just to write the cube; the bare name replaces it below, because
    // writeList puts the folder in front.
    QStringList entries{files.write("cube.off", kCubeOff), "gone.hx"};
    QStringList expected{files.path("gone.hx") + ": Error opening file."};
    for (int missing = 0; missing < 20; ++missing) {
        entries << QString("gone%1.off").arg(missing);
        // The entry must be appended first, since back() reads the name just added. The messages
        // are expected in the order of the list, gone.hx before gone0.off.
        expected << files.path(entries.back()) + ": Error opening file.";
    }
    entries.front() = "cube.off";
    dialogs.answerMessage();
    open(writeList("list.hx", entries));
    EXPECT_THAT(modelNames(), ElementsAre("cube.off"));
    ASSERT_EQ(dialogs.messages().size(), 1U);
    EXPECT_EQ(dialogs.lastMessage().text, expected.join('\n'));
}

TEST_F(Opening, AFailureBoxTallerThanTheScreenScrolls)
{
    files.write("cube.off", kCubeOff);
    // The two sizes take the two sides of the flag below: 20 lines are expected to fit without
    // scrolling, 400 are not.
    for (const int missing : {20, 400}) {
        SCOPED_TRACE(missing);
        QStringList entries{"cube.off"};
        for (int number = 0; number < missing; ++number)
            entries << QString("gone%1.off").arg(number);
        dialogs.answer([&](QDialog& dialog) {
            auto& box = dynamic_cast<QMessageBox&>(dialog);
            expectWithinScreen(box, missing > 100);
            box.button(QMessageBox::Ok)->click();
        });
        open(writeList(QString("list%1.hx").arg(missing), entries));
        // The lines are joined by line breaks, so 20 failures give 19 breaks and 400 give 399.
        EXPECT_EQ(dialogs.lastMessage().text.count('\n'), missing - 1);
    }
}

TEST_F(Opening, AFailedLoadShowsItsMessageAndChangesNothing)
{
    open("cube.off", kCubeOff);
    const QImage before = frame();
    files.write("notes.txt", "text");
    // The header promises three points and a face, but the text ends after the first point.
    files.write("short.off", "OFF\n3 1 0\n0 0 0\n");
    files.write("short.vtk",
                "# vtk DataFile Version 3.0\nt\nASCII\nDATASET POLYDATA\nPOINTS 2 float\n0");
    // It can be read but not prepared: the face names a point that is not there.
    files.write("loose.off", "OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 7\n");
    // Opening a FIFO would wait for a writer for ever.
    for (const char* fifo : {"pipe.stl", "pipe.hx"})
        ASSERT_EQ(mkfifo(QFile::encodeName(files.path(fifo)).constData(), 0600), 0);

    for (const auto& [name, message] :
         {std::pair<QString, QString>{"notes.txt", "Error filetype."},
          {"short.off", "Error: the file is unexpectedly ended."},
          {"short.vtk", "Error: the file is unexpectedly ended."},
          {"loose.off", "Error: a cell refers to a point that is not in the file."},
          {"gone.hx", "Error opening file."},
          {"pipe.stl", "Error opening file."},
          {"pipe.hx", "Error opening file."}}) {
        // Each failing open uses up one answer, so a new one is queued in each round.
        dialogs.answerMessage();
        open(name);
        EXPECT_EQ(dialogs.lastMessage().text, name + ": " + message);
        EXPECT_EQ(statusText(), "X in [0;1]; Y in [0;1]; Z in [0;1]");
    }
    // Reads the status line while the box is still open, which the checks after the box has closed
    // cannot see.
    QString statusDuringBox;
    dialogs.answer([&](QDialog& box) {
        statusDuringBox = statusText();
        box.accept();
    });
    open("short.off");
    EXPECT_EQ(statusDuringBox, "X in [0;1]; Y in [0;1]; Z in [0;1]");
    EXPECT_THAT(modelNames(), ElementsAre("cube.off"));
    EXPECT_EQ(window().windowTitle(), "Norvexa v1.1.0 local");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // No pixel may differ from the frame taken before the failures.
    EXPECT_EQ(countDifferences(frame(), before), 0);
}

// What a load took stayed taken after it failed, and the next open then ran out of memory.
TEST_F(Opening, ALoadThatFailsGivesBackWhatItTook)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The address sanitizer has an allocator of its own, which ends the program "
                    "when the address space runs out.";
#endif
    // A lattice of 1000 x 1000 points with a million triangles. Point 2345 lies at (345, 2, 0).
    // The remainders keep the last corners within the file: triangle 999999 names points 999999, 0
    // and 999.
    std::string text = "OFF\n1000000 1000000 0\n";
    for (int i = 0; i < 1000000; ++i)
        text += std::to_string(i % 1000) + ' ' + std::to_string(i / 1000) + " 0\n";
    for (int i = 0; i < 1000000; ++i)
        text += "3 " + std::to_string(i) + ' ' + std::to_string((i + 1) % 1000000) + ' ' +
                std::to_string((i + 1000) % 1000000) + '\n';
    const QString path = files.write("big.off", text);
    text = {};
    // A large load that succeeds leaves the allocator keeping more of what is given back to it.
    ASSERT_EQ(loadAndPrepare(path).status, errNone);
    open("cube.off", kCubeOff);
    const double before = AddressSpaceLimit::addressSpaceInUse();
    {
        // The limit ends with this block, so the checks below run without it.
        const AddressSpaceLimit limit(60e6);
        dialogs.answerMessage();
        open(path);
    }
    EXPECT_EQ(dialogs.lastMessage().text, path + ": Error: there is no memory.");
    // What may stay taken is a fifteenth of the 60e6 allowed to the load, so a large buffer left
    // behind would show.
    EXPECT_LT(AddressSpaceLimit::addressSpaceInUse() - before, 4e6);
    EXPECT_THAT(modelNames(), ElementsAre("cube.off"));
}

TEST_F(Opening, RefreshReplacesTheActiveModelOnlyWhenItsFileLoads)
{
    open("first.off", kCubeOff);
    addResult("result");
    open("second.off", kCubeOff);
    // Neither of these has a file to read again. No answer is queued, as refresh is expected to do
    // nothing and show no box.
    for (const char* withoutFile : {"Scene", "result"}) {
        activateModel(withoutFile);
        trigger("actionRefresh");
    }
    activateModel("first.off");
    // The file on disk is now cut short, so refresh must fail and keep the loaded model with its
    // result.
    files.write("first.off", "OFF\n3 1 0\n");
    dialogs.answerMessage();
    trigger("actionRefresh");
    EXPECT_THAT(modelNames(), ElementsAre("first.off", "result", "second.off"));

    files.write("first.off", kTriangleOff);
    // Selecting another row does not change what is refreshed: F5 still reads first.off, the
    // active model.
    selectModel("second.off");
    pressKeys(view(), Qt::Key_F5);
    // The replaced model takes its result along, and the new one is added at the end.
    EXPECT_THAT(modelNames(), ElementsAre("second.off", "first.off"));
    EXPECT_EQ(statusText(), "X in [0;4]; Y in [0;4]; Z in [0;0]");
}

TEST_F(Opening, ANewModelIsPlacedAndShownAsTheSettingsSay)
{
    // A single point has a box of no size, from which no scale can be worked out, so the factor
    // stays 1.
    open("point.off", "OFF\n1 0 0\n0 0 0\n");
    EXPECT_EQ(model().transform->scaleFactor, 1);

    open("cube.off", kCubeOff);
    trigger("actionRotateX");
    trigger("actionViewSurfaceEdges");
    // A copy, because model() means another model once the next file is open.
    const TransformClass cube = *model().transform;
    view().drawSettings.tmatrix = true;
    open("copied.off", kTriangleOff);
    EXPECT_EQ(model().transform->M, cube.M);
    EXPECT_EQ(model().transform->scaleFactor, cube.scaleFactor);
    EXPECT_EQ(model().edgeMode(), EdgeMode::Surface);

    // Assigning a whole new value also puts the settings not named here, tmatrix among them, back
    // to their defaults.
    view().drawSettings = {.visOnlyOneModel = true, .scaleToScreen = false, .colors = {}};
    open("alone.off", kTriangleOff);
    // With scaleToScreen off the triangle keeps the scale of the model before it, while its
    // orientation starts afresh.
    EXPECT_EQ(model().transform->scaleFactor, cube.scaleFactor);
    EXPECT_EQ(model().transform->orientation(), kIdentityMatrix);
    for (int index = 1; index < models().count(); ++index)
        EXPECT_EQ(models().at(index)->isVisible(), index == models().currentIndex());
}

TEST_F(Opening, TheRecentListOffersTheLastTenFilesThatExist)
{
    EXPECT_FALSE(recentMenu().isEnabled());
    QStringList paths;
    for (int number = 0; number < 12; ++number)
        paths << files.write(QString("%1.off").arg(number), kTriangleOff);
    dropFiles(view(), paths);
    // Twelve files were opened and ten are offered, from 11 down to 2.
    ASSERT_EQ(recentEntries().size(), 10);
    EXPECT_EQ(recentEntries().front()->text(), paths[11]);

    QFile::remove(paths[11]);
    // With 11, 10 and 9 in front, index 2 is 9.off. Opening it moves it to the front.
    recentEntries()[2]->trigger();
    EXPECT_EQ(model().fileName, paths[9]);
    restart();
    QStringList offered;
    for (const QAction* entry : recentEntries())
        offered << QFileInfo(entry->text()).baseName();
    // The deleted 11.off has gone and 1.off has moved up in its place, so more than ten paths must
    // be remembered for ten to be offered.
    EXPECT_EQ(offered.join(' '), "9 10 8 7 6 5 4 3 2 1");

    trigger("actionClearRecentFiles");
    EXPECT_THAT(recentEntries(), IsEmpty());
    EXPECT_FALSE(recentMenu().isEnabled());
}

} // namespace
