/*
 * Drives the preferences dialog as a user would and compares the places where a setting shows: the
 * view's drawSettings, the settings file and the picture. The fixture's inDialog() registers the
 * steps and then triggers the action; while the dialog is open, the steps find widgets by their
 * text, change them and press buttons. These helpers rely on the dialog that inDialog() remembers,
 * so they belong inside its steps. Checks after inDialog() see what the closed dialog left behind.
 * The last test needs no window and looks up translations directly.
 */
#include "app/SettingsFile.h"
#include "app/Translations.h"
#include "app/support/WindowTest.h"

#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QMenu>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace {

/// The user finds a control by its text and gives it a value other than the default.
struct Edit {
    // The ending matters to set(): a colon marks a label with an editor beside it.
    const char* text;
    const char* key;
    // Spelled as the settings file gives it back as a string, because the stored strings are
    // compared with it.
    const char* value;
};

// A check box is toggled whatever its value here, so the value must be the opposite of the
// default. The two rows for Config/join are two choices for one key, and the second replaces the
// first.
constexpr Edit kEdits[]{
    {"Points thickness:", "Config/pointThickness", "30"},
    {"Selected points thickness:", "Config/selPointThickness", "29"},
    {"Edges thickness:", "Config/lineThickness", "20"},
    {"Boundary edges thickness:", "Config/boundLineThickness", "19"},
    {"Axis thickness:", "Config/axisThickness", "18"},
    {"Isolines width:", "Config/isoline_width", "10"},
    {"Draw all points", "Config/drawAllPoints", "true"},
    {"Gouraud shading (normals for faces)", "Config/shade_type", "false"},
    {"Draw isolines with function colors", "Config/func_isolines", "true"},
    {"Isolines brightness:", "Config/isoline_V", "0.25"},
    {"Apply changes to exist array", "Config/useCurVisArr", "false"},
    {"Select active material", "Config/selActiveMat", "true"},
    {"Select triangle, if any point is selected", "Config/selAllPoints", "false"},
    {"Select all primitives", "Config/selVisiblePrims", "false"},
    {"Finding neighbours on fly", "Config/neighOnFly", "true"},
    {"Printing quality:", "Config/printingQuality", "64"},
    {"Show only last model", "Config/visOnlyOneModel", "true"},
    {"Scale all models to screen", "Config/scaleToScreen", "false"},
    {"Autocentering opening model", "Config/autocenter", "false"},
    {"Load materials as cell functions", "Config/loadAsCellFunc", "false"},
    {"Copy transform matrix", "Config/tmatrix", "true"},
    {"Save color as material (if possible)", "Config/saveColorAsMat", "false"},
    {"Save material in OFF (if possible)", "Config/saveMatInOFF", "false"},
    {"Use BSP-sort", "Config/isBSPenable", "false"},
    {"Construct only intersection plane", "Config/onlyIntersectPlane", "false"},
    {"Join models in one zone with unique material numbers", "Config/join", "1"},
    {"Join models in several zone without change material numbers", "Config/join", "2"},
    {"Points", "Colors/points", "#0000a1"},
    {"Edges", "Colors/edges", "#0000a2"},
    {"Background", "Colors/background", "#0000a3"},
    {"Front faces", "Colors/frontFaces", "#0000a4"},
    {"Back faces", "Colors/backFaces", "#0000a5"},
    {"Boundary edges", "Colors/boundaryEdges", "#0000a6"},
    {"Selected primitives", "Colors/selection", "#0000a7"},
    {"Selected edges", "Colors/selectionEdges", "#0000a8"},
    {"Axis", "Colors/axis", "#0000a9"},
    {"Clipping plane", "Colors/clipPlane", "#0000aa"},
    {"Points and Cells numbers", "Colors/pointCell", "#0000ab"},
    {"Isolines", "Colors/isolines", "#0000ac"},
    {"Use grey scale texture", "Config/grayScaleTexture", "true"},
};

