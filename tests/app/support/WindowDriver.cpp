/*
 * Drives the main window as a user would and reads back what it shows. The constructor moves the
 * home and working folders to temporary ones before start() creates a window, so settings are read
 * and written there. Commands such as trigger() and open() end with settle(), so that their effect
 * can be checked at once. Pictures come from the screen through frame(), on which colorAt() and
 * drawnPixels() build, while positionOf() links model coordinates to mouse and pixel positions.
 */
#include "app/support/WindowDriver.h"

#include "app/SettingsFile.h"
#include "app/support/Input.h"
#include "app/support/Pixels.h"
#include "app/support/Screen.h"
#include "base/OpenGL.h"
#include "model/Copies.h"

#include <QApplication>
#include <QScreen>
#include <QStatusBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

struct PaintCounter : QObject {
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // The comparison adds 1 for a paint event and 0 for others.
        count += event->type() == QEvent::Paint;
        // False lets the event go on to the view, which would otherwise not be painted.
        return false;
    }

    int count = 0;
};

QTreeWidget& objectsTree(WindowDriver& driver)
{
    return driver.widget<QTreeWidget>("ObjectsControl", "treeWidget_objects");
}

} // namespace

// The former home and folder are stored by the initialisers, before the body replaces them.
WindowDriver::WindowDriver() : m_formerHome(qgetenv("HOME")), m_formerFolder(QDir::currentPath())
{
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QDir::setCurrent(files.path("."));
}

WindowDriver::~WindowDriver()
{
    // The window goes first, while its temporary home is still in place. The working folder is
    // left before the members, and with them the temporary folders, are destroyed.
    destroyWindow();
    QDir::setCurrent(m_formerFolder);
    qputenv("HOME", m_formerHome);
}

void WindowDriver::start()
{
    m_window = std::make_unique<Norvexa>();
    // Settings are loaded before the window is shown, so that it appears with them.
    m_window->loadSettings();
    m_window->show();
    activate(*m_window);
    settle();
}

void WindowDriver::quit()
{
    m_window->close();
    // Closing alone only hides the window; deleting it makes the next start() begin with a new
    // object.
    destroyWindow();
}

void WindowDriver::restart()
{
    quit();
    start();
}

void WindowDriver::restartWith(const QByteArray& settings)
{
    // Quitting saves the settings, so the file is written afterwards; the other way round the
    // given text would be overwritten.
    quit();
    QFile file(settingsPath());
    // A failed assertion leaves this function before start(), so there is no window then.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(settings);
    file.close();
    start();
}

void WindowDriver::destroyWindow()
{
    // After quit() the destructor comes here a second time and finds nothing to do.
    if (!m_window)
        return;
    // glGetError() reads the current context, so the view's must be made current while the view
    // still exists.
    view().makeCurrent();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    m_window.reset();
}

QStringList WindowDriver::modelNames() const
{
    QStringList names;
    for (int index = 1; index < models().count(); ++index)
        names << models().at(index)->displayName();
    return names;
}

QString WindowDriver::statusText() const
{
    return window().statusBar()->currentMessage();
}

void WindowDriver::trigger(const QString& name)
{
    // Triggering a disabled action does nothing, which a test could take for a command without
    // effect. The assertion leaves only this function, not the test.
    ASSERT_TRUE(action(name).isEnabled()) << qPrintable(name) << " is disabled";
    action(name).trigger();
    settle();
}

QDockWidget* WindowDriver::findPanel(const QString& name) const
{
    // A panel that was replaced is still a child until it is deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window().findChild<QDockWidget*>(name);
}

bool WindowDriver::showsPanel(const QString& name) const
{
    // A panel behind another's tab is not visible, but it is not hidden either; isVisible() would
    // miss it.
    const QDockWidget* found = findPanel(name);
    return found && !found->isHidden();
}

