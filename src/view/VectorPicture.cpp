#include "view/VectorPicture.h"

#include "formats/OutputBuffer.h"
#include "view/GLWidget.h"
#include "view/VectorRecorder.h"

#include <gl2ps.h>

#include <clocale>
#include <cstdio>

namespace {

constexpr int kFirstBufferSize = 9'999'999;
constexpr int kPieceSize = 64 * 1024;

/// gl2ps prints its numbers in the process's locale, whose decimal comma would corrupt the file.
class ScopedDecimalPoint {
public:
    ScopedDecimalPoint() { std::setlocale(LC_NUMERIC, "C"); }
    ~ScopedDecimalPoint() { std::setlocale(LC_NUMERIC, m_earlier.c_str()); }
    Q_DISABLE_COPY_MOVE(ScopedDecimalPoint)

private:
    std::string m_earlier = std::setlocale(LC_NUMERIC, nullptr);
};

/// gl2ps writes only to a C stream, and never looks whether that worked.
class Draft {
public:
    Draft()
    {
        if (!m_stream)
            throw errOpenFile;
    }
    ~Draft() { std::fclose(m_stream); }
    Q_DISABLE_COPY_MOVE(Draft)

    std::FILE* stream() const { return m_stream; }

    void rewind() const
    {
        if (std::fflush(m_stream) != 0 || std::ferror(m_stream))
            throw errUnknown;
        std::rewind(m_stream);
    }

    /// Empty at the end. The first piece holds all that comes before the page.
    QByteArray readPiece() const
    {
        QByteArray piece(kPieceSize, Qt::Uninitialized);
        piece.resize(static_cast<int>(std::fread(piece.data(), 1, kPieceSize, m_stream)));
        if (std::ferror(m_stream))
            throw errUnknown;
        return piece;
    }

private:
    std::FILE* m_stream = std::tmpfile();
};

GLint formatCode(VectorFormat format)
{
    constexpr std::array kCodes{GL2PS_SVG, GL2PS_PDF, GL2PS_PS, GL2PS_EPS};
    return kCodes[static_cast<std::size_t>(format)];
}

bool isSeenThrough(const ModelClass* model)
{
    return model->isVisible() && model->isTransparent();
}

GLint pageOptions(const GLWidget& view, VectorFormat format)
{
    // Without the background, the white of the ruler and of selections would be lost on the paper.
    constexpr GLint kCommon =
        GL2PS_DRAW_BACKGROUND | GL2PS_SIMPLE_LINE_OFFSET | GL2PS_USE_CURRENT_VIEWPORT;
    if (!view.drawSettings.isBSPenable)
        return kCommon | GL2PS_OCCLUSION_CULL | GL2PS_NO_BLENDING;
    // Culling takes every face for opaque, and would drop what shows through one.
    const bool blends = (format == VectorFormat::SVG || format == VectorFormat::PDF) &&
                        std::ranges::any_of(view.modelList.models(), isSeenThrough);
    return kCommon | GL2PS_BEST_ROOT | (blends ? GL2PS_NONE : GL2PS_OCCLUSION_CULL);
}

void drawPage(GLWidget& view)
{
    VectorRecorder recorder;
    view.drawFrame({.pixels = view.size(),
                    .settings = view.drawSettings,
                    .textRenderer = recorder,
                    .withoutTexture = true});
}

/// False when the frame does not fit a feedback buffer of that many values.
bool recordPage(GLWidget& view, VectorFormat format, int bufferSize, std::FILE* stream)
{
    const GLint sort = view.drawSettings.isBSPenable ? GL2PS_BSP_SORT : GL2PS_SIMPLE_SORT;
    const Rgb background = colorFromName(view.drawSettings.colors.background);
    glClearColor(background.r, background.g, background.b, 1);
    glViewport(0, 0, view.width(), view.height());
    if (gl2psBeginPage("ScreenShot", "Norvexa", nullptr, formatCode(format), sort,
                       pageOptions(view, format), GL_RGBA, 0, nullptr, 0, 0, 0, bufferSize, stream,
                       "") != GL2PS_SUCCESS)
        throw errUnknown;
    // Whatever happens, the page must end: until then the view draws nothing.
    const errors drawing = guarded("drawPage", [&] { drawPage(view); });
    const GLint result = gl2psEndPage();
    throwIfFailed(drawing);
    if (result == GL2PS_ERROR)
        throw errUnknown;
    return result != GL2PS_OVERFLOW;
}

/// gl2ps names the size only in a comment, so that readers would cut the picture to their own
/// paper.
void requestPageSize(QByteArray& postScript, const QSize& size)
{
    const QByteArray setup = "%%BeginSetup\n";
    const QString request =
        QString("<< /PageSize [%1 %2] >> setpagedevice\n").arg(size.width()).arg(size.height());
    postScript.replace(setup, setup + request.toLatin1());
}

void copyPage(const Draft& draft, VectorFormat format, const QSize& size, OutputBuffer& out)
{
    draft.rewind();
    QByteArray piece = draft.readPiece();
    if (format == VectorFormat::PS)
        requestPageSize(piece, size);
    for (; !piece.isEmpty(); piece = draft.readPiece())
        out << std::string_view(piece.constData(), piece.size());
}

} // namespace

void writeVectorPicture(GLWidget& view, VectorFormat format, OutputBuffer& out)
{
    const ScopedDecimalPoint decimalPoint;
    view.makeCurrent();
    for (int bufferSize = kFirstBufferSize;; bufferSize = checkedCount(bufferSize, 2)) {
        const Draft draft;
        if (recordPage(view, format, bufferSize, draft.stream())) {
            copyPage(draft, format, view.size(), out);
            return;
        }
    }
}
