#pragma once

#include <QApplication>
#include <QStatusBar>

#include <optional>

/// Shows a message in the status bar for one scope, and then the earlier one again.
class ScopedStatus {
public:
    ScopedStatus(QStatusBar& bar, const QString& message)
        : m_bar(bar), m_earlier(bar.currentMessage())
    {
        bar.showMessage(message);
    }
    ~ScopedStatus() { m_bar.showMessage(m_earlier); }
    Q_DISABLE_COPY_MOVE(ScopedStatus)

private:
    QStatusBar& m_bar;
    QString m_earlier;
};

class ScopedWaitCursor {
public:
    ScopedWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~ScopedWaitCursor() { QApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(ScopedWaitCursor)
};

class QMessageBox;

/// A message box is as tall as its text, and a long one would put its button below the screen:
/// this gives the text of one taller than most of the screen a scroll bar instead.
void scrollWhenTooTall(QMessageBox& box, const QRect& screen);

/// A step that may take a while, for its scope: the wait cursor and the step's message show at
/// once, although the work holds off the event loop, and the progress bar of the status bar shows
/// from half a second after the step began. The cursor stays until the event loop has drawn what
/// the step left to draw, as the frame that shows a large result takes a while of its own.
class BusyStep {
public:
    BusyStep(QStatusBar& bar, const QString& message);
    ~BusyStep();
    Q_DISABLE_COPY_MOVE(BusyStep)

private:
    ScopedStatus m_status;
};

/// After a dialog over the widget has closed, and before work that holds off the event loop: lets
/// the widget paint what the dialog covered, with what it showed before. The window manager takes
/// the dialog's frame away in its own time, and until the widget paints, the screen keeps the
/// dialog's picture there.
void paintUnderClosedDialog(QWidget& covered);

/// A modal box with nothing but the text and an OK button, which scrolls when it is too tall.
void showPlainMessage(const QString& text);

/// Six significant digits: the form of every number that the interface shows.
inline QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

/// Nothing when the user cancels.
std::optional<int> askMaterial(QWidget* parent, const QString& title, const QString& label,
                               int proposed = 0);
