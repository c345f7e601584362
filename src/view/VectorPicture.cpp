#include "view/VectorPicture.h"

#include "base/MemoryGuard.h"
#include "formats/OutputBuffer.h"
#include "view/GLWidget.h"
#include "view/VectorRecorder.h"

#include <QOpenGLFramebufferObject>

#include <algorithm>
#include <climits>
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

/// The primitives of one frame in OpenGL's feedback, and what that leaves out.
struct RecordedFrame {
    std::vector<GLfloat> feedback;
    std::vector<RecordedText> texts;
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

bool showsThrough(const GLWidget& view)
{
    return std::ranges::any_of(view.modelList.models(), isSeenThrough);
}

bool pageBlends(const GLWidget& view, VectorFormat format)
{
    return view.drawSettings.isBSPenable &&
           (format == VectorFormat::SVG || format == VectorFormat::PDF);
}

/// The page's sort and options. What the faces' depths hide cannot change the picture, so with
/// them an opaque frame gives the exporter only what shows, already in order.
std::pair<GLint, GLint> pageSorting(const GLWidget& view, VectorFormat format, bool ordered)
{
    // Without the background, the white of the ruler and of selections would be lost on the paper.
    constexpr GLint kCommon =
        GL2PS_DRAW_BACKGROUND | GL2PS_SIMPLE_LINE_OFFSET | GL2PS_USE_CURRENT_VIEWPORT;
    const GLint blending = view.drawSettings.isBSPenable ? GL2PS_NONE : GL2PS_NO_BLENDING;
    if (ordered)
        return {GL2PS_NO_SORT, kCommon | blending};
    if (!view.drawSettings.isBSPenable || !showsThrough(view))
        return {GL2PS_SIMPLE_SORT, kCommon | GL2PS_OCCLUSION_CULL | blending};
    // Culling takes every face for opaque, and would drop what shows through one.
    const bool blends = format == VectorFormat::SVG || format == VectorFormat::PDF;
    return {GL2PS_BSP_SORT,
            kCommon | GL2PS_BEST_ROOT | (blends ? GL2PS_NONE : GL2PS_OCCLUSION_CULL)};
}

/// A page with a block missing would not show the model, so it is not made.
void drawPage(GLWidget& view, VectorRecorder& recorder)
{
    if (!view.drawFrame({.pixels = view.size(),
                         .settings = view.drawSettings,
                         .textRenderer = recorder,
                         .withoutTexture = true})
             .empty())
        throw errNoMemory;
}

/// Empty when the frame does not fit a feedback buffer of that many values.
std::optional<RecordedFrame> tryRecording(GLWidget& view, int bufferSize)
{
    RecordedFrame frame{.feedback = std::vector<GLfloat>(bufferSize), .texts = {}};
    glFeedbackBuffer(bufferSize, GL_3D_COLOR, frame.feedback.data());
    glRenderMode(GL_FEEDBACK);
    VectorRecorder recorder;
    // Whatever happens, feedback must end: until then the view draws nothing.
    const errors drawing = guarded("drawPage", [&] { drawPage(view, recorder); });
    const GLint used = glRenderMode(GL_RENDER);
    throwIfFailed(drawing);
    if (used < 0)
        return std::nullopt;
    frame.feedback.resize(used);
    frame.texts = recorder.texts();
    return frame;
}

/// Room for the faces of what is shown, which are most of a large frame: a token, a count and three
/// corners of seven values for each triangle.
int firstBufferSize(const GLWidget& view)
{
    double triangles = 0;
    for (const ModelClass* model : view.modelList.models())
        if (model->isVisible())
            for (const BasicClass* block : model->blocks())
                triangles += static_cast<double>(block->triangles.size());
    return checkedCount(std::min(kFirstBufferSize + 23 * triangles, 0.5 * INT_MAX));
}

RecordedFrame recordFrame(GLWidget& view)
{
    for (int bufferSize = firstBufferSize(view);; bufferSize = checkedCount(bufferSize, 2))
        if (std::optional<RecordedFrame> frame = tryRecording(view, bufferSize))
            return std::move(*frame);
}

void drawDepths(std::span<const GLfloat> feedback)
{
    forEachPolygon(feedback, [&](std::span<const FeedbackVertex> corners) {
        glBegin(GL_POLYGON);
        for (const FeedbackVertex& corner : corners)
            glVertex3f(corner.x, corner.y, corner.z);
        glEnd();
    });
}

/// The depths of the faces of the frame as the screen's depth test sees them, or nothing when no
/// buffer is to be had.
std::optional<FaceDepths> renderDepths(std::span<const GLfloat> feedback, const QSize& window)
{
    QOpenGLFramebufferObject buffer(window, QOpenGLFramebufferObject::Depth);
    if (!buffer.isValid() || !buffer.bind())
        return std::nullopt;
    {
        const ScopedAttributes saved(GL_ALL_ATTRIB_BITS);
        glViewport(0, 0, window.width(), window.height());
        for (const GLenum capability :
             {GL_LIGHTING, GL_TEXTURE_1D, GL_TEXTURE_2D, GL_BLEND, GL_DITHER, GL_ALPHA_TEST,
              GL_MULTISAMPLE, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL, GL_POLYGON_SMOOTH})
            glDisable(capability);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glClearDepth(1);
        glClear(GL_DEPTH_BUFFER_BIT);
        // Window depths pass unchanged from the feedback to the buffer.
        const ScopedMatrix projection(GL_PROJECTION);
        glOrtho(0, window.width(), 0, window.height(), 0, -1);
        const ScopedMatrix modelView(GL_MODELVIEW);
        drawDepths(feedback);
    }
    std::vector<GLfloat> depths(static_cast<std::size_t>(window.width()) * window.height());
    glReadPixels(0, 0, window.width(), window.height(), GL_DEPTH_COMPONENT, GL_FLOAT,
                 depths.data());
    QOpenGLFramebufferObject::bindDefault();
    return FaceDepths(window, std::move(depths));
}

/// Only an opaque frame is given in order: what shows through a face needs the exact sort.
std::optional<FaceDepths> depthsToOrderBy(const GLWidget& view, std::span<const GLfloat> feedback)
{
    if (showsThrough(view))
        return std::nullopt;
    return renderDepths(feedback, view.size());
}

/// gl2ps has no way to fail where it finds no memory: it goes on with what it did not get, and the
/// program ends. So the page is begun only where its feedback buffer of `bufferSize` values fits,
/// and some 300 bytes for each polygon that it keeps: its corners, its record and its place in
/// the lists, which grow by copying.
void requirePageMemory(int bufferSize, std::span<const GLfloat> feedback, const FaceDepths* depths)
{
    constexpr double kPolygonBytes = 300;
    double kept = 0;
    forEachPolygon(feedback, [&](std::span<const FeedbackVertex> corners) {
        if (depths == nullptr || depths->showsPolygon(corners))
            ++kept;
    });
    requireMemory(sizeof(GLfloat) * static_cast<double>(bufferSize) + kPolygonBytes * kept);
}

/// False when the page does not fit a feedback buffer of that many values.
bool recordPage(GLWidget& view, VectorFormat format, const RecordedFrame& frame,
                const FaceDepths* depths, int bufferSize, std::FILE* stream)
{
    requirePageMemory(bufferSize, frame.feedback, depths);
    const auto [sort, options] = pageSorting(view, format, depths != nullptr);
    const Rgb background = colorFromName(view.drawSettings.colors.background);
    glClearColor(background.r, background.g, background.b, 1);
    glViewport(0, 0, view.width(), view.height());
    if (gl2psBeginPage("ScreenShot", "Norvexa", nullptr, formatCode(format), sort, options, GL_RGBA,
                       0, nullptr, 0, 0, 0, bufferSize, stream, "") != GL2PS_SUCCESS)
        throw errUnknown;
    // The formats know no other way to blend, so it stands in for the screen's.
    gl2psBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Whatever happens, the page must end: until then the view draws nothing.
    const errors replaying = guarded("replayFrame", [&] {
        replayFrame(frame.feedback, frame.texts, view.size(),
                    {.background = background, .blends = pageBlends(view, format)}, depths);
    });
    const GLint result = gl2psEndPage();
    throwIfFailed(replaying);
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
    const RecordedFrame frame = recordFrame(view);
    const std::optional<FaceDepths> depths = depthsToOrderBy(view, frame.feedback);
    // The page holds no more than the frame, and what gl2ps adds of its own.
    const int firstSize = checkedCount(countOf(frame.feedback) / 4 + 1024, 5);
    for (int bufferSize = firstSize;; bufferSize = checkedCount(bufferSize, 2)) {
        const Draft draft;
        if (recordPage(view, format, frame, depths ? &*depths : nullptr, bufferSize,
                       draft.stream())) {
            copyPage(draft, format, view.size(), out);
            return;
        }
    }
}
