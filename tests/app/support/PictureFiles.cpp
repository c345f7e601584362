/*
 * Reads pictures for comparison in tests: drawPicture() picks a way by the suffix, and
 * readPicture() brings the result to one pixel format. Vector formats go through runTool(), whose
 * output is decoded from memory, so no temporary file is written. Raster formats go straight to
 * Qt.
 */
#include "app/support/PictureFiles.h"

#include <QFileInfo>
#include <QImageReader>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QImage drawPicture(const QString& path, int scale)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A point is 1/72 inch, so 72 dots an inch make one pixel a point; a scale of 2 asks for 144.
    const QString dpi = QString::number(72 * scale);
    if (suffix == "svg")
        return QImage::fromData(runTool("rsvg-convert", {"-d" + dpi, "-p" + dpi, "-bwhite", path}));
    if (suffix == "pdf")
        return QImage::fromData(runTool("pdftoppm", {"-r", dpi, "-aaVector", "no", path}));
    if (suffix == "ps" || suffix == "eps")
        return QImage::fromData(runTool("gs", {"-q", "-dBATCH", "-dNOPAUSE", "-dEPSCrop",
                                               "-sDEVICE=ppmraw", "-r" + dpi, "-o-", path}));
    QImageReader reader(path, suffix.toLatin1());
    // The suffix alone chooses the decoder, so a file whose content belies its name gives a null
    // image.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QByteArray runTool(const QString& program, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("LD_PRELOAD"); // The sanitizers are not for these programs.
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    // There is no time limit. The wait also returns false when the program could not start, and
    // the exit code is then not asked for.
    EXPECT_TRUE(tool.waitForFinished(-1) && tool.exitCode() == 0) << qPrintable(program);
    EXPECT_EQ(tool.readAllStandardError().toStdString(), "") << qPrintable(program);
    return tool.readAllStandardOutput();
}

QImage readPicture(const QString& path, int scale)
{
    return drawPicture(path, scale).convertToFormat(QImage::Format_RGB32);
}
