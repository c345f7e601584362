#include "app/Norvexa.h"

#include "app/InterfaceRefresh.h"
#include "app/RecentFiles.h"
#include "base/MemoryGuard.h"
#include "formats/Load.h"
#include "formats/OutputFiles.h"
#include "view/Feedback.h"
#include "view/GLWidget.h"
#include "view/Navigation.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

constexpr const char* kOpenFilter =
    "All models(*.off *.mesh *.dat *.tec *.vtk *.ply *.obj *.stl *.vrt *.cel *.surf *.hx *.raw);;"
    "OFF(*.off);;Tecplot file(*.dat *.tec);;VTK(*.vtk);;MESH(*.mesh);;PLY(*.ply);;"
    "Wavefront OBJ(*.obj);;STL(*.stl);;StarCD(*.vrt *.cel);;Amira(*.surf *.hx);;RAW(*.raw);;All(*)";

QString messageOf(errors status)
{
    switch (status) {
    case errUnknown:
        return Norvexa::tr("Unknown error open file.");
    case errOpenFile:
        return Norvexa::tr("Error opening file.");
    case errFileType:
        return Norvexa::tr("Error filetype.");
    case errNoMemory:
        return Norvexa::tr("Error: there is no memory.");
    case errFacePoints:
        return Norvexa::tr("Error: there are less than two points in the face.");
    case errUnexpectedEnd:
        return Norvexa::tr("Error: the file is unexpectedly ended.");
    case errNoPoints:
        return Norvexa::tr("Error: there is no points in file.");
    case errPrimitiveType:
        return Norvexa::tr("Error: cannot read this type of primitives.");
    case errSaveBlocks:
        return Norvexa::tr("Error: trying to save more than one block in OFF/MESH.");
    case errNoSpace:
        return Norvexa::tr("Error: there is no space left on the disk.");
    case errNoPermission:
        return Norvexa::tr("Error: writing there is not permitted.");
    case errPointIndex:
        return Norvexa::tr("Error: a cell refers to a point that is not in the file.");
    default:
        return {};
    }
}

QString failureText(const QString& subject, errors status)
{
    return subject + ": " + messageOf(status);
}

} // namespace

void Norvexa::loadFile(const QString& path)
{
    if (isModelList(path))
        loadModelList(path);
    else
        loadModelFile(path);
}

void Norvexa::openFile()
{
    const ScopedStatus status(*statusBar(), tr("Opening file"));
    const QStringList paths =
        QFileDialog::getOpenFileNames(this, tr("Open File"), m_lastFolder, kOpenFilter);
    if (!paths.isEmpty())
        paintUnderClosedDialog(*m_view);
    if (!paths.isEmpty() && isModelList(paths.front())) {
        loadModelList(paths.front());
        return;
    }
    openChosenFiles(paths);
}

void Norvexa::openChosenFiles(const QStringList& paths)
{
    const RecentFiles::Batch recentOnce(*m_recentFiles);
    for (const QString& path : paths)
        openChosenFile(path);
}

void Norvexa::openChosenFile(const QString& path)
{
    m_lastFile = path;
    m_lastFolder = QFileInfo(path).absolutePath();
    loadFile(path);
}

void Norvexa::refreshFile()
{
    const ModelClass& stale = m_view->activeModel();
    if (!stale.isFromFile)
        return;
    const ScopedStatus status(*statusBar(), tr("Reopening file"));
    if (!loadModelFile(stale.fileName)) {
        // The model that stays is still the active one.
        setWindowTitle(windowTitleFor(*m_view));
        return;
    }
    ModelListClass& models = m_view->modelList;
    m_view->removeModel(models.indexOf(&stale));
    models.setCurrent(models.count() - 1);
}

bool Norvexa::loadModelFile(const QString& path)
{
    const errors result = loadModelQuietly(path);
    if (result != errNone)
        reportFailure(path, result);
    return result == errNone;
}

errors Norvexa::loadModelQuietly(const QString& path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int framesBefore = 0;
    const errors result = [&] {
        const BusyStep step(*statusBar(), tr("Loading file..."));
        const errors loaded = loadListedModel(path);
        framesBefore = m_framesDrawn;
        return loaded;
    }();
    keepWaitCursorUntilFrame(result == errNone, framesBefore);
    return result;
}