using Values = std::map<QString, QString>;

// Other groups in the file are left out, so that whole maps can be compared without entries that
// are not preferences.
Values storedPreferences()
{
    const QSettings file(settingsPath(), QSettings::IniFormat);
    Values values;
    for (const QString& key : file.allKeys().filter(QRegExp("^(Config|Colors)/")))
        values[key] = file.value(key).toString();
    return values;
}

// Goes through the program's own reader, so comparing the result with the view also checks that
// what was written can be read back.
DrawSettings storedSettings()
{
    return readDrawSettings(QSettings(settingsPath(), QSettings::IniFormat));
}

class Preferences : public WindowTest {
protected:
    /// Runs the steps while the dialog is open, and cancels it if they leave it so.
    void inDialog(const std::function<void()>& steps)
    {
        // The answer is registered first because the steps run before trigger() returns. That is
        // also why they may be captured by reference.
        dialogs.answer([&](QDialog& dialog) {
            m_dialog = &dialog;
            steps();
        });
        trigger("actionPreferences");
    }

    /// The label or button with that text, whose page comes to the front.
    QWidget& control(const QString& text) const
    {
        auto& pages = child<QStackedWidget>(*m_dialog);
        for (QWidget* widget : m_dialog->findChildren<QWidget*>()) {
            // The whole text must match, so "Points" does not find "Points thickness:". Widgets
            // without a text property are passed over.
            if (widget->property("text") != text)
                continue;
            // A control sits two levels below the stack, inside a group on its page. Buttons
            // outside the stack, such as "Ok", leave the current page alone.
            if (pages.isAncestorOf(widget))
                pages.setCurrentWidget(widget->parentWidget()->parentWidget());
            return *widget;
        }
        ADD_FAILURE() << "No control " << qPrintable(text);
        // The failure is already recorded; the dialog merely gives the caller a valid reference to
        // go on with.
        return *m_dialog;
    }

    /// What stands that many places to the right of a label.
    QWidget& beside(const QString& label, int places = 1) const
    {
        QWidget& first = control(label);
        const QLayout& grid = *first.parentWidget()->layout();
        // Places count in the order of the layout's items: 1 is the editor or colour swatch after
        // a label, 2 the button after a swatch. A widget must exist at that place.
        return *grid.itemAt(grid.indexOf(&first) + places)->widget();
    }

    void press(const QString& text) { click(control(text)); }

    void set(const QString& text, const QString& value)
    {
        // The value is looked at before the text: "#0000a1" for "Points" goes through the colour
        // chooser, "30" for "Points thickness:" into the editor, and "true" for "Draw all points"
        // is ignored in favour of a press.
        if (value.startsWith('#')) {
            // The choice must be waiting before the click, which opens the chooser.
            dialogs.chooseColor(value);
            click(beside(text, 2));
        } else if (text.endsWith(':')) {
            // The property system converts the string to the editor's own type, so "0.25" works as
            // well as "30".
            beside(text).setProperty("value", value);
        } else {
            press(text);
        }
    }

    void apply(const QString& text, const QString& value = {})
    {
        inDialog([&] {
            set(text, value);
            press("Ok");
        });
    }

    void chooseEnglish() { beside("Interface language:").setProperty("currentIndex", 0); }
    bool isOpen() const { return m_dialog->isVisible(); }

private:
    // Not owned. Null until the first dialog opens, and not reset when it closes.
    QDialog* m_dialog = nullptr;
};

} // namespace

