#include "view/VectorRecorder.h"

#include <QFontInfo>

#include <GL/glu.h>

#include <optional>

namespace {

/// Every reader of the four formats has it.
constexpr const char* kFontName = "Helvetica";

/// The codes that a recorded frame carries among its primitives, each followed by its values.
enum class Mark { LineWidth = 1, PointSize, OffsetOn, OffsetOff, BlendOn, BlendOff, Text };

constexpr std::size_t kVertexValues = sizeof(FeedbackVertex) / sizeof(GLfloat);
static_assert(kVertexValues == 7);

void mark(Mark code, std::initializer_list<GLfloat> values = {})
{
    glPassThrough(static_cast<GLfloat>(code));
    for (const GLfloat value : values)
        glPassThrough(value);
}

GLfloat floatState(GLenum name)
{
    GLfloat value = 0;
    glGetFloatv(name, &value);
    return value;
}

/// Nothing for a position outside the view.
std::optional<Float3> toWindow(const _DREAL3& position)
{
    std::array<GLdouble, 16> modelView{};
    std::array<GLdouble, 16> projection{};
    std::array<GLint, 4> viewport{};
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView.data());
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    _DREAL3 at;
    const bool inside = gluProject(position.x, position.y, position.z, modelView.data(),
                                   projection.data(), viewport.data(), &at.x, &at.y, &at.z) &&
                        at.x >= 0 && at.x <= viewport[2] && at.y >= 0 && at.y <= viewport[3] &&
                        at.z >= 0 && at.z <= 1;
    return inside ? std::optional(toFloat(at)) : std::nullopt;
}

/// Reads the items of a feedback buffer of GL_3D_COLOR values one by one.
class FeedbackReader {
public:
    explicit FeedbackReader(std::span<const GLfloat> values) : m_values(values) {}

    bool atEnd() const { return m_next >= m_values.size(); }

    /// The token of the next item; it is then taken by one of the readers below.
    GLenum token() { return static_cast<GLenum>(m_values[m_next++]); }

    GLfloat value() { return m_next < m_values.size() ? m_values[m_next++] : 0; }

    /// The value of the next pass-through item, which a mark has promised.
    GLfloat passedValue()
    {
        value();
        return value();
    }

    std::span<const FeedbackVertex> vertices(std::size_t count)
    {
        count = std::min(count, (m_values.size() - m_next) / kVertexValues);
        const auto* first = reinterpret_cast<const FeedbackVertex*>(&m_values[m_next]);
        m_next += count * kVertexValues;
        return {first, count};
    }

    /// The number of vertices of an item with that token, which for a polygon comes first.
    std::size_t vertexCount(GLenum token)
    {
        switch (token) {
        case GL_POLYGON_TOKEN:
            return static_cast<std::size_t>(value());
        case GL_LINE_TOKEN:
        case GL_LINE_RESET_TOKEN:
            return 2;
        case GL_PASS_THROUGH_TOKEN:
            return 0;
        default: // Points, bitmaps and pixel rectangles.
            return 1;
        }
    }

private:
    std::span<const GLfloat> m_values;
    std::size_t m_next = 0;
};

/// The formats know one blend, source over, and the screen another: source times its alpha plus
/// destination times source. Over the background, the two agree when the source is given another
/// colour and alpha; this is the least alpha for which such a colour exists.
float overAlpha(const GLfloat* rgba, const Rgb& background)
{
    const std::array<float, 3> under{background.r, background.g, background.b};
    float alpha = 1.0F / 255;
    for (std::size_t i = 0; i < 3; ++i) {
        const float wanted = std::min(rgba[i] * (rgba[3] + under[i]), 1.0F);
        if (under[i] < 1)
            alpha = std::max(alpha, (wanted - under[i]) / (1 - under[i]));
        if (under[i] > 0)
            alpha = std::max(alpha, 1 - wanted / under[i]);
    }
    return std::min(alpha, 1.0F);
}

/// The colour that gives, with that alpha over the background, what the screen shows.
std::array<GLfloat, 4> overColor(const GLfloat* rgba, const Rgb& background, float alpha)
{
    const std::array<float, 3> under{background.r, background.g, background.b};
    std::array<GLfloat, 4> blended{0, 0, 0, alpha};
    for (std::size_t i = 0; i < 3; ++i) {
        const float wanted = std::min(rgba[i] * (rgba[3] + under[i]), 1.0F);
        blended[i] = std::clamp((wanted - under[i] * (1 - alpha)) / alpha, 0.0F, 1.0F);
    }
    return blended;
}

/// What the replay passes on as it goes.
struct ReplayState {
    PageBlending page;
    bool blending = false;
};

