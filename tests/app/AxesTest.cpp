/*
 * Draws a frame with a text renderer that keeps the labels instead of painting them, and compares
 * their boxes with the places of the axis ticks. The labels come through the view's own drawing,
 * while the ticks are computed afresh from the model's transform, so the two sides check each
 * other. Both are in window pixels with y up, which lets them be compared directly.
 */
#include "app/support/WindowTest.h"

#include "base/OpenGL.h"
#include "model/Axes.h"

#include <GL/glu.h>

namespace {

/// Where the view would draw each text, in window pixels with y up.
class TextRecorder final : public TextRenderer {
public:
    TextRecorder() = default;
    TextRecorder(const TextRecorder&) = delete;
    TextRecorder& operator=(const TextRecorder&) = delete;
    virtual ~TextRecorder() = default;

    struct Text {
        QString text;
        QRectF box;
    };

    // Must run while the frame is drawn: the position is projected with the matrices and viewport
    // that GL holds at that moment.
    void renderText(const _DREAL3& position, const QString& text, const QFont& font) override
    {
        std::array<GLdouble, 16> modelView{};
        std::array<GLdouble, 16> projection{};
        std::array<GLint, 4> viewport{};
        glGetDoublev(GL_MODELVIEW_MATRIX, modelView.data());
        glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        GLdouble x = 0;
        GLdouble y = 0;
        GLdouble z = 0;
        gluProject(position.x, position.y, position.z, modelView.data(), projection.data(),
                   viewport.data(), &x, &y, &z);
        // The text stands on its baseline and runs to the right; numbers have no descent.
        const QFontMetrics metrics(font);
        texts.push_back({text, QRectF(x, y, metrics.horizontalAdvance(text), metrics.ascent())});
    }

    std::vector<Text> texts;
};

// Zero inside the box. As y points up, `top()` is the lower edge here. A point 6 pixels to the
// right of the box and 8 above it is 10 away.
double distance(const QRectF& box, const QPointF& point)
{
    const double dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
    const double dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
    return std::hypot(dx, dy);
}

class Axes : public WindowTest {
protected:
    std::vector<TextRecorder::Text> drawnTexts()
    {
        TextRecorder recorder;
        view().makeCurrent();
        view().drawFrame(
            {.pixels = view().size(), .settings = view().drawSettings, .textRenderer = recorder});
        return recorder.texts;
    }

    /// The ticks of the active model's axes, in window pixels with y up.
    std::vector<QPointF> ticks() const
    {
        const TransformClass& transform = *model().transform;
        const Matrix4 turn = transform.orientation();
        // The shorter side of the window spans two units: 800 by 600 pixels give 300 pixels per
        // unit.
        const double pixelsPerUnit = std::min(view().width(), view().height()) / 2.0;
        const QPointF middle(view().width() / 2.0, view().height() / 2.0);
        std::vector<QPointF> all;
        // Each value gives six marks, one on either side of the middle for each of the three axes.
        for (const float value : axisTicks(transform.scaleFactor))
            for (const float signedValue : {value, -value})
                for (int axis = 0; axis < 3; ++axis)
                    all.push_back(middle +
                                  QPointF(turn[4 * axis], turn[4 * axis + 1]) *
                                      (signedValue * transform.scaleFactor * pixelsPerUnit));
        return all;
    }
};

TEST_F(Axes, EveryTickLabelStandsClearOfTheTicks)
{
    open("cube.off", kCubeOff);
    trigger("actionShowAxes");
    for (const char* command :
         {"actionSetPlaneXY", "actionSetPlaneXZ", "actionSetPlaneYZ", "actionRotateX"}) {
        SCOPED_TRACE(command);
        trigger(command);
        const std::vector<QPointF> marks = ticks();
        std::size_t labels = 0;
        for (const auto& [text, box] : drawnTexts()) {
            if (text == "X" || text == "Y" || text == "Z")
                continue;
            ++labels;
            for (const QPointF& mark : marks)
                EXPECT_GT(distance(box, mark), 3) << text.toStdString() << " covers a tick";
        }
        // One label per tick, which also fails if no labels were drawn and the loop above had
        // nothing to compare.
        EXPECT_EQ(labels, marks.size());
    }
}

} // namespace
