#pragma once

#include "base/OpenGL.h"
#include "model/TextRenderer.h"

#include <gl2ps.h>

#include <QSize>

#include <functional>
#include <span>
#include <string>
#include <vector>

/// A text to be placed at a position in the window.
struct RecordedText {
    GL2PSvertex anchor{};
    std::string text;
    GLshort size = 0;
};

/// While it lives, a frame drawn in feedback mode of GL_3D_COLOR also records what feedback leaves
/// out: the texts, and the widths, offsets and blending of what is drawn.
class VectorRecorder final : public TextRenderer, private PenObserver {
public:
    void renderText(const _DREAL3& position, const QString& text, const QFont& font) override;

    const std::vector<RecordedText>& texts() const { return m_texts; }

private:
    void penChanged() override;

    std::vector<RecordedText> m_texts;
};

/// One corner of a polygon in feedback: window position and colour.
struct FeedbackVertex {
    GLfloat x, y, z;
    GLfloat rgba[4];
};

/// Calls `visit` with the corners of each polygon of a recorded frame, in its order.
void forEachPolygon(std::span<const GLfloat> feedback,
                    const std::function<void(std::span<const FeedbackVertex>)>& visit);

/// What the page blends over, and whether it can blend at all.
struct PageBlending {
    Rgb background;
    bool blends = true;
};

/// Hands a recorded frame to the open gl2ps page, with only the polygons for which `keeps` is
/// true, counted in the order of the frame. What was blended is given the colours that blend over
/// the background as on the screen, or that show it there when the page cannot blend.
void replayFrame(std::span<const GLfloat> feedback, const std::vector<RecordedText>& texts,
                 const QSize& window, const PageBlending& page, const std::vector<bool>& keeps);
