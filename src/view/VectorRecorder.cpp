#include "view/VectorRecorder.h"

#include <QFontInfo>

#include <GL/glu.h>
#include <gl2ps.h>

#include <optional>

namespace {

/// Every reader of the four formats has it.
constexpr const char* kFontName = "Helvetica";

GLfloat floatState(GLenum name)
{
    GLfloat value = 0;
    glGetFloatv(name, &value);
    return value;
}

void passOn(GLenum capability, GLint mode)
{
    if (glIsEnabled(capability))
        gl2psEnable(mode);
    else
        gl2psDisable(mode);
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

} // namespace

VectorRecorder::VectorRecorder()
{
    // The formats know no other way to blend, so it stands in for the screen's.
    gl2psBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void VectorRecorder::renderText(const _DREAL3& position, const QString& text, const QFont& font)
{
    const std::optional<Float3> at = toWindow(position);
    if (!at)
        return;
    GL2PSvertex anchor{{at->x, at->y, glIsEnabled(GL_DEPTH_TEST) ? at->z : 0}, {}};
    glGetFloatv(GL_CURRENT_COLOR, anchor.rgba);
    gl2psForceRasterPos(&anchor);
    gl2psTextOptColor(qPrintable(text), kFontName,
                      static_cast<GLshort>(QFontInfo(font).pixelSize()), GL2PS_TEXT_BL, 0,
                      anchor.rgba);
}

void VectorRecorder::penChanged()
{
    gl2psLineWidth(floatState(GL_LINE_WIDTH));
    gl2psPointSize(floatState(GL_POINT_SIZE));
    passOn(GL_POLYGON_OFFSET_FILL, GL2PS_POLYGON_OFFSET_FILL);
    passOn(GL_BLEND, GL2PS_BLEND);
}
