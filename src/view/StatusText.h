#pragma once

#include "base/Progress.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class ModelClass;
class QProgressBar;
class QStatusBar;

/// The model's box, and what is picked in it.
QString statusText(const ModelClass& model);

/// A bar beside the status bar's message, for work that takes more than a moment. Work blocks the
/// event loop, so the bar paints the status bar itself, a few times a second. It paints nothing
/// else and handles no events, so no input reaches a model that is half loaded.
///
/// Work, here, is all that runs until the event loop has control again.
class StatusProgress final : public QObject, public ProgressListener {
    Q_OBJECT

public:
    explicit StatusProgress(QStatusBar& statusBar);

    void progressed(std::int64_t done, std::int64_t total) override;

    /// How long work runs before the bar shows, and how long the bar waits between paints.
    void setDelays(int showAfterMs, int paintEveryMs);

private:
    void endWork();

    QStatusBar& m_statusBar;
    QProgressBar* m_bar;
    QElapsedTimer m_work; ///< Invalid between pieces of work.
    qint64 m_nextPaint = 0;
    int m_showAfter = 500;
    int m_paintEvery = 200;
};