TEST_F(Preferences, EachControlChangesItsOwnSettingInTheViewAndTheFile)
{
    inDialog([&] {
        // Writes the defaults first, so that the file holds every key; at() below throws for a
        // missing one.
        press("Apply");
        EXPECT_EQ(view().drawSettings, DrawSettings());
        Values expected = storedPreferences();
        for (const auto& [text, key, value] : kEdits) {
            SCOPED_TRACE(text);
            // Puts the new value into the expected map and takes out the old one. If both were
            // equal, the row would prove nothing.
            EXPECT_NE(std::exchange(expected.at(key), value), value);
            set(text, value);
            press("Apply");
            // Comparing the whole map also catches a control that changes another one's key. A
            // failure leaves just this lambda, and the dialog is then cancelled.
            ASSERT_EQ(storedPreferences(), expected);
            ASSERT_EQ(view().drawSettings, storedSettings());
        }
    });

    const DrawSettings edited = view().drawSettings;
    restart();
    // Nothing is edited here: if the pages opened with defaults, Ok would write those over the
    // edited settings.
    inDialog([&] { press("Ok"); });
    EXPECT_EQ(view().drawSettings, edited) << "The pages must begin with the settings in force";
}

TEST_F(Preferences, ChangeThePictureOfAModelThatIsOpenAtOnce)
{
    open("grid.dat", kGridDat);
    trigger("actionGridToMesh"); // Only meshes have two kinds of shading.
    drag(view(), {300, 300}, {360, 340});
    // Each picture is compared with the one just before it, so the edits add up and their order
    // counts.
    const auto expectNewPictures = [&](std::initializer_list<std::pair<QString, QString>> edits) {
        for (const auto& [text, value] : edits) {
            const QImage before = frame();
            apply(text, value);
            EXPECT_GT(countDifferences(frame(), before), 20) << qPrintable(text);
        }
    };
    // What is not drawn cannot change the picture. The actions toggle, so one that is already on
    // must not be triggered again.
    for (const char* name :
         {"actionViewFacesNormal", "actionViewPoint", "actionViewSurfaceEdges", "actionShowAxes"})
        if (!action(name).isChecked())
            trigger(name);
    // For points, edges and axes the thickness grows before the colour changes, which gives the
    // new colour more pixels to show in.
    expectNewPictures({{"Background", "#102030"},
                       {"Front faces", "#ff0000"},
                       {"Gouraud shading (normals for faces)", ""},
                       {"Points thickness:", "12"},
                       {"Points", "#ff00ff"},
                       {"Edges thickness:", "5"},
                       {"Edges", "#00ff00"},
                       {"Axis thickness:", "5"},
                       {"Axis", "#00ffff"}});

    trigger("actionViewFacesFunction");
    trigger("actionViewColorLines");
    // The grey scale box is pressed twice, so both switching it on and switching it off must show.
    expectNewPictures({{"Isolines width:", "10"},
                       {"Isolines", "#ff8000"},
                       {"Draw isolines with function colors", ""},
                       {"Isolines brightness:", "0.3"},
                       {"Use grey scale texture", ""},
                       {"Use grey scale texture", ""}});
}

TEST_F(Preferences, CancelDropsWhatWasNotApplied)
{
    inDialog([&] {
        set("Edges thickness:", "5");
        press("Apply");
        EXPECT_TRUE(isOpen());
        set("Edges thickness:", "7");
        set("Background", "#102030");
        press("Cancel");
        EXPECT_FALSE(isOpen());
    });
    // Just the applied 5 differs from the defaults; neither the 7 nor the new background got
    // through.
    EXPECT_EQ(view().drawSettings, (DrawSettings{.lineThickness = 5, .colors{}}));
    EXPECT_EQ(storedSettings(), view().drawSettings);
}

TEST_F(Preferences, EnterMeansOk)
{
    inDialog([&] {
        // The key goes to the editor and not to a button, so the typed 5 must be taken over before
        // the dialog closes.
        typeInto(beside("Edges thickness:"), "5", Qt::Key_Return);
        EXPECT_FALSE(isOpen());
    });
    EXPECT_EQ(storedSettings().lineThickness, 5);
}