errors Norvexa::loadListedModel(const QString& path)
{
    if (!m_lastFile.isEmpty())
        m_recentFiles->moveToFront(m_lastFile);
    if (const errors result = m_view->loadModel(path); result != errNone) {
        giveBackFreeMemory();
        setWindowTitle(tr("Norvexa v1.1.0 local"));
        return result;
    }
    // The next run may start in another folder.
    m_lastFile = QFileInfo(path).absoluteFilePath();
    return errNone;
}

void Norvexa::keepWaitCursorUntilFrame(bool added, int framesBefore)
{
    // Painting the status bar during the work may have drawn the frame already.
    if (!added || m_framesDrawn > framesBefore || !m_view->isVisible())
        QApplication::restoreOverrideCursor();
    else
        ++m_cursorsUntilFrame;
}

bool Norvexa::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::Paint)
        ++m_framesDrawn;
    if (watched == m_view && event->type() == QEvent::Paint && m_cursorsUntilFrame > 0) {
        // The first frame of a large model takes a while, and the user should see why.
        statusBar()->showMessage(GLWidget::tr("Drawing..."));
        statusBar()->repaint();
        // This runs after the frame.
        QMetaObject::invokeMethod(
            this,
            [this] {
                for (; m_cursorsUntilFrame > 0; --m_cursorsUntilFrame)
                    QApplication::restoreOverrideCursor();
            },
            Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void Norvexa::loadModelList(const QString& path)
{
    ModelListContents contents;
    if (const errors result = expandModelList(path, contents); result != errNone) {
        reportFailure(path, result);
        return;
    }
    QStringList failures;
    for (const auto& [list, status] : contents.failures)
        failures << failureText(list, status);
    const QString listPath = QFileInfo(path).absoluteFilePath();
    alignToFirstModel();
    m_lastFile = listPath;
    bool added = false;
    int framesBefore = 0;
    {
        // The panels and the recent files are refreshed once, at the end: refreshing them for each
        // model would make a long list slow.
        const QSignalBlocker refreshOnce(m_view->modelList);
        const RecentFiles::Batch recentOnce(*m_recentFiles);
        // Once the progress bar shows, it would paint the status bar at every message of every
        // model, many times the cost of loading a small one. It still paints a few times a second.
        const QSignalBlocker barPaintsTheMessages(*statusBar());
        // One wait for the whole list: the status bar painted and the cursor set for each model
        // took longer than the load of a small one.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const BusyStep step(*statusBar(), tr("Loading file..."));
        for (const QString& model : std::as_const(contents.models)) {
            const errors status = loadListedModel(model);
            if (status != errNone)
                failures << failureText(model, status);
            added = added || status == errNone;
            framesBefore = m_framesDrawn;
        }
    }
    keepWaitCursorUntilFrame(added, framesBefore);
    m_lastFile = listPath;
    alignToFirstModel();
    if (!failures.isEmpty())
        showPlainMessage(failures.join('\n'));
}

void Norvexa::alignToFirstModel()
{
    m_view->modelList.setCurrent(1);
    moveCenter(*m_view);
    transformAll(*m_view);
}

void Norvexa::saveAs(SaveFormat format, const QString& filter)
{
    const ScopedStatus status(*statusBar(), tr("Saving file"));
    // The files written may have other names than the one typed, so the question is ours.
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save file As..."), m_lastFolder, filter, nullptr,
                                     QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    const ModelClass& model = m_view->activeModel();
    const DrawSettings& settings = m_view->drawSettings;
    const QStringList replaced = filesAffectedBySave(model, format, path, settings);
    if (!replaced.isEmpty() && !confirmReplacing(replaced))
        return;
    paintUnderClosedDialog(*m_view);
    const BusyStep step(*statusBar(), tr("Saving file"));
    if (const errors result = saveFile(model, format, path, settings); result != errNone)
        reportFailedSave(unwrittenFile().isEmpty() ? path : unwrittenFile(), result);
}

void Norvexa::reportFailure(const QString& subject, errors status)
{
    showPlainMessage(failureText(subject, status));
}

void Norvexa::reportFailedSave(const QString& path, errors status)
{
    // The other statuses speak of opening or of the model, not of what stopped the save.
    const bool named = status == errNoMemory || status == errNoSpace || status == errNoPermission;
    showPlainMessage(path + ": " +
                     (named ? messageOf(status) : tr("Error: saving the file failed.")));
}

bool Norvexa::confirmReplacing(const QStringList& paths)
{
    QMessageBox box(
        QMessageBox::Question, tr("Saving file"),
        tr("Saving will replace or remove:\n%1\nDo you want to continue?").arg(paths.join('\n')),
        QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
