/*
 * Builds the main window around one GLWidget and keeps its title, menus and panels in step with
 * the models. The view reports changes through the ViewHost overrides. These read the view's state
 * anew and hand it to the refresh functions or to a panel, so a new kind of change needs a call
 * here, not a second copy of the state. updateInterface redoes title, commands, modes and panels
 * together, while the narrower overrides redo only their part. Panels are looked up by type in the
 * PanelManager, which needs the view and so is created after it and destroyed before it.
 */
#include "app/Norvexa.h"

#include "app/ConfigDialog.h"
#include "app/InterfaceRefresh.h"
#include "app/PanelManager.h"
#include "app/RecentFiles.h"
#include "app/Version.h"
#include "model/ModelReport.h"
#include "panels/ColorSizeControl.h"
#include "panels/IJKControl.h"
#include "panels/IntersectControl.h"
#include "panels/IsoControl.h"
#include "panels/MaterialsControl.h"
#include "panels/NeighboursControl.h"
#include "panels/ObjectsControl.h"
#include "panels/OpacityControl.h"
#include "panels/PointControl.h"
#include "panels/Stereo3DControl.h"
#include "ui_MainWindow.h"
#include "view/Feedback.h"
#include "view/GLWidget.h"
#include "view/StatusText.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

namespace {

/// Like QMessageBox::about, with a text that scrolls when it would not fit the screen.
void showReport(QWidget& parent, const QString& title, const QString& text)
{
    // The program's window icon, at most 64 pixels a side, replaces the information symbol that
    // the box starts with.
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, &parent);
    const QIcon icon = box.windowIcon();
    box.setIconPixmap(icon.pixmap(icon.actualSize({64, 64})));
    scrollWhenTooTall(box, parent.screen()->availableGeometry());
    box.exec();
}

} // namespace

Norvexa::Norvexa() : m_ui(std::make_unique<Ui::MainWindow>()), m_lastFolder(QDir::currentPath())
{
    m_ui->setupUi(this);
    // Every window of the program takes it, the dialogs without a parent too.
    QApplication::setWindowIcon(QIcon(":/norvexa"));
    move(50, 50);
    m_view = new GLWidget(m_ui->viewwidget, *this);
    m_ui->viewLayout->addWidget(m_view);
    // eventFilter counts the paint events of the view, and that count decides when the wait cursor
    // of a load goes.
    m_view->installEventFilter(this);
    m_progress = std::make_unique<ListeningToProgress>(*new StatusProgress(*statusBar()));
    m_view->light.fillMenu(*m_ui->menuLight);

    m_recentFiles =
        std::make_unique<RecentFiles>(*m_ui->menuRecentFiles, *m_ui->actionClearRecentFiles);
    connect(m_recentFiles.get(), &RecentFiles::chosen, this, &Norvexa::openChosenFile);
    assignStandardKeys();
    connectWindowActions();
    connectViewActions();

    // From here on the refresh functions may be used: updateInterface dereferences m_panels, so it
    // has to stay last.
    m_panels = std::make_unique<PanelManager>(*this, *m_ui->menuPanels, *m_view);
    m_panels->ensure<ObjectsControl>();
    updateInterface();
}

Norvexa::~Norvexa()
{
    // Override cursors form a stack, so each one still waiting for its frame needs a restore of
    // its own.
    for (; m_cursorsUntilFrame > 0; --m_cursorsUntilFrame)
        QApplication::restoreOverrideCursor();
    // Both call back into the window, so they go while it is whole.
    m_panels.reset();
    // Deleting the view takes it out of its parent's children, so Qt does not delete it again with
    // the window.
    delete m_view;
}

void Norvexa::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, as when a minimised window returns. The
    // position is then already right.
    if (event->spontaneous())
        return;
    // The view makes the window native before it has a frame. Qt then takes the stored corner for
    // that of the contents, and the window would creep up by a title bar with every run.
    const QPoint corner = pos();
    windowHandle()->resize(size());
    windowHandle()->setFramePosition(corner);
}

// The event stays accepted, so the window closes even when the settings could not be written.
void Norvexa::closeEvent(QCloseEvent* /*event*/)
{
    saveSettings();
}

void Norvexa::changeEvent(QEvent* event)
{
    // The window manager can change the state too, so the check mark follows the window.
    // setChecked does not emit triggered, so changeShowFullScreen is not run again by this.
    if (event->type() == QEvent::WindowStateChange)
        m_ui->actionShowFullScreen->setChecked(isFullScreen());
    QMainWindow::changeEvent(event);
}

