#include "app/support/PictureFiles.h"

#include <QFileInfo>
#include <QImageReader>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QImage drawPicture(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "svg")
        return QImage::fromData(runTool("rsvg-convert", {"-d72", "-p72", "-bwhite", path}));
    if (suffix == "pdf")
        return QImage::fromData(runTool("pdftoppm", {"-r", "72", "-aaVector", "no", path}));
    if (suffix == "ps" || suffix == "eps")
        return QImage::fromData(runTool("gs", {"-q", "-dBATCH", "-dNOPAUSE", "-dEPSCrop",
                                               "-sDEVICE=ppmraw", "-r72", "-o-", path}));
    QImageReader reader(path, suffix.toLatin1());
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
    EXPECT_TRUE(tool.waitForFinished(-1) && tool.exitCode() == 0) << qPrintable(program);
    EXPECT_EQ(tool.readAllStandardError().toStdString(), "") << qPrintable(program);
    return tool.readAllStandardOutput();
}

QImage readPicture(const QString& path)
{
    return drawPicture(path).convertToFormat(QImage::Format_RGB32);
}
