#pragma once

#include <QLoggingCategory>

/// "norvexa.failure": written with qCWarning, on by default.
Q_DECLARE_LOGGING_CATEGORY(failureLog)

/// "norvexa.progress": written with qCDebug, off until QT_LOGGING_RULES turns it on.
Q_DECLARE_LOGGING_CATEGORY(progressLog)
