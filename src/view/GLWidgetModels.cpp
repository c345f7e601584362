#include "view/GLWidget.h"

#include "base/MemoryGuard.h"
#include "formats/Load.h"
#include "view/Navigation.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QStatusBar>

namespace {

EdgeMode checkedEdgeMode(const ViewActions& actions)
{
    if (actions.actionViewSurfaceEdges->isChecked())
        return EdgeMode::Surface;
    return actions.actionViewContourEdges->isChecked() ? EdgeMode::Contour : EdgeMode::Off;
}

/// A folder stands for the files in it.
QStringList filesOf(const QList<QUrl>& urls)
{
    QStringList files;
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        if (!QFileInfo(path).isDir()) {
            files << path;
            continue;
        }
        const QFileInfoList entries =
            QDir(path).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
        for (const QFileInfo& entry : entries)
            files << entry.absoluteFilePath();
    }
    return files;
}

} // namespace

errors GLWidget::loadModel(const QString& fileName)
{
    auto model = std::make_unique<ModelClass>();
    model->applySettings(drawSettings);
    if (const errors status = loadFile(*model, fileName, drawSettings); status != errNone)
        return status;

    m_host.statusLine().showMessage(tr("Preparing data for draw..."));
    if (const errors status = model->prepareData(); status != errNone)
        return status;
    const ViewActions actions = m_host.viewActions();
    model->setEdgeMode(checkedEdgeMode(actions));
    model->setShowPoints(actions.actionViewPoint->isChecked());

    m_host.statusLine().showMessage(tr("Drawing..."));
    massSelectMode = false;
    if (drawSettings.visOnlyOneModel) {
        const QSignalBlocker refreshOnce(modelList);
        for (int index = 1; index < modelList.count(); ++index)
            modelList.at(index)->setVisible(false);
    }
    placeNewModel(*model);
    addModel(std::move(model), Centering::Center);
    return errNone;
}

void GLWidget::placeNewModel(ModelClass& model) const
{
    if (drawSettings.tmatrix && hasActiveModel())
        *model.transform = *activeModel().transform;
    else if (drawSettings.scaleToScreen || !hasModels())
        model.transform->scale(scaleToFit(model));
    else
        model.transform->scale(activeModel().transform->scaleFactor);
}

void GLWidget::addModel(std::unique_ptr<ModelClass> model, Centering centering)
{
    modelList.setCurrentModel(&listModel(std::move(model), nullptr));
    if (centering == Centering::Center && drawSettings.autocenter && !drawSettings.tmatrix)
        moveCenter(*this);
    m_host.rebuildIsolines();
}

ModelClass& GLWidget::addResult(std::unique_ptr<ModelClass> result, ModelClass& source)
{
    return listModel(std::move(result), &source);
}

void GLWidget::showResult(std::unique_ptr<ModelClass> result, ModelClass& source)
{
    modelList.setCurrentModel(&addResult(std::move(result), source));
    m_host.rebuildIsolines();
}

ModelClass& GLWidget::listModel(std::unique_ptr<ModelClass> model, ModelClass* parent)
{
    model->applySettings(drawSettings);
    model->applyColors(drawSettings.colors);
    model->updateView();
    update();
    const QSignalBlocker refreshOnce(modelList);
    return modelList.append(std::move(model), parent);
}

void GLWidget::removeModel(int index)
{
    makeCurrent();
    modelList.remove(index);
    update();
}

/// OpenGL draws nothing of a model whose buffers it could not take. Once the frame is done, such
/// a model goes with what it holds, and the user is told, as of a load that does not fit.
void GLWidget::dropModelsOutOfMemory()
{
    const auto firstRanOut = [this] {
        // The scene, first, draws from no buffers of its own.
        for (int index = 1; index < modelList.count(); ++index)
            if (modelList.at(index)->drawingRanOutOfMemory())
                return index;
        return -1;
    };
    if (m_dropQueued || firstRanOut() < 0)
        return;
    m_dropQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this, firstRanOut] {
            m_dropQueued = false;
            QStringList names;
            for (int index = firstRanOut(); index > 0; index = firstRanOut()) {
                const ModelClass& model = *modelList.at(index);
                names << (model.fileName.isEmpty() ? model.name : model.fileName);
                removeModel(index);
            }
            modelList.setCurrent(modelList.currentIndex());
            giveBackFreeMemory();
            for (const QString& name : names)
                m_host.reportFailure(name, errNoMemory);
        },
        Qt::QueuedConnection);
}

void GLWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat("text/uri-list"))
        event->acceptProposedAction();
}

void GLWidget::dropEvent(QDropEvent* event)
{
    const QStringList files = filesOf(event->mimeData()->urls());
    for (const QString& file : files)
        m_host.openChosenFile(file);
}
