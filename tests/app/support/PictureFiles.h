#pragma once

#include <QImage>
#include <QStringList>

/// What a program prints. The test fails if the program does or if it complains.
QByteArray runTool(const QString& program, const QStringList& arguments);

/// A picture file in the format of its suffix. Vector pictures are drawn by other people's
/// programs, on white and at `scale` pixels a point.
QImage readPicture(const QString& path, int scale = 1);
