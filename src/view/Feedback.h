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