void Norvexa::closeFile()
{
    m_panels->ensure<ObjectsControl>().contextMenuDeleteElement();
}

void Norvexa::changeShowFullScreen()
{
    if (m_ui->actionShowFullScreen->isChecked())
        showFullScreen();
    else
        showMaximized();
}

void Norvexa::model_info()
{
    ModelClass& model = m_view->activeModel();
    // The lambda ends the busy step before the report opens, or the status bar would say
    // "Working..." for as long as the dialog stays up.
    const QString report = [&] {
        const BusyStep busy(*statusBar(), GLWidget::tr("Working..."));
        return m_view->hasActiveModel() ? modelReport(model)
                                        : GLWidget::tr("There is no selected model.");
    }();
    m_view->update();
    showReport(*this, GLWidget::tr("Model: %1").arg(model.displayName()), report);
}

void Norvexa::preferences()
{
    ConfigDialog(*this).exec();
}

void Norvexa::about()
{
    // Each arg() fills the lowest numbered marker left in its own piece of text, so the lone %2
    // takes the version.
    QMessageBox::about(this, tr("About %1 v %2").arg(kProgramName, kProgramVersion),
                       tr("The <b>%1</b> is 3d viewer.<br/>").arg(kProgramName) +
                           tr("Current version %2<br/>").arg(kProgramVersion) +
                           tr("Compiled in %3 %4.").arg(__TIME__, __DATE__));
}

ViewActions Norvexa::viewActions() const
{
    // Designated initialisers must keep the order in which ViewActions declares its fields.
    return {.actionViewPoint = m_ui->actionViewPoint,
            .actionViewContourEdges = m_ui->actionViewContourEdges,
            .actionViewSurfaceEdges = m_ui->actionViewSurfaceEdges,
            .actionViewTransparent = m_ui->actionViewTransparent,
            .actionRuler = m_ui->actionRuler};
}

void Norvexa::updateInterface()
{
    // Cleared before refreshCommands, which checks the tools in use and would otherwise go by the
    // old mode.
    if (m_view->activeModel().meshes.empty())
        m_view->massSelectMode = false;
    if (!m_view->hasModels())
        statusBar()->clearMessage();
    setWindowTitle(windowTitleFor(*m_view));
    refreshCommands(*m_ui, *m_view);
    refreshModes(*m_ui, *m_view);
    refreshPanels(*m_panels, *m_view);
}

void Norvexa::updateActions()
{
    refreshCommands(*m_ui, *m_view);
}

void Norvexa::modelPrepared()
{
    m_panels->refill<IJKControl>();
    m_panels->refill<IntersectControl>();
    m_panels->refill<NeighboursControl>();
    materialsChanged();
    legendChanged();
    updateActions();
}

void Norvexa::faceModeChanged()
{
    refreshFaceModes(*m_ui, *m_view);
    refreshFaceModePanels(*m_panels, *m_view);
    updateActions();
}

void Norvexa::materialsChanged()
{
    m_panels->refill<MaterialsControl>();
}

void Norvexa::legendChanged()
{
    refreshLegend(*m_panels, *m_view);
}

void Norvexa::planeMoved()
{
    m_panels->ensure<IntersectControl>().followPlane();
}

bool Norvexa::isClipping() const
{
    // A missing panel means no clipping. Asking must not open one, hence find and not ensure.
    const auto* intersection = m_panels->find<IntersectControl>();
    return intersection && intersection->isClipping();
}

void Norvexa::applyPlaneCut()
{
    m_panels->ensure<IntersectControl>().ChangeView();
}

void Norvexa::buildIsosurfaces()
{
    m_panels->ensure<IsoControl>().ChangeView();
    refreshFaceModes(*m_ui, *m_view);
}

void Norvexa::rebuildIsolines()
{
    if (auto* colorSize = m_panels->find<ColorSizeControl>())
        colorSize->rebuildIsolines();
}

void Norvexa::showOpacityPanel(bool shown)
{
    // A panel already open goes first, so showing it again starts from a new one.
    m_panels->remove<OpacityControl>();
    if (shown)
        m_panels->ensure<OpacityControl>().startTransparency();
}

void Norvexa::showStereoPanel(bool shown)
{
    m_panels->remove<Stereo3DControl>();
    if (shown)
        m_panels->ensure<Stereo3DControl>().ChangeView();
}

void Norvexa::showPointPanel(const std::optional<_DREAL3>& point)
{
    // The point is read only inside the branch, which relies on openIf giving null when there is
    // no point.
    if (auto* panel = m_panels->openIf<PointControl>(point.has_value())) {
        panel->setPoint(*point);
        panel->raise();
    }
}
