#pragma once

#include <QStringList>

// A file's companion has an ending, such as ".bb" or "_data.dat", in place of the file's last
// suffix and dot. As on Windows, the letter case of that ending does not matter.

/// The companions that exist.
QStringList existingCompanions(const QString& path, const QString& ending);

/// The companion to read: with the ending as given, unless it exists in other letter case only.
QString companionPath(const QString& path, const QString& ending);
