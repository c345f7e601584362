#pragma once

#include "base/DrawSettings.h"

class QSettings;

/// The INI file that keeps the preferences and the state of the last run.
QString settingsPath();

/// A key that is missing gives its default.
DrawSettings readDrawSettings(const QSettings& file);
void writeDrawSettings(QSettings& file, const DrawSettings& settings);