TEST_F(Preferences, ReloadTakesTheFileIntoTheViewAndThePages)
{
    inDialog([&] {
        set("Edges thickness:", "5");
        // The temporary object writes the file when it is destroyed at the end of this statement,
        // in time for Reload.
        QSettings(settingsPath(), QSettings::IniFormat).setValue("Colors/background", "#102030");
        press("Reload");
        EXPECT_EQ(view().drawSettings.colors.background, "#102030");
        // Ok stores what the pages show. Had they kept the unapplied 5, it would now turn up in
        // the view.
        press("Ok");
    });
    EXPECT_EQ(view().drawSettings, DrawSettings{.colors{.background = "#102030"}});
    EXPECT_EQ(frame().pixelColor(0, 0), QColor("#102030"));
}

TEST_F(Preferences, ResetRemovesTheFileAndBringsBackTheDefaults)
{
    dialogs.chooseFile(files.write("cube.off", kCubeOff));
    trigger("actionOpen");
    const QImage picture = frame();
    apply("Front faces", "#ff0000");
    EXPECT_GT(countDifferences(frame(), picture), 0);

    // Nobody presses Ok in these steps. The dialog is cancelled afterwards, and the reset must
    // hold all the same.
    inDialog([&] {
        press("Reset");
        EXPECT_EQ(beside("Front faces").property("text"), DrawColors().frontFaces);
    });
    EXPECT_FALSE(QFile::exists(settingsPath()));
    EXPECT_EQ(view().drawSettings, DrawSettings());
    // The window manager takes the dialog off the screen in its own time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return countDifferences(frame(), picture) == 0; }));
    // The menu is disabled although cube.off was opened above through the file dialog.
    EXPECT_FALSE(child<QMenu>(window(), "menuRecentFiles").isEnabled());
}

TEST_F(Preferences, StoredValuesOutOfRangeBecomeTheNearestChoice)
{
    // Set directly in the view, because the dialog's controls do not offer such values. Opening
    // the dialog moves them into range, for example 50 to 30 and 0 to 1, and Ok stores the result.
    view().drawSettings = {
        .pointThickness = 50, .printingQuality = 0, .colors{}, .language = 2, .join = 5};
    inDialog([&] { press("Ok"); });
    EXPECT_EQ(storedSettings(), (DrawSettings{.pointThickness = 30,
                                              .printingQuality = 1,
                                              .colors{},
                                              .language = languageEnglish,
                                              .join = joinSeveralZones}));
}

TEST_F(Preferences, ASwatchStaysReadableAndSurvivesACancelledChoice)
{
    inDialog([&] {
        // Read anew at each call, since the swatch changes its text colour with its background.
        const auto textColor = [&] { return beside("Axis").palette().windowText().color(); };
        set("Axis", "#7f7f7f");
        // The expected colours fit a limit on the brightest channel: 7f is 127 and gets white
        // text, 80 is 128 and gets black.
        EXPECT_EQ(textColor(), Qt::white);
        set("Axis", "#000080");
        EXPECT_EQ(textColor(), Qt::black);
        // A cancelled chooser yields no valid colour, so the swatch must keep the one it had.
        dialogs.cancel();
        click(beside("Axis", 2));
        EXPECT_EQ(beside("Axis").property("text"), "#000080");
    });
}

TEST_F(Preferences, ANewLanguageIsSavedAndAskedAboutOnce)
{
    inDialog([&] {
        chooseEnglish();
        // One answer is registered for two presses: Ok must not repeat the question that Apply
        // asked.
        dialogs.answerMessage(QMessageBox::No);
        press("Apply");
        press("Ok");
    });
    EXPECT_EQ(dialogs.lastMessage().title, "Attention");
    EXPECT_TRUE(window().isVisible());
    // Declining the restart still saves the language.
    EXPECT_EQ(storedSettings().language, languageEnglish);
}

