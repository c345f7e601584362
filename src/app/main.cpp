#include "app/Norvexa.h"
#include "app/SettingsFile.h"
#include "app/Translations.h"
#include "app/Version.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    const QApplication application(argc, argv);
    QApplication::setApplicationName(kProgramName);
    QApplication::setApplicationVersion(kProgramVersion);
    const Translations translations(
        readDrawSettings(QSettings(settingsPath(), QSettings::IniFormat)).language);

    Norvexa window;
    // Before the window shows, so that it appears in its place and its first frame is not wasted.
    window.loadSettings();
    window.show();

    const QStringList files = QApplication::arguments().mid(1);
    if (files.isEmpty())
        window.offerLastFile();
    for (const QString& file : files)
        window.loadFile(file);
    return QApplication::exec();
}
