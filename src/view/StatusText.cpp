#include "view/StatusText.h"

#include "view/Feedback.h"
#include "view/GLWidget.h"

#include <QLayout>
#include <QProgressBar>
#include <QStatusBar>

namespace {

QString boxText(const ModelClass& model)
{
    QString text = GLWidget::tr("X in [%1;%2]; Y in [%3;%4]; Z in [%5;%6]");
    for (int axis = 0; axis < 3; ++axis)
        text = text.arg(numberText(model.bboxMin[axis])).arg(numberText(model.bboxMax[axis]));
    return text;
}

QString valueText(const ModelClass& model, const Pick& pick)
{
    const ShownFunction function = model.shownFunction();
    if (model.faceMode() != FaceMode::Function || function.mode != FunctionMode::Vertex)
        return {};
    const double value = model.blockOf(pick)->vertexFunctions[function.index][pick.pickElement];
    return GLWidget::tr("; %1 = %2")
        .arg(model.vertexFunctionNames[function.index], numberText(static_cast<float>(value)));
}

QString pickText(const ModelClass& model)
{
    const Pick& pick = model.currentPick();
    if (pick.pickType == PickType::Cell)
        return " " + model.pickDescription();
    const std::optional<_DREAL3> point = model.pointOf(pick);
    if (!point || model.pointOf(model.prevPick()))
        return {};
    return GLWidget::tr("; Point: (%1;%2;%3); (Zone number=%4; Vertex number=%5)")
               .arg(numberText(point->x), numberText(point->y), numberText(point->z))
               .arg(pick.pickBlock)
               .arg(pick.pickElement) +
           valueText(model, pick);
}

} // namespace

QString statusText(const ModelClass& model)
{
    return boxText(model) + pickText(model);
}

StatusProgress::StatusProgress(QStatusBar& statusBar)
    : QObject(&statusBar), m_statusBar(statusBar), m_bar(new QProgressBar)
{
    constexpr int kBarWidth = 160;
    m_bar->setObjectName("progressBar");
    m_bar->setMaximumWidth(kBarWidth);
    // The status bar takes the height of its tallest widget, hidden or not, and the view would lose
    // what the bar takes beyond that of the message.
    m_bar->setMaximumHeight(statusBar.fontMetrics().height());
    m_bar->hide();
    statusBar.addPermanentWidget(m_bar);
    // The messages of the steps of a piece of work would wait for the event loop as well.
    // A new step has not told how far it has come.
    connect(&statusBar, &QStatusBar::messageChanged, this, [this] {
        if (m_bar->isHidden())
            return;
        m_bar->setRange(0, 0);
        m_statusBar.repaint();
    });
}

void StatusProgress::setDelays(int showAfterMs, int paintEveryMs)
{
    m_showAfter = showAfterMs;
    m_paintEvery = paintEveryMs;
}

void StatusProgress::progressed(std::int64_t done, std::int64_t total)
{
    if (!m_work.isValid()) {
        m_work.start();
        m_nextPaint = m_showAfter;
        // This runs when the event loop has control again, that is when the work is done.
        QMetaObject::invokeMethod(this, &StatusProgress::endWork, Qt::QueuedConnection);
    }
    const qint64 now = m_work.elapsed();
    if (now < m_nextPaint)
        return;
    m_nextPaint = now + m_paintEvery;

    constexpr int kSteps = 1000;
    m_bar->setRange(0, total > 0 ? kSteps : 0);
    if (total > 0)
        m_bar->setValue(
            static_cast<int>(kSteps * std::clamp<std::int64_t>(done, 0, total) / total));
    if (m_bar->isHidden()) {
        m_bar->show();
        m_statusBar.layout()->activate(); // The layout would wait for the event loop.
    }
    m_statusBar.repaint();
}

void StatusProgress::endWork()
{
    m_work.invalidate();
    m_bar->hide();
}
