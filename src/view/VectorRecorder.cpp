#include "view/VectorRecorder.h"

#include <QFontInfo>

#include <GL/glu.h>

#include <optional>

namespace {

/// Every reader of the four formats has it.
constexpr const char* kFontName = "Helvetica";

/// The codes that a recorded frame carries among its primitives, each followed by its values.
enum class Mark {
    LineWidth = 1,
    PointSize,
    OffsetOn,
    OffsetOff,
    BlendOn,
    BlendOff,
    Text,
    Flat,
    Smooth
};

constexpr std::size_t kVertexValues = sizeof(FeedbackVertex) / sizeof(GLfloat);
static_assert(kVertexValues == 7);

/// How far in depth a line or point may lie behind the faces around it and still show: a little
/// more than what the depth buffer and the interpolation of the faces round away.
constexpr GLfloat kDepthTolerance = 1e-5F;

/// Less than this, twice the area in square pixels, is left of a polygon seen from its edge or with
/// corners that fall together.
constexpr GLfloat kLeastDoubleArea = 1e-6F;

/// The steps, in pixels, at which a line is looked at against the faces.
constexpr GLfloat kLineStep = 0.5F;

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

/// How what follows a mark in a recorded frame is drawn.
struct Pen {
    GLfloat lineWidth = 1;
    GLfloat pointSize = 1;
    bool offset = false;
    GLfloat offsetFactor = 0;
    GLfloat offsetUnits = 0;
    bool blending = false;
    /// Each primitive takes the colour of its last corner, which feedback does not apply.
    bool flat = false;

    bool operator==(const Pen&) const = default;
};

enum class Kind { Polygon, Lines, Points, Text };

/// A primitive of a recorded frame, and the pen that draws it: an index into the pens of the frame.
struct Item {
    Kind kind;
    std::span<const FeedbackVertex> corners;
    const RecordedText* text = nullptr;
    std::size_t pen = 0;
};

/// The pens of a recorded frame in the order of its marks. They change far more rarely than the
/// primitives, which so need only their index.
class Pens {
public:
    const Pen& operator[](std::size_t index) const { return m_pens[index]; }
    std::size_t current() const { return m_pens.size() - 1; }

    void read(Mark code, FeedbackReader& reader)
    {
        Pen pen = m_pens.back();
        switch (code) {
        case Mark::LineWidth:
            pen.lineWidth = reader.passedValue();
            break;
        case Mark::PointSize:
            pen.pointSize = reader.passedValue();
            break;
        case Mark::OffsetOn:
            pen.offset = true;
            pen.offsetFactor = reader.passedValue();
            pen.offsetUnits = reader.passedValue();
            break;
        case Mark::OffsetOff:
            pen.offset = false;
            break;
        case Mark::BlendOn:
        case Mark::BlendOff:
            pen.blending = code == Mark::BlendOn;
            break;
        case Mark::Flat:
        case Mark::Smooth:
            pen.flat = code == Mark::Flat;
            break;
        case Mark::Text:
            break;
        }
        if (pen != m_pens.back())
            m_pens.push_back(pen);
    }

private:
    std::vector<Pen> m_pens = std::vector<Pen>(1);
};

/// Calls `visit` with each primitive of a recorded frame in its order.
template <typename Visit>
void forEachItem(std::span<const GLfloat> feedback, const std::vector<RecordedText>& texts,
                 Pens& pens, Visit visit)
{
    FeedbackReader reader(feedback);
    while (!reader.atEnd()) {
        const GLenum token = reader.token();
        if (token == GL_PASS_THROUGH_TOKEN) {
            const auto code = static_cast<Mark>(reader.value());
            if (code != Mark::Text) {
                pens.read(code, reader);
            } else if (const auto index = static_cast<std::size_t>(reader.passedValue());
                       index < texts.size()) {
                visit(Item{.kind = Kind::Text,
                           .corners = {},
                           .text = &texts[index],
                           .pen = pens.current()});
            }
            continue;
        }
        const std::span<const FeedbackVertex> corners = reader.vertices(reader.vertexCount(token));
        if (token == GL_POLYGON_TOKEN)
            visit(Item{.kind = Kind::Polygon, .corners = corners, .pen = pens.current()});
        else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN)
            visit(Item{.kind = Kind::Lines, .corners = corners, .pen = pens.current()});
        else if (token == GL_POINT_TOKEN)
            visit(Item{.kind = Kind::Points, .corners = corners, .pen = pens.current()});
    }
}

void passOn(bool on, GLint mode)
{
    if (on)
        gl2psEnable(mode);
    else
        gl2psDisable(mode);
}

/// Gives the open page the primitives in the order in which they come, each with its pen.
class PageWriter {
public:
    explicit PageWriter(const PageBlending& page) : m_page(page) {}