TEST_F(Preferences, AgreeingToRestartEndsTheProgram)
{
    open("cube.off", kCubeOff);
    // Quitting has an effect only in a running event loop, so the steps wait for exec() below to
    // start them.
    QTimer::singleShot(0, &window(), [&] {
        inDialog([&] {
            set("Edges thickness:", "5");
            chooseEnglish();
            dialogs.answerMessage(QMessageBox::Yes);
            press("Apply");
            EXPECT_FALSE(window().isVisible());
            EXPECT_FALSE(isOpen());
        });
    });
    // Without this the test would hang if the program did not end; the exit code 1 then fails the
    // check on exec().
    QTimer::singleShot(60'000, &window(), [] { QApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(dialogs.lastMessage().text,
              "The language changes when the program restarts. Close the program now?");
    // The thickness set before agreeing must be saved along with the language.
    EXPECT_EQ(storedSettings(),
              (DrawSettings{.lineThickness = 5, .colors{}, .language = languageEnglish}));
}

TEST_F(Preferences, SettingsThatCannotBeWrittenAreReportedOnceARun)
{
    const QString folder = QDir::homePath() + "/.Norvexa";
    // Each blocker clears the folder, puts an obstacle in its way and returns whether that worked.
    // A blocker that returns false is skipped.
    const std::pair<const char*, std::function<bool()>> blockers[] = {
        {"folder is a file",
         [&] {
             // Opening for writing creates an empty file under the folder's name, so the folder
             // can no longer be made.
             return QDir(folder).removeRecursively() && QFile(folder).open(QIODevice::WriteOnly);
         }},
        {"file is a folder",
         [&] { return QDir(folder).removeRecursively() && QDir().mkpath(settingsPath()); }},
        {"home is read-only",
         [&] {
             // The folder has to go before the home directory loses its write permission, after
             // which it could not be deleted.
             QDir(folder).removeRecursively();
             QFile(QDir::homePath()).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
             // The superuser writes anyway.
             return !QDir().mkpath(folder);
         }},
    };
    const QString message = "The settings cannot be written to " + settingsPath() + ".";
    int blocked = 0;
    for (const auto& [name, block] : blockers) {
        SCOPED_TRACE(name);
        if (!block())
            continue;
        ++blocked;
        const std::size_t told = dialogs.messages().size();
        // A single answer covers both buttons, since Ok must not report again what Apply already
        // did.
        inDialog([&] {
            dialogs.answerMessage();
            press("Apply");
            press("Ok");
        });
        EXPECT_EQ(dialogs.lastMessage().text, message);
        restart(); // Told already, and nothing more to tell before the next close.
        dialogs.answerMessage();
        quit();
        EXPECT_EQ(dialogs.lastMessage().text, message);
        // One message came from the first run's dialog and one from closing the second run; the
        // restart between them added none.
        EXPECT_EQ(dialogs.messages().size(), told + 2);
        // Write permission must return first, or nothing in the home directory could be removed.
        // The two removals cover a folder and a file of that name, and start() comes last so that
        // the next round begins unblocked.
        QFile(QDir::homePath())
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(folder).removeRecursively();
        QFile::remove(folder);
        start();
    }
    // The read-only case may be skipped, but the other two must have taken effect.
    EXPECT_GE(blocked, 2);
}

TEST(Translations, AreRussianForThatLanguageOnly)
{
    const auto texts = [](int language) {
        // Must live until the texts below are looked up; each call makes its own for its language.
        const Translations translations(language);
        return QCoreApplication::translate("MainWindow", "File") + ' ' +
               QCoreApplication::translate("MainWindow", "Clear visibly array") + ' ' +
               QCoreApplication::translate("QPlatformTheme", "Cancel");
    };
    // The middle text has no translation and falls back to its source text. The third one belongs
    // to Qt's own standard buttons.
    EXPECT_EQ(texts(languageRussian), "Файл Clear visibly array Отмена");
    EXPECT_EQ(texts(languageEnglish), "File Clear visibly array Cancel");
    // A number that stands for neither language gives English.
    EXPECT_EQ(texts(2), "File Clear visibly array Cancel");
}