QDockWidget& WindowDriver::panel(const QString& name)
{
    // The child lookup throws when no such panel exists, so the pointers used below are not null
    // for a mistyped name.
    if (!showsPanel(name)) {
        child<QDockWidget>(window(), name).toggleViewAction()->trigger();
        settle();
    }
    findPanel(name)->raise();
    settle();
    // Looked up afresh, because handling events may have replaced the panel.
    return *findPanel(name);
}

QModelIndex WindowDriver::rowOf(const QString& modelName, int column)
{
    const QAbstractItemModel& rows = *objectsTree(*this).model();
    // Stops at the first hit and also searches below the top level. With two models of one name,
    // the first found is taken.
    const QModelIndexList found = rows.match(rows.index(0, 0), Qt::DisplayRole, modelName, 1,
                                             Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        throw std::runtime_error("No model is named " + modelName.toStdString());
    return found.front().siblingAtColumn(column);
}

void WindowDriver::selectModel(const QString& name, Qt::KeyboardModifiers modifiers)
{
    clickItem(objectsTree(*this), rowOf(name), modifiers);
}

void WindowDriver::activateModel(const QString& name)
{
    doubleClickItem(objectsTree(*this), rowOf(name));
}

void WindowDriver::runObjectsCommand(const QString& text)
{
    const QList<QAction*> commands = objectsTree(*this).actions();
    // Compares the whole text of the action, including a mnemonic's ampersand if it has one.
    const auto command = std::ranges::find(commands, text, &QAction::text);
    ASSERT_NE(command, commands.end()) << "No command " << qPrintable(text);
    (*command)->trigger();
    settle();
}

void WindowDriver::open(const QString& path)
{
    window().loadFile(path);
    settle();
}

QString WindowDriver::open(const QString& name, std::string_view bytes)
{
    const QString path = files.write(name, bytes);
    open(path);
    return path;
}

QString WindowDriver::samplePath(const QString& name)
{
    return NORVEXA_SOURCE_DIR "/samples/" + name;
}

ModelClass& WindowDriver::addResult(const QString& name)
{
    // model() is the source up to showResult() and the result after it, so the copy and the shared
    // transform are taken first.
    DerivedModel result = cloneFull(model());
    result.model->setName(name);
    result.model->transform = model().transform;
    view().showResult(std::move(result.model), model());
    settle();
    return model();
}

QPoint WindowDriver::positionOf(const _DREAL3& point) const
{
    // The matrix is stored by columns, with the translation in elements 12 and 13. The y is
    // negated because widget coordinates grow downwards.
    const Matrix4& m = model().transform->M;
    const QPointF placed(m[0] * point.x + m[4] * point.y + m[8] * point.z + m[12],
                         -(m[1] * point.x + m[5] * point.y + m[9] * point.z + m[13]));
    // The shorter side spans two units. In a view of 800 x 600 a unit is 300 pixels, so a point
    // transformed to (0.5, 0.25) lies at (400 + 150, 300 - 75) = (550, 225).
    const double pixelsPerUnit = std::min(view().width(), view().height()) / 2.0;
    return (QRectF(view().rect()).center() + placed * pixelsPerUnit).toPoint();
}

QImage WindowDriver::frame() const
{
    // The grab takes whatever lies on the screen there, so a closed dialog's frame would end up in
    // the picture.
    waitUntilUncovered(view());
    return view()
        .screen()
        ->grabWindow(view().winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QColor WindowDriver::colorAt(const _DREAL3& point) const
{
    // Mouse positions are in logical pixels and the picture is in device pixels: at a ratio of 2,
    // (10, 20) is read at (20, 40).
    return frame().pixelColor(positionOf(point) * view().devicePixelRatioF());
}

int WindowDriver::drawnPixels() const
{
    const QImage picture = frame();
    return picture.width() * picture.height() - countPixels(picture, background());
}

int WindowDriver::framesDrawnBy(const std::function<void()>& step)
{
    // Frames still pending from earlier steps are drawn before the counter is installed, and those
    // of the step before it is read.
    settle();
    // The view drops the filter by itself when this object is destroyed at the end of the
    // function.
    PaintCounter frames;
    view().installEventFilter(&frames);
    step();
    settle();
    return frames.count;
}