    void write(const Item& item, const Pen& pen)
    {
        switch (item.kind) {
        case Kind::Polygon:
            draw(GL_POLYGON, item.corners, pen);
            break;
        case Kind::Lines:
            draw(GL_LINES, item.corners, pen);
            break;
        case Kind::Points:
            draw(GL_POINTS, item.corners, pen);
            break;
        case Kind::Text: {
            GL2PSvertex anchor = item.text->anchor;
            gl2psForceRasterPos(&anchor);
            gl2psTextOptColor(item.text->text.c_str(), kFontName, item.text->size, GL2PS_TEXT_BL, 0,
                              anchor.rgba);
            break;
        }
        }
    }

    void draw(GLenum primitive, std::span<const FeedbackVertex> corners, const Pen& pen)
    {
        use(pen);
        glBegin(primitive);
        for (const FeedbackVertex& corner : corners) {
            const GLfloat* rgba = pen.flat ? corners.back().rgba : corner.rgba;
            if (pen.blending && rgba[3] < 1)
                glColor4fv(overColor(rgba, m_page.background,
                                     m_page.blends ? overAlpha(rgba, m_page.background) : 1)
                               .data());
            else
                glColor4fv(rgba);
            glVertex3f(corner.x, corner.y, corner.z);
        }
        glEnd();
    }

private:
    /// Tells the page what has changed of the pen since the last primitive.
    void use(const Pen& pen)
    {
        const bool first = !m_sent;
        const Pen sent = m_sent.value_or(Pen{});
        if (first || pen.lineWidth != sent.lineWidth)
            gl2psLineWidth(pen.lineWidth);
        if (first || pen.pointSize != sent.pointSize)
            gl2psPointSize(pen.pointSize);
        if (first || pen.offset != sent.offset || pen.offsetFactor != sent.offsetFactor ||
            pen.offsetUnits != sent.offsetUnits) {
            if (pen.offset)
                glPolygonOffset(pen.offsetFactor, pen.offsetUnits);
            passOn(pen.offset, GL2PS_POLYGON_OFFSET_FILL);
        }
        if (first || pen.blending != sent.blending)
            passOn(pen.blending, GL2PS_BLEND);
        m_sent = pen;
    }

    PageBlending m_page;
    std::optional<Pen> m_sent;
};

FeedbackVertex between(const FeedbackVertex& from, const FeedbackVertex& to, GLfloat share)
{
    const auto mix = [share](GLfloat a, GLfloat b) { return a + (b - a) * share; };
    FeedbackVertex at{mix(from.x, to.x), mix(from.y, to.y), mix(from.z, to.z), {}};
    for (std::size_t i = 0; i < 4; ++i)
        at.rgba[i] = mix(from.rgba[i], to.rgba[i]);
    return at;
}

/// Calls `visit` with the first and last corner of each piece of the line that the faces leave
/// seen, at the precision of half a pixel.
template <typename Visit>
void forEachShownPiece(const FeedbackVertex& from, const FeedbackVertex& to,
                       const FaceDepths& depths, Visit visit)
{
    const GLfloat length = std::hypot(to.x - from.x, to.y - from.y);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kLineStep)));
    const auto seen = [&](int step) {
        const FeedbackVertex at = between(from, to, static_cast<GLfloat>(step) / steps);
        return depths.showsPoint(at.x, at.y, at.z);
    };
    // A piece reaches halfway to the steps on either side that are hidden.
    const auto edge = [&](GLfloat step) {
        return between(from, to, std::clamp(step / steps, 0.0F, 1.0F));
    };
    std::optional<int> first;
    for (int step = 0; step <= steps; ++step) {
        const bool shows = seen(step);
        if (shows && !first)
            first = step;
        if (first && (!shows || step == steps)) {
            const int last = shows ? step : step - 1;
            visit(*first == 0 ? from : edge(*first - 0.5F), last == steps ? to : edge(last + 0.5F));
            first.reset();
        }
    }
}

/// Twice the area of a polygon in the window, positive where its corners turn to the left.
GLfloat doubleArea(std::span<const FeedbackVertex> corners)
{
    GLfloat sum = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const FeedbackVertex& from = corners[i];
        const FeedbackVertex& to = corners[(i + 1) % corners.size()];
        sum += from.x * to.y - to.x * from.y;
    }
    return sum;
}

/// A polygon to be drawn in the order of its depth.
struct PlacedPolygon {
    std::span<const FeedbackVertex> corners;
    GLfloat depth;
    std::size_t pen;
};

/// Depth as gl2ps sorts it: that of the middle of the corners.
GLfloat middleDepth(std::span<const FeedbackVertex> corners)
{
    GLfloat sum = 0;
    for (const FeedbackVertex& corner : corners)
        sum += corner.z;
    return corners.empty() ? 0 : sum / static_cast<GLfloat>(corners.size());
}

