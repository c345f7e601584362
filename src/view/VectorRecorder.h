#pragma once

#include "base/OpenGL.h"
#include "model/TextRenderer.h"

#include <gl2ps.h>

#include <QSize>

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

/// A text to be placed at a position in the window.
struct RecordedText {
    GL2PSvertex anchor{};
    std::string text;
    GLshort size = 0;
};

/// While it lives, a frame drawn in feedback mode of GL_3D_COLOR also records what feedback leaves
/// out: the texts, and the widths, offsets, blending and shading of what is drawn.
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

/// The depth of the nearest face at the centre of each pixel of the window, from the bottom row
/// up, as the screen's depth test sees them; 1 where there is none.
class FaceDepths {
public:
    FaceDepths(const QSize& window, std::vector<GLfloat> depths);

    /// Whether some part of the polygon may be seen. A face smaller than a pixel owns none, but
    /// shows when the picture is enlarged; so whatever lies no farther behind the nearest faces
    /// around it than their depths spread there, as they do where a surface turns away, is taken
    /// to show.
    bool showsPolygon(std::span<const FeedbackVertex> corners) const;

    /// Whether a point, or a point of a line, is in front of the faces or on them.
    bool showsPoint(GLfloat x, GLfloat y, GLfloat z) const;

private:
    /// The nearest and the farthest of the depths of the pixels in these columns and rows, clamped
    /// to the window.
    std::pair<GLfloat, GLfloat> depthRange(int left, int right, int bottom, int top) const;

    int m_width;
    int m_height;
    std::vector<GLfloat> m_depths;
};

/// What the page blends over, and whether it can blend at all.
struct PageBlending {
    Rgb background;
    bool blends = true;
};

/// Hands a recorded frame to the open gl2ps page. What was blended is given the colours that blend
/// over the background as on the screen, or that show it there when the page cannot blend.
///
/// Without `depths`, all of the frame goes in its order, for gl2ps to sort. With them, only what
/// they let be seen: the polygons from far to near, and then the lines, points and texts over them
/// in their order, each line cut to the pieces that are seen. The page then needs no sort.
void replayFrame(std::span<const GLfloat> feedback, const std::vector<RecordedText>& texts,
                 const QSize& window, const PageBlending& page, const FaceDepths* depths);
