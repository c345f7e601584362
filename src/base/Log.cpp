/*
 * Defines the two logging categories, both enabled from warnings upwards by default.
 */
#include "base/Log.h"

Q_LOGGING_CATEGORY(failureLog, "norvexa.failure", QtWarningMsg)
Q_LOGGING_CATEGORY(progressLog, "norvexa.progress", QtWarningMsg)
