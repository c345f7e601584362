/*
 * Brings models into the view's list and takes them out, with an eye on the memory that drawing
 * needs. A new model passes readyToList, which fits it to the settings and checks for room; if it
 * fails, discard frees it and the list stays unchanged. Otherwise appendModel lists it, and making
 * it current is a separate step. When a frame has left models out all the same, reportUndrawn
 * names them and starts a timer, which asks for another frame once one of them would fit.
 */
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
    // Surface wins if both actions are checked.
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
        // Only the folder's own readable files count, sorted by name; folders inside it are not
        // entered.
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

    // Before the other models are hidden for it.
    if (!readyToList(*model)) {
        discard(std::move(model));
        return errNoMemory;
    }
    m_host.statusLine().showMessage(tr("Drawing..."));
    massSelectMode = false;
    if (drawSettings.visOnlyOneModel) {
        // Hiding each model could otherwise ask for a repaint of its own; appendModel requests the
        // one frame needed. The new model is not listed yet, so the loop leaves it visible.
        const QSignalBlocker refreshOnce(modelList);
        for (int index = 1; index < modelList.count(); ++index)
            modelList.at(index)->setVisible(false);
    }
    // Placed before it is listed: afterwards hasModels() would be true even for the first model,
    // which would then take the active entry's scale instead of being fitted to the screen.
    placeNewModel(*model);
    makeActive(appendModel(std::move(model), nullptr), Centering::Center);
    return errNone;
}

void GLWidget::placeNewModel(ModelClass& model) const
{
    // A copied matrix takes precedence over scaling, but needs an active model; while the scene is
    // active, the choice falls to the two branches below.
    if (drawSettings.tmatrix && hasActiveModel())
        *model.transform = *activeModel().transform;
    else if (drawSettings.scaleToScreen || !hasModels())
        model.transform->scale(scaleToFit(model));
    else
        model.transform->scale(activeModel().transform->scaleFactor);
}

errors GLWidget::addModel(std::unique_ptr<ModelClass> model, Centering centering)
{
    ModelClass* listed = listModel(std::move(model), nullptr);
    if (listed == nullptr)
        return errNoMemory;
    makeActive(*listed, centering);
    return errNone;
}

void GLWidget::makeActive(ModelClass& listed, Centering centering)
{
    modelList.setCurrentModel(&listed);
    // With tmatrix on, the model may have been given the active model's matrix to line up with it,
    // and centring would move it away.
    if (centering == Centering::Center && drawSettings.autocenter && !drawSettings.tmatrix)
        moveCenter(*this);
    m_host.rebuildIsolines();
}

ModelClass* GLWidget::addResult(std::unique_ptr<ModelClass> result, ModelClass& source)
{
    return listModel(std::move(result), &source);
}

errors GLWidget::showResult(std::unique_ptr<ModelClass> result, ModelClass& source)
{
    ModelClass* listed = addResult(std::move(result), source);
    if (listed == nullptr)
        return errNoMemory;
    modelList.setCurrentModel(listed);
    m_host.rebuildIsolines();
    return errNone;
}

bool GLWidget::readyToList(ModelClass& model)
{
    model.applySettings(drawSettings);
    model.applyColors(drawSettings.colors);
    model.updateView();
    // Asked last, when the settings have been applied and the view updated, so that the size is
    // that of the model as it will be drawn.
    return hasRoomFor(model.drawingBytes());
}

ModelClass* GLWidget::listModel(std::unique_ptr<ModelClass> model, ModelClass* parent)
{
    if (!readyToList(*model)) {
        discard(std::move(model));
        return nullptr;
    }
    return &appendModel(std::move(model), parent);
}

ModelClass& GLWidget::appendModel(std::unique_ptr<ModelClass> model, ModelClass* parent)
{
    update();
    // The update above already asks for a frame, so the list's own signals are held back while it
    // appends.
    const QSignalBlocker refreshOnce(modelList);
    return modelList.append(std::move(model), parent);
}

void GLWidget::discard(std::unique_ptr<ModelClass> model)
{
    // The model gives its OpenGL objects back as it is deleted, which needs the current context.
    // It is reset here, not at the end of the scope, so that its memory is free before
    // giveBackFreeMemory runs.
    makeCurrent();
    model.reset();
    giveBackFreeMemory();
}

void GLWidget::removeModel(int index)
{
    makeCurrent();
    modelList.remove(index);
    update();
}

/// A model that was left out of a frame stays as it is, with all that the user did to it; the
/// status bar says why it is not seen.
void GLWidget::reportUndrawn(const std::vector<const ModelClass*>& undrawn)
{
    // Stored even when empty, so that a retry still pending finds nothing to wait for and does not
    // start again.
    m_undrawn.assign(undrawn.begin(), undrawn.end());
    if (undrawn.empty())
        return;
    QStringList names;
    for (const ModelClass* model : undrawn)
        names << model->displayName();
    m_host.statusLine().showMessage(tr("There is no memory to draw %1.").arg(names.join(", ")));
    m_undrawnRetry.start();
}

/// Memory that another program gives back brings no event, so it is looked at now and then.
void GLWidget::redrawWhereMemoryAllows()
{
    // A model may have been deleted during the wait; its pointer is then null and must go before
    // the test below uses it.
    std::erase_if(m_undrawn, [](const QPointer<const ModelClass>& model) { return !model; });
    const double free = freeMemoryBytes();
    // One model that fits is enough: with 300 MB free, models of 500 and 200 MB bring a new frame.
    // If that frame still leaves one out, reportUndrawn starts the timer again.
    if (std::ranges::any_of(m_undrawn, [free](const QPointer<const ModelClass>& model) {
            return model->drawingBytes() <= free;
        }))
        update();
    else if (!m_undrawn.empty())
        m_undrawnRetry.start();
}

void GLWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Without this acceptance Qt would not deliver the drop.
    if (event->mimeData()->hasFormat("text/uri-list"))
        event->acceptProposedAction();
}

void GLWidget::dropEvent(QDropEvent* event)
{
    m_host.openChosenFiles(filesOf(event->mimeData()->urls()));
}
