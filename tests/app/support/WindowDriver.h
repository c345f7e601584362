#pragma once

#include "app/Norvexa.h"
#include "app/support/DialogScript.h"
#include "support/TempFiles.h"
#include "view/GLWidget.h"

#include <QAction>
#include <QDockWidget>

#include <stdexcept>

/// The child of that type and object name. Throws when there is none.
template <typename Object = QWidget>
Object& child(const QObject& parent, const QString& name = {})
{
    if (auto* found = parent.findChild<Object*>(name))
        return *found;
    throw std::runtime_error("Nothing of that type is named " + name.toStdString());
}

/// Runs the real main window, in English, with a temporary home and working folder.
class WindowDriver {
public:
    WindowDriver();
    virtual ~WindowDriver();

    /// Loads the settings and shows the window, as the program does.
    void start();
    /// Closes the window, which saves the settings.
    void quit();
    void restart();
    /// Restarts with this text as the settings file.
    void restartWith(const QByteArray& settings);

    Norvexa& window() const { return *m_window; }
    GLWidget& view() const { return m_window->view(); }
    ModelListClass& models() const { return view().modelList; }
    ModelClass& model() const { return view().activeModel(); }
    /// In the order of the list, without the scene.
    QStringList modelNames() const;
    QString statusText() const;

    QAction& action(const QString& name) const { return child<QAction>(window(), name); }
    /// A disabled action fails the test instead.
    void trigger(const QString& name);

    /// A panel has the name of its class. Null while there is none.
    QDockWidget* findPanel(const QString& name) const;
    /// True also for a panel behind another's tab.
    bool showsPanel(const QString& name) const;
    /// Opens it if the user has closed it, and brings it to the front.
    QDockWidget& panel(const QString& name);
    template <typename Widget = QWidget>
    Widget& widget(const QString& panelName, const QString& name)
    {
        return child<Widget>(panel(panelName), name);
    }

    /// The row of a model in the Objects panel.
    QModelIndex rowOf(const QString& modelName, int column = 0);
    void selectModel(const QString& name, Qt::KeyboardModifiers modifiers = {});
    void activateModel(const QString& name);
    /// An entry of the Objects panel's context menu, by its text.
    void runObjectsCommand(const QString& text);

    /// Loads a file as the command line does.
    void open(const QString& path);
    /// Writes a file into the working folder, loads it and returns its path.
    QString open(const QString& name, std::string_view bytes);
    static QString samplePath(const QString& name);

    /// Gives the active model a result that shares its transform, and makes that active.
    ModelClass& addResult(const QString& name);

    /// Where the view shows a point of the active model, in the coordinates of mouse events.
    QPoint positionOf(const _DREAL3& point) const;
    /// What the screen shows of the view, in device pixels. It asks for no frame, so a command that
    /// forgets to is found out.
    QImage frame() const;
    QColor colorAt(const _DREAL3& point) const;
    QColor background() const { return {view().drawSettings.colors.background}; }
    /// How many pixels of the frame are not the background.
    int drawnPixels() const;
    /// How many frames the view draws for a step.
    int framesDrawnBy(const std::function<void()>& step);

    TempFiles files; ///< The working folder.
    DialogScript dialogs;

private:
    void destroyWindow();

    QTemporaryDir m_home;
    QByteArray m_formerHome;
    QString m_formerFolder;
    std::unique_ptr<Norvexa> m_window;
};