void emitCorners(GLenum primitive, std::span<const FeedbackVertex> corners,
                 const ReplayState& state)
{
    glBegin(primitive);
    for (const FeedbackVertex& corner : corners) {
        if (state.blending && corner.rgba[3] < 1)
            glColor4fv(
                overColor(corner.rgba, state.page.background,
                          state.page.blends ? overAlpha(corner.rgba, state.page.background) : 1)
                    .data());
        else
            glColor4fv(corner.rgba);
        glVertex3f(corner.x, corner.y, corner.z);
    }
    glEnd();
}

void passOn(bool on, GLint mode)
{
    if (on)
        gl2psEnable(mode);
    else
        gl2psDisable(mode);
}

void replayText(const RecordedText& text)
{
    GL2PSvertex anchor = text.anchor;
    gl2psForceRasterPos(&anchor);
    gl2psTextOptColor(text.text.c_str(), kFontName, text.size, GL2PS_TEXT_BL, 0, anchor.rgba);
}

void replayMark(Mark code, FeedbackReader& reader, const std::vector<RecordedText>& texts,
                ReplayState& state)
{
    switch (code) {
    case Mark::LineWidth:
        gl2psLineWidth(reader.passedValue());
        break;
    case Mark::PointSize:
        gl2psPointSize(reader.passedValue());
        break;
    case Mark::OffsetOn: {
        const GLfloat factor = reader.passedValue();
        glPolygonOffset(factor, reader.passedValue());
        passOn(true, GL2PS_POLYGON_OFFSET_FILL);
        break;
    }
    case Mark::OffsetOff:
        passOn(false, GL2PS_POLYGON_OFFSET_FILL);
        break;
    case Mark::BlendOn:
    case Mark::BlendOff:
        state.blending = code == Mark::BlendOn;
        passOn(state.blending, GL2PS_BLEND);
        break;
    case Mark::Text:
        if (const auto index = static_cast<std::size_t>(reader.passedValue()); index < texts.size())
            replayText(texts[index]);
        break;
    }
}

} // namespace

void VectorRecorder::renderText(const _DREAL3& position, const QString& text, const QFont& font)
{
    const std::optional<Float3> at = toWindow(position);
    if (!at)
        return;
    RecordedText recorded{.anchor = {{at->x, at->y, glIsEnabled(GL_DEPTH_TEST) ? at->z : 0}, {}},
                          .text = text.toStdString(),
                          .size = static_cast<GLshort>(QFontInfo(font).pixelSize())};
    glGetFloatv(GL_CURRENT_COLOR, recorded.anchor.rgba);
    mark(Mark::Text, {static_cast<GLfloat>(m_texts.size())});
    m_texts.push_back(std::move(recorded));
}

void VectorRecorder::penChanged()
{
    mark(Mark::LineWidth, {floatState(GL_LINE_WIDTH)});
    mark(Mark::PointSize, {floatState(GL_POINT_SIZE)});
    if (glIsEnabled(GL_POLYGON_OFFSET_FILL))
        mark(Mark::OffsetOn,
             {floatState(GL_POLYGON_OFFSET_FACTOR), floatState(GL_POLYGON_OFFSET_UNITS)});
    else
        mark(Mark::OffsetOff);
    mark(glIsEnabled(GL_BLEND) ? Mark::BlendOn : Mark::BlendOff);
}

void forEachPolygon(std::span<const GLfloat> feedback,
                    const std::function<void(std::span<const FeedbackVertex>)>& visit)
{
    FeedbackReader reader(feedback);
    while (!reader.atEnd()) {
        const GLenum token = reader.token();
        if (token == GL_PASS_THROUGH_TOKEN) {
            reader.value();
            continue;
        }
        const std::span<const FeedbackVertex> corners = reader.vertices(reader.vertexCount(token));
        if (token == GL_POLYGON_TOKEN)
            visit(corners);
    }
}

void replayFrame(std::span<const GLfloat> feedback, const std::vector<RecordedText>& texts,
                 const QSize& window, const PageBlending& page, const std::vector<bool>& keeps)
{
    const ScopedAttributes saved(GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_1D);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glShadeModel(GL_SMOOTH);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    const ScopedMatrix projection(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, window.width(), 0, window.height(), 0, -1);
    const ScopedMatrix modelView(GL_MODELVIEW);
    glLoadIdentity();

    FeedbackReader reader(feedback);
    ReplayState state{.page = page};
    std::size_t polygon = 0;
    while (!reader.atEnd()) {
        const GLenum token = reader.token();
        if (token == GL_PASS_THROUGH_TOKEN) {
            replayMark(static_cast<Mark>(reader.value()), reader, texts, state);
            continue;
        }
        const std::span<const FeedbackVertex> corners = reader.vertices(reader.vertexCount(token));
        if (token == GL_POLYGON_TOKEN) {
            if (polygon < keeps.size() && keeps[polygon])
                emitCorners(GL_POLYGON, corners, state);
            ++polygon;
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            emitCorners(GL_LINES, corners, state);
        } else if (token == GL_POINT_TOKEN) {
            emitCorners(GL_POINTS, corners, state);
        }
    }
}