void writeInOrder(std::span<const GLfloat> feedback, const std::vector<RecordedText>& texts,
                  PageWriter& writer)
{
    Pens pens;
    forEachItem(feedback, texts, pens,
                [&](const Item& item) { writer.write(item, pens[item.pen]); });
}

/// The polygons that show from far to near, later ones over earlier ones of the same depth as on
/// the screen; then the rest as far as it shows.
void writeWhatShows(std::span<const GLfloat> feedback, const std::vector<RecordedText>& texts,
                    const FaceDepths& depths, PageWriter& writer)
{
    Pens pens;
    std::vector<PlacedPolygon> polygons;
    forEachItem(feedback, texts, pens, [&](const Item& item) {
        if (item.kind == Kind::Polygon && depths.showsPolygon(item.corners))
            polygons.push_back({item.corners, middleDepth(item.corners), item.pen});
    });
    std::ranges::stable_sort(polygons, std::ranges::greater{}, &PlacedPolygon::depth);
    for (const PlacedPolygon& polygon : polygons)
        writer.draw(GL_POLYGON, polygon.corners, pens[polygon.pen]);
    polygons = {};

    Pens later;
    forEachItem(feedback, texts, later, [&](const Item& item) {
        const Pen& pen = later[item.pen];
        switch (item.kind) {
        case Kind::Polygon:
            break;
        case Kind::Lines:
            if (item.corners.size() == 2)
                forEachShownPiece(item.corners[0], item.corners[1], depths,
                                  [&](const FeedbackVertex& from, const FeedbackVertex& to) {
                                      const std::array piece{from, to};
                                      writer.draw(GL_LINES, piece, pen);
                                  });
            break;
        case Kind::Points:
            for (const FeedbackVertex& point : item.corners)
                if (depths.showsPoint(point.x, point.y, point.z))
                    writer.draw(GL_POINTS, {&point, 1}, pen);
            break;
        case Kind::Text: {
            // The screen tests all the pixels of a text at the depth of its anchor.
            const GLfloat* at = item.text->anchor.xyz;
            if (depths.showsPoint(at[0], at[1], at[2]))
                writer.write(item, pen);
            break;
        }
        }
    });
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
    GLint shading = GL_SMOOTH;
    glGetIntegerv(GL_SHADE_MODEL, &shading);
    mark(shading == GL_FLAT ? Mark::Flat : Mark::Smooth);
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

FaceDepths::FaceDepths(const QSize& window, std::vector<GLfloat> depths)
    : m_width(window.width()), m_height(window.height()), m_depths(std::move(depths))
{
}

std::pair<GLfloat, GLfloat> FaceDepths::depthRange(int left, int right, int bottom, int top) const
{
    left = std::max(left, 0);
    bottom = std::max(bottom, 0);
    right = std::min(right, m_width - 1);
    top = std::min(top, m_height - 1);
    std::pair<GLfloat, GLfloat> range{1, 0};
    for (int row = bottom; row <= top; ++row) {
        const auto* line = &m_depths[static_cast<std::size_t>(row) * m_width];
        for (int column = left; column <= right; ++column)
            range = {std::min(range.first, line[column]), std::max(range.second, line[column])};
    }
    return range;
}

bool FaceDepths::showsPolygon(std::span<const FeedbackVertex> corners) const
{
    // One without area shows nothing at any zoom, though some readers draw it as a line.
    if (std::abs(doubleArea(corners)) < kLeastDoubleArea)
        return false;
    auto [left, right] = std::pair(corners[0].x, corners[0].x);
    auto [bottom, top] = std::pair(corners[0].y, corners[0].y);
    GLfloat nearest = corners[0].z;
    for (const FeedbackVertex& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
        nearest = std::min(nearest, corner.z);
    }
    // The pixel centres around the polygon, and one more on each side.
    const auto below = [](GLfloat at) { return static_cast<int>(std::floor(at - 0.5F)); };
    const auto [low, high] =
        depthRange(below(left), below(right) + 1, below(bottom), below(top) + 1);
    return nearest <= high + (high - low) + kDepthTolerance;
}

bool FaceDepths::showsPoint(GLfloat x, GLfloat y, GLfloat z) const
{
    // The faces between the four pixel centres around the point.
    const auto column = static_cast<int>(std::floor(x - 0.5F));
    const auto row = static_cast<int>(std::floor(y - 0.5F));
    return z <= depthRange(column, column + 1, row, row + 1).second + kDepthTolerance;
}

void replayFrame(std::span<const GLfloat> feedback, const std::vector<RecordedText>& texts,
                 const QSize& window, const PageBlending& page, const FaceDepths* depths)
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

    PageWriter writer(page);
    if (depths)
        writeWhatShows(feedback, texts, *depths, writer);
    else
        writeInOrder(feedback, texts, writer);
}
