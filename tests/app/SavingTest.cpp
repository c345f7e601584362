/*
 * Saves models through the window's commands and checks the files left on disk and the messages
 * shown. Answers to the file dialog and to message boxes are lined up before a command is
 * triggered. The tests cover the formats, failed and cancelled saves, questions about files that
 * would be overwritten or removed, and the cause named when a write is made to fail.
 */
#include "app/support/WindowTest.h"
#include "formats/OutputFiles.h"

#include <QApplication>
#include <QDir>

#include <cerrno>

namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct SaveCommand {
    const char* action;
    const char* suffix;
    const char* mark; ///< What no other format with that suffix holds.
};

constexpr SaveCommand kSaveCommands[] = {
    {"actionSaveAsMESH", ".mesh", "Vertices"},  {"actionSaveAsOFF", ".off", "OFF"},
    {"actionSaveAsVTK", ".vtk", "DATASET"},     {"actionSaveAsOBJ", ".obj", "\nf "},
    {"actionSaveAsPLY", ".ply", "end_header"},  {"actionSaveAsDAT", ".dat", "ZONE"},
    {"actionSaveAsStarCD", ".vrt", ""},         {"actionSaveAsTextSTL", ".stl", "facet"},
    {"actionSaveAsBinarySTL", ".stl", "\x80?"}, // The upper bytes of the float 1.
};

using Saving = WindowTest;

TEST_F(Saving, EachCommandWritesTheActiveModelInItsFormat)
{
    open("two.mesh", kTwoMaterialsMesh);
    open("cube.off", kCubeOff);
    // The model opened last is not the one to be saved, so a command that ignored the active model
    // would write the cube.
    activateModel("two.mesh");
    for (const auto& [command, suffix, mark] : kSaveCommands) {
        SCOPED_TRACE(command);
        // The path is chosen without a suffix and the command adds its own: "actionSaveAsOFF"
        // becomes "actionSaveAsOFF.off".
        dialogs.chooseFile(files.path(command));
        trigger(command);
        const QString name = QString(command) + suffix;
        EXPECT_THAT(files.read(name), HasSubstr(mark));
        // Reading the file back shows that it is complete enough to load and holds the model that
        // reaches to x = 2.
        EXPECT_EQ(loadAndPrepare(name).model->bboxMax.x, 2);
    }
    activateModel("Scene");
    for (const SaveCommand& command : kSaveCommands)
        EXPECT_FALSE(action(command.action).isEnabled()) << command.action;
}

TEST_F(Saving, AFailureIsReportedAndACancelledDialogWritesNothing)
{
    open("cube.off", kCubeOff);
    dialogs.cancel();
    trigger("actionSaveAsOFF");
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList("cube.off"));

    // A folder that bears the name of the second file makes a save fail that has more than one
    // file to write. The first, "pair.vrt", must then not be left behind alone.
    QDir().mkpath("pair.cel");
    for (const auto& [command, typed, failed] :
         {std::tuple{"actionSaveAsTextSTL", "no folder/run", "no folder/run.stl"},
          {"actionSaveAsOFF", "no folder/copy.off", "no folder/copy.off"},
          {"actionSaveAsStarCD", "pair", "pair.cel"}}) {
        dialogs.chooseFile(files.path(typed));
        dialogs.answerMessage();
        trigger(command);
        EXPECT_EQ(dialogs.lastMessage().text,
                  files.path(failed) + ": Error: saving the file failed.");
    }
    EXPECT_FALSE(QFile::exists("pair.vrt"));
    // A save that fails must still restore the cursor.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Saving, AsksOnceAboutEveryFileThatWouldBeLost)
{
    open("cube.off", kCubeOff);
    // The answers are given in the order the questions come. An empty list stands for a save that
    // should ask nothing.
    const auto save = [&](const char* command, const char* name,
                          std::initializer_list<QMessageBox::StandardButton> answers) {
        dialogs.chooseFile(files.path(name));
        for (const QMessageBox::StandardButton answer : answers)
            dialogs.answerMessage(answer);
        trigger(command);
    };
    const QString withSuffix = files.write("old.off", "old");
    // "old" does not exist, but "old.off" does, so the question has to name the path with the
    // suffix added.
    save("actionSaveAsOFF", "old", {QMessageBox::No});
    EXPECT_THAT(dialogs.lastMessage().text.toStdString(), HasSubstr(withSuffix.toStdString()));
    EXPECT_EQ(files.read("old.off"), "old");

    save("actionSaveAsOFF", "old.off", {QMessageBox::Yes});
    EXPECT_THAT(files.read("old.off"), StartsWith("OFF"));

    // The name that was typed is not the one written.
    files.write("model.vtk", "kept");
    save("actionSaveAsOFF", "model.vtk", {});
    EXPECT_EQ(files.read("model.vtk"), "kept");
    EXPECT_THAT(files.read("model.off"), StartsWith("OFF"));

    // Here "new.mesh" is new and the question concerns "new.bb", whose functions would otherwise
    // be taken for those of the saved mesh. After a yes it is removed.
    const QString companion = files.write("new.bb", "functions of another model");
    save("actionSaveAsMESH", "new.mesh", {QMessageBox::Yes});
    EXPECT_TRUE(QFile::exists("new.mesh"));
    EXPECT_FALSE(QFile::exists(companion));
}

TEST_F(Saving, TheMessageOfAFailedSaveNamesItsCauseAndTheFileThatFailed)
{
    open("cube.off", kCubeOff);
    const QString space = "Error: there is no space left on the disk.";
    const QString refused = "Error: writing there is not permitted.";
    // A quota is a full disk to the user, and a disk mounted read-only a refusal.
    const std::tuple<WriteStep, std::size_t, int, const char*, QString> failures[] = {
        {WriteStep::Open, 0, EACCES, "run.vrt", refused},
        {WriteStep::Replace, 1, EROFS, "run.cel", refused},
        {WriteStep::Fill, 1, ENOSPC, "run.cel", space},
        {WriteStep::Sync, 1, EDQUOT, "run.cel", space},
        {WriteStep::Fill, 0, ENOMEM, "run.vrt", "Error: there is no memory."},
        {WriteStep::Sync, 0, EIO, "run.vrt", "Error: saving the file failed."},
    };
    // The number after the step picks the file within one save: 0 is "run.vrt" and 1 is "run.cel".
    // The message must name that file, not the name that was typed.
    for (const auto& [step, file, systemError, failed, text] : failures) {
        SCOPED_TRACE(systemError);
        dialogs.chooseFile(files.path("run"));
        dialogs.answerMessage();
        // Covers one write only, so it is set again on each pass, right before the command.
        failNextWrite(step, file, systemError);
        trigger("actionSaveAsStarCD");
        EXPECT_EQ(dialogs.lastMessage().text, files.path(failed) + ": " + text);
        // Hidden files are listed too, so a leftover temporary file would be found. When the
        // second file fails, the first must be gone as well.
        EXPECT_EQ(QDir().entryList({"run*", ".*"}, QDir::Files | QDir::Hidden), QStringList());
    }
}

} // namespace
