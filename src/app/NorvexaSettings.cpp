/*
 * Carries the window's state, the last file and folder, the recent files and the draw settings
 * from one run to the next in an INI file. loadSettings and writeSettings must agree on the keys,
 * as a key missing from the file silently gives its default.
 */
#include "app/Norvexa.h"

#include "app/RecentFiles.h"
#include "app/SettingsFile.h"
#include "ui_MainWindow.h"
#include "view/Feedback.h"
#include "view/GLWidget.h"

#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>

namespace {

/// The file may have been edited, or written while there was another screen.
void placeWindow(QWidget& window, const QSettings& file)
{
    constexpr QPoint kDefaultCorner(50, 50);
    const QRect desktop = window.screen()->virtualGeometry();
    const QSize size(file.value("Window/Width", 750).toInt(),
                     file.value("Window/Height", 550).toInt());
    // The size comes first, because the test of the corner below uses the resulting width and
    // height.
    window.resize(size.boundedTo(desktop.size()));

    const QPoint corner(file.value("Window/PositionX", kDefaultCorner.x()).toInt(),
                        file.value("Window/PositionY", kDefaultCorner.y()).toInt());
    // Holds the corners that leave part of the window on the desktop. For a 750 by 550 window on a
    // 1920 by 1080 desktop at the origin, (-700, 20) is kept with 50 columns showing, and (2500,
    // 20) gives way to (50, 50).
    const QRect cornersInSight = desktop.adjusted(-window.width(), -window.height(), 0, 0);
    window.move(cornersInSight.contains(corner) ? corner : kDefaultCorner);
}

} // namespace

void Norvexa::loadSettings()
{
    const ScopedStatus status(*statusBar(), tr("Load settings"));
    const QSettings file(settingsPath(), QSettings::IniFormat);
    // A missing file is no error to QSettings, so a first run goes on with the defaults and opens
    // maximised.
    if (file.status() != QSettings::NoError)
        return;
    m_lastFolder = file.value("Stats/LastFolder", QDir::currentPath()).toString();
    m_lastFile = file.value("Stats/LastFile").toString();
    m_recentFiles->setFiles(file.value("Stats/RecentFiles").toStringList());
    restoreWindow(file);
    m_view->drawSettings = readDrawSettings(file);
    m_view->applySettings();
}

void Norvexa::restoreWindow(const QSettings& file)
{
    if (file.value("Window/Maximized", true).toBool()) {
        showMaximized();
    } else if (file.value("Window/FullScreen", false).toBool()) {
        showFullScreen();
    } else {
        // Unlike the other two branches, this one sets the geometry without showing the window.
        placeWindow(*this, file);
    }
}

void Norvexa::saveSettings()
{
    const ScopedStatus status(*statusBar(), tr("Saving settings"));
    QSettings file(settingsPath(), QSettings::IniFormat);
    if (file.status() == QSettings::NoError) {
        writeSettings(file);
        // Writes now, so that the status below tells of a failure. Left to the destructor, the
        // write would come after the check.
        file.sync();
    }
    if (file.status() == QSettings::AccessError && !m_toldSettingsUnwritable) {
        m_toldSettingsUnwritable = true;
        QMessageBox box(QMessageBox::Warning, tr("Saving settings"),
                        tr("The settings cannot be written to %1.").arg(settingsPath()),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

void Norvexa::writeSettings(QSettings& file) const
{
    file.clear();
    file.setValue("Version/BuildNum", "0 local");
    // A window manager may call a full screen window maximised as well.
    file.setValue("Window/Maximized", isMaximized() && !isFullScreen());
    file.setValue("Window/FullScreen", isFullScreen());
    // x() and y() include the frame, as move() expects, and width() and height() leave it out, as
    // resize() does.
    file.setValue("Window/PositionX", x());
    file.setValue("Window/PositionY", y());
    file.setValue("Window/Width", width());
    file.setValue("Window/Height", height());
    file.setValue("Stats/LastFolder", m_lastFolder);
    file.setValue("Stats/LastFile", m_lastFile);
    file.setValue("Stats/RecentFiles", m_recentFiles->files());
    file.setValue("View/Axes", m_ui->actionShowAxes->isChecked());
    file.setValue("View/ViewTransparent", m_ui->actionViewTransparent->isChecked());
    file.setValue("View/ShowIn3D", m_ui->actionShowIn3D->isChecked());
    writeDrawSettings(file, m_view->drawSettings);
}

void Norvexa::offerLastFile()
{
    if (!QFileInfo::exists(m_lastFile))
        return;
    // A copy, since loading assigns m_lastFile while the path is still passed along by reference.
    const QString path = m_lastFile;
    m_lastFolder = QFileInfo(path).absolutePath();
    QMessageBox box(QMessageBox::Question, tr("Do you want reopen last file?"), path,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() == QMessageBox::Yes)
        loadFile(path);
}
