#pragma once

#include <QStringList>

// A file's companion has an ending, such as ".bb" or "_data.dat", in place of the file's last
// suffix and dot. As on Windows, the letter case of that ending does not matter.

/// Only a regular file, or a link to one, is opened: a FIFO or a device would block the open or
/// never end.
bool isRegularFile(const QString& path);

/// The companions that exist, in the order of their names. The folder is not listed: a folder of
/// many files would make every load slow.
QStringList existingCompanions(const QString& path, const QString& ending);

/// The companion to read: with the ending as given, unless it exists in other letter case only.
/// A companion that is no regular file counts as missing.
QString companionPath(const QString& path, const QString& ending);
