/*
 * Saves the view as a picture or prints it. The suffix of the file name, or else the filter chosen
 * in the dialog, picks an entry of kPictureTypes, and the variant in that entry decides between
 * writeVectorPicture and an image from largeFrame. The raster path throws `errors` values from
 * within the callback given to writeFiles, whose returned status save2pic reports. Printing scales
 * the same kind of large frame onto the page.
 */
#include "view/Pictures.h"

#include "formats/OutputFiles.h"
#include "view/Feedback.h"
#include "view/GLWidget.h"
#include "view/LargeFrame.h"
#include "view/VectorPicture.h"

#include <QBuffer>
#include <QFileDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <variant>

namespace {

// typeOfFilter searches these texts for the suffixes of kPictureTypes, so a new format needs its
// suffix in both places.
constexpr const char* kPictureFilter =
    "JPG - JPEG(*.jpg *.jpeg);;PNG - portable network graphics(*.png);;"
    "BMP - Bitmap Picture(*.bmp);;SVG - Scalable Vector Graphics(*.svg);;"
    "PDF - Portable Document Format (*.pdf);;PS - PostScript(*.ps);;"
    "EPS - Encapsulated PostScript(*.eps);;";

constexpr int kJpegQuality = 95;

/// The toolkit's name for it.
using RasterFormat = const char*;

/// The toolkit reads a high quality as little compression, which would leave a PNG at three bytes
/// a pixel: only JPEG trades quality for size.
int qualityOf(RasterFormat format)
{
    // Compares the characters, since comparing the pointers would not be reliable. The -1 selects
    // Qt's default quality.
    return std::string_view(format) == "JPG" ? kJpegQuality : -1;
}

struct PictureType {
    const char* suffix;
    std::variant<RasterFormat, VectorFormat> format;
};

// The order matters: the first entry is the fallback, and as .jpg precedes .jpeg, the JPEG filter
// yields .jpg.
constexpr std::array<PictureType, 8> kPictureTypes{{
    {".jpg", "JPG"},
    {".jpeg", "JPG"},
    {".png", "PNG"},
    {".bmp", "BMP"},
    {".svg", VectorFormat::SVG},
    {".pdf", VectorFormat::PDF},
    {".ps", VectorFormat::PS},
    {".eps", VectorFormat::EPS},
}};

const PictureType* typeOfName(const QString& name)
{
    // The dot belongs to the suffix, so "plan.eps" does not pass for .ps. Case is ignored:
    // "plan.PNG" is a PNG.
    for (const PictureType& type : kPictureTypes)
        if (name.endsWith(type.suffix, Qt::CaseInsensitive))
            return &type;
    return nullptr;
}

const PictureType& typeOfFilter(const QString& filter)
{
    for (const PictureType& type : kPictureTypes)
        if (filter.contains(type.suffix))
            return type;
    return kPictureTypes.front();
}

void writeImage(const QImage& image, RasterFormat format, OutputBuffer& out)
{
    // The frame is drawn whole or not at all, and only memory stops it.
    if (image.isNull())
        throw errNoMemory;
    // Encoded in memory first, so that a failed encoding leaves nothing in `out`.
    QBuffer bytes;
    if (!image.save(&bytes, format, qualityOf(format)))
        throw errUnknown;
    out << std::string_view(bytes.data().constData(), bytes.size());
}

void writePicture(GLWidget& view, const PictureType& type, OutputBuffer& out)
{
    // get_if gives null for the other alternative, so the std::get below cannot throw.
    if (const auto* vector = std::get_if<VectorFormat>(&type.format))
        writeVectorPicture(view, *vector, out);
    else
        writeImage(largeFrame(view), std::get<RasterFormat>(type.format), out);
}

errors savePicture(GLWidget& view, const PictureType& type, const QString& path)
{
    const BusyStep busy(view.host().statusLine(), GLWidget::tr("Saving picture..."));
    const auto write = [&](OutputBuffer& out) { writePicture(view, type, out); };
    return writeFiles({{.path = path, .write = write, .binary = true}});
}

bool printCentred(const QImage& image, QPrinter& printer)
{
    const QSize page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    // An image of 800 x 600 on a page of 3000 x 1800 becomes 2400 x 1800. The margins are then 600
    // and 0, and the picture starts at x = 300.
    const QSize size = image.size().scaled(page, Qt::KeepAspectRatio);
    const QSize margins = page - size;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // Or the preview loses thin lines.
    painter.setViewport({QPoint(margins.width() / 2, margins.height() / 2), size});
    // The window spans the image and the viewport its place on the page, so drawing at 0, 0 in
    // image pixels is scaled and centred by the painter.
    painter.setWindow(image.rect());
    painter.drawImage(0, 0, image);
    return painter.end();
}

} // namespace

void save2pic(GLWidget& view)
{
    ViewHost& host = view.host();
    QString filter;
    QString path = QFileDialog::getSaveFileName(&view, GLWidget::tr("Save image As..."),
                                                host.startFolder(), kPictureFilter, &filter);
    if (path.isEmpty())
        return;
    const PictureType* type = typeOfName(path);
    // The suffix is added to the name and replaces nothing: "plan.v2" with the PNG filter becomes
    // "plan.v2.png".
    if (!type) {
        type = &typeOfFilter(filter);
        path += type->suffix;
        // The dialog has asked about the name that was typed, not about this one.
        if (QFileInfo::exists(path) && !host.confirmReplacing({path}))
            return;
    }
    paintUnderClosedDialog(view);
    if (const errors result = savePicture(view, *type, path); result != errNone)
        host.reportFailedSave(path, result);
}

void printGLpreview(GLWidget& view)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog preview(&printer, &view);
    // The preview emits this whenever it needs its pages anew, so the frame may be drawn several
    // times. exec() blocks until the dialog closes, which keeps the local printer alive for as
    // long as it is used.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &view,
                     [&view](QPrinter* target) { printGLprint(view, target); });
    preview.exec();
}

void printGLprint(GLWidget& view, QPrinter* printer)
{
    const BusyStep busy(view.host().statusLine(), GLWidget::tr("Drawing..."));
    const QImage image = largeFrame(view);
    if (image.isNull())
        view.host().reportFailure(view.activeModel().name, errNoMemory);
    else if (!printCentred(image, *printer) && !printer->outputFileName().isEmpty())
        view.host().reportFailedSave(printer->outputFileName(), errUnknown);
}
