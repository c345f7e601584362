#include "view/VectorPicture.h"

#include "view/GLWidget.h"
#include "view/VectorRecorder.h"

#include <gl2ps.h>

#include <clocale>
#include <cstdio>

namespace {

constexpr int kFirstBufferSize = 9'999'999;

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

    void copyTo(QIODevice& file) const
    {
        if (std::fflush(m_stream) != 0 || std::ferror(m_stream))
            throw errUnknown;
        std::rewind(m_stream);
        std::array<char, BUFSIZ> bytes;
        while (const qint64 count = std::fread(bytes.data(), 1, bytes.size(), m_stream))
            file.write(bytes.data(), count);
        if (std::ferror(m_stream))
            throw errUnknown;
    }

private:
    std::FILE* m_stream = std::tmpfile();
};

GLint formatCode(VectorFormat format)
{
    constexpr std::array kCodes{GL2PS_SVG, GL2PS_PDF, GL2PS_PS, GL2PS_EPS};
    return kCodes[static_cast<std::size_t>(format)];
}

GLint pageOptions(const GLWidget& view)
{
    constexpr GLint kCommon =
        GL2PS_SIMPLE_LINE_OFFSET | GL2PS_OCCLUSION_CULL | GL2PS_USE_CURRENT_VIEWPORT;
    return kCommon | (view.drawSettings.isBSPenable ? GL2PS_BEST_ROOT : GL2PS_NO_BLENDING);
}

void drawPage(GLWidget& view)
{
    VectorRecorder recorder;
    recorder.drawBackground(colorFromName(view.drawSettings.colors.background));
    view.drawFrame({.pixels = view.size(),
                    .settings = view.drawSettings,
                    .textRenderer = recorder,
                    .withoutTexture = true});
}

/// False when the frame does not fit a feedback buffer of that many values.
bool recordPage(GLWidget& view, VectorFormat format, int bufferSize, std::FILE* stream)
{
    const GLint sort = view.drawSettings.isBSPenable ? GL2PS_BSP_SORT : GL2PS_SIMPLE_SORT;
    glViewport(0, 0, view.width(), view.height());
    if (gl2psBeginPage("ScreenShot", "Norvexa", nullptr, formatCode(format), sort,
                       pageOptions(view), GL_RGBA, 0, nullptr, 0, 0, 0, bufferSize, stream,
                       "") != GL2PS_SUCCESS)
        throw errUnknown;
    // Whatever happens, the page must end: until then the view draws nothing.
    const errors drawing = guarded("drawPage", [&] { drawPage(view); });
    const GLint result = gl2psEndPage();
    throwIfFailed(drawing);
    if (result != GL2PS_SUCCESS && result != GL2PS_OVERFLOW)
        throw errUnknown;
    return result == GL2PS_SUCCESS;
}

} // namespace

void writeVectorPicture(GLWidget& view, VectorFormat format, QIODevice& file)
{
    const ScopedDecimalPoint decimalPoint;
    view.makeCurrent();
    for (int bufferSize = kFirstBufferSize;; bufferSize = checkedCount(bufferSize, 2)) {
        const Draft draft;
        if (recordPage(view, format, bufferSize, draft.stream())) {
            draft.copyTo(file);
            return;
        }
    }
}
