#include "app/Norvexa.h"
#include "app/SettingsFile.h"
#include "app/Translations.h"
#include "app/Version.h"
#include "base/MemoryGuard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QWindow>

namespace {

/// Until the window is on the screen it cannot show how a load goes. No input is taken meanwhile.
void waitUntilExposed(const QWidget& window)
{
    constexpr int kLongestWaitMs = 2000;
    QElapsedTimer clock;
    clock.start();
    while (!window.windowHandle()->isExposed() && clock.elapsed() < kLongestWaitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
}

} // namespace

int main(int argc, char** argv)
{
    allocateFromOnePool();
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // The view has a window of its own. Were the panels beside it given one each too, X would
    // report their moves late, and Qt would put a panel that just came to the front back where it
    // was a moment before.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    const QApplication application(argc, argv);
    QApplication::setApplicationName(kProgramName);
    QApplication::setApplicationVersion(kProgramVersion);
    const Translations translations(
        readDrawSettings(QSettings(settingsPath(), QSettings::IniFormat)).language);

    Norvexa window;
    // Before the window shows, so that it appears in its place and its first frame is not wasted.
    window.loadSettings();
    window.show();
    waitUntilExposed(window);

    const QStringList files = QApplication::arguments().mid(1);
    if (files.isEmpty())
        window.offerLastFile();
    for (const QString& file : files)
        window.loadFile(file);
    return QApplication::exec();
}
