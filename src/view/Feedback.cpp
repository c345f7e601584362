#include "view/Feedback.h"

#include "base/Progress.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace {

/// Ends the loop once the widget has painted.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget& widget, QEventLoop& loop) : m_loop(loop)
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_loop.quit();
        return false;
    }

private:
    QEventLoop& m_loop;
};

/// Gives the wait cursor back. Updates wait in the event loop at a low priority, and this waits
/// behind those that come before it.
class CursorReturn final : public QObject {
public:
    static void postAfterUpdates()
    {
        QCoreApplication::postEvent(new CursorReturn, new QEvent(QEvent::User),
                                    Qt::LowEventPriority);
    }

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        QApplication::restoreOverrideCursor();
        deleteLater();
        return true;
    }

private:
    CursorReturn() : QObject(QCoreApplication::instance()) {}
};

} // namespace

BusyStep::BusyStep(QStatusBar& bar, const QString& message) : m_status(bar, message)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bar.repaint();
    // The listener's clock starts with the first report, which the work may be slow to give.
    reportProgress(0, 0);
}

BusyStep::~BusyStep()
{
    CursorReturn::postAfterUpdates();
}

void paintUnderClosedDialog(QWidget& covered)
{
    // Long enough for a busy window manager, short enough to pass unnoticed where the dialog
    // covered nothing of the widget.
    constexpr int kLongestWait = 300;
    QEventLoop loop;
    const PaintWatch watch(covered, loop);
    QTimer::singleShot(kLongestWait, &loop, &QEventLoop::quit);
    // Input waits for the event loop: the work that follows has not begun.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void scrollWhenTooTall(QMessageBox& box, const QRect& screen)
{
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const int tallest = screen.height() * 4 / 5;
    if (!label || !grid || box.sizeHint().height() <= tallest)
        return;
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    const QSize text = label->sizeHint();
    const int rest = box.sizeHint().height() - text.height();
    delete grid->replaceWidget(label, area);
    area->setWidget(label);
    area->setMinimumSize(text.width() + area->verticalScrollBar()->sizeHint().width(),
                         tallest - rest);
}

void showPlainMessage(const QString& text)
{
    // A busy step may report its failure before it ends: the box waits for the user.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    QMessageBox box;
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    scrollWhenTooTall(box, box.screen()->availableGeometry());
    box.exec();
}

std::optional<int> askMaterial(QWidget* parent, const QString& title, const QString& label,
                               int proposed)
{
    constexpr int kLargestMaterial = 21474444;
    bool accepted = false;
    const int number =
        QInputDialog::getInt(parent, title, label, proposed, 0, kLargestMaterial, 1, &accepted);
    return accepted ? std::optional(number) : std::nullopt;
}
