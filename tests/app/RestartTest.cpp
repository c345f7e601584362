/*
 * Checks what survives when the window is closed and built again from its settings file: place and
 * size, drawing settings, colours and the last file. Tests either write the settings text
 * themselves and restart with it, or change something in the window, restart and compare.
 */
#include "app/SettingsFile.h"
#include "app/support/WindowTest.h"

#include <QDir>
#include <QFileDialog>
#include <QScreen>
#include <QSettings>

namespace {

using Restarting = WindowTest;

TEST_F(Restarting, KeepsTheSettingsAndThePlaceOfTheWindow)
{
    EXPECT_TRUE(window().isMaximized());
    restartWith("[Window]\nMaximized=false\nPositionX=120\nPositionY=80\nWidth=900\n"
                "[Config]\npointThickness=9\nisoline_V=0.3\nstray=1\n");
    dialogs.chooseColor(Qt::darkRed);
    trigger("actionChangeBackgroundColor");
    // A copy, so that the values from before the restart can be compared with those loaded after
    // it.
    const DrawSettings settings = view().drawSettings;

    restart();
    EXPECT_EQ(window().pos(), QPoint(120, 80));
    // The settings gave no height, so 550 is what the window takes without one.
    EXPECT_EQ(window().size(), QSize(900, 550));
    EXPECT_EQ(view().drawSettings, settings);
    EXPECT_EQ(settings.pointThickness, 9);
    EXPECT_EQ(frame().pixelColor(0, 0), QColor(Qt::darkRed));

    const QSettings file(QDir::homePath() + "/.Norvexa/config.ini", QSettings::IniFormat);
    EXPECT_EQ(file.childGroups().join(' '), "Colors Config Stats Version View Window");
    EXPECT_EQ(file.allKeys().filter("Config/").size(), 28);
    EXPECT_EQ(file.allKeys().filter("Colors/").size(), 12);
}

TEST_F(Restarting, BringsAWindowBackFromBeyondTheScreen)
{
    restartWith("[Window]\nMaximized=false\nPositionX=2147483647\nPositionY=80\n");
    // Both coordinates are replaced, although 80 alone would have been on the screen.
    EXPECT_EQ(window().pos(), QPoint(50, 50));
    restartWith("[Window]\nMaximized=false\nWidth=2147483647\n");
    EXPECT_LE(window().width(), window().screen()->size().width());
}

TEST_F(Restarting, OffersTheLastFileAndStartsInItsFolder)
{
    window().offerLastFile(); // There is none yet.
    QDir().mkdir("set");
    const QString path = files.write("set/cube.off", kCubeOff);
    open("set/cube.off");
    restart();

    dialogs.answerMessage(QMessageBox::No);
    window().offerLastFile();
    EXPECT_EQ(dialogs.lastMessage().title, "Do you want reopen last file?");
    EXPECT_EQ(dialogs.lastMessage().text, path);
    EXPECT_FALSE(view().hasModels());
    // The check runs while the dialog is open, the only time its folder can be seen.
    dialogs.answer([&](QDialog& dialog) {
        EXPECT_EQ(dynamic_cast<QFileDialog&>(dialog).directory().path(), files.path("set"));
    });
    trigger("actionOpen");

    dialogs.answerMessage(QMessageBox::Yes);
    window().offerLastFile();
    EXPECT_EQ(model().fileName, path);
}

TEST_F(Restarting, AnUnreadableFileLeavesTheDefaults)
{
    // The group's bracket is never closed, so the text is not valid INI.
    restartWith("[Colors\nfrontFaces");
    EXPECT_EQ(view().drawSettings, DrawSettings{});
    open("cube.off", kCubeOff);
    EXPECT_EQ(colorAt({0.5, 0.5, 1}).hue(), 60);
}

TEST_F(Restarting, LoadingSettingsBringsTheHueScaleBack)
{
    restartWith("[Config]\ngrayScaleTexture=true\n");
    open("grid.dat", kGridDat);
    trigger("actionViewFacesFunction");
    EXPECT_EQ(colorAt({1, 1, 1}).saturation(), 0);

    // With the file gone, loading must fall back to the default and recolour the model that is
    // already open. Saturation 0 is gray and 255 a full colour.
    QFile::remove(settingsPath());
    window().loadSettings();
    EXPECT_EQ(colorAt({1, 1, 1}).saturation(), 255);
}

} // namespace
