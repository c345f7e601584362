#pragma once

#include "base/Color.h"
#include "base/Vec3.h"

#include <qopengl.h>

#include <algorithm>

/// Sets the ambient and diffuse colour of what is drawn next.
inline void setMaterial(const Rgba& color, GLenum sides = GL_FRONT_AND_BACK)
{
    const GLfloat components[] = {color.rgb.r, color.rgb.g, color.rgb.b, color.alpha};
    glMaterialfv(sides, GL_AMBIENT_AND_DIFFUSE, components);
}

inline void emitVertex(const Float3& v)
{
    glVertex3f(v.x, v.y, v.z);
}

/// OpenGL's feedback reports vertices but not the pen that draws them: line width, point size,
/// polygon offset and blending. Whoever records a frame learns of these by being this observer,
/// of which one lives at a time.
class PenObserver {
public:
    static void notify()
    {
        if (m_living)
            m_living->penChanged();
    }

protected:
    PenObserver() { m_living = this; }
    ~PenObserver() { m_living = nullptr; }
    Q_DISABLE_COPY_MOVE(PenObserver)

private:
    virtual void penChanged() = 0;

    static inline PenObserver* m_living = nullptr;
};

/// OpenGL refuses sizes below 1, which a settings file can hold.
inline void setLineWidth(double width)
{
    glLineWidth(static_cast<GLfloat>(std::max(width, 1.0)));
    PenObserver::notify();
}

inline void setPointSize(double size)
{
    glPointSize(static_cast<GLfloat>(std::max(size, 1.0)));
    PenObserver::notify();
}

/// Enables an OpenGL capability for one scope.
class ScopedEnable {
public:
    explicit ScopedEnable(GLenum capability) : m_capability(capability) { glEnable(capability); }
    ~ScopedEnable() { glDisable(m_capability); }
    Q_DISABLE_COPY_MOVE(ScopedEnable)

private:
    GLenum m_capability;
};

/// Restores groups of OpenGL attributes at the end of one scope.
class ScopedAttributes {
public:
    explicit ScopedAttributes(GLbitfield groups) { glPushAttrib(groups); }
    ~ScopedAttributes()
    {
        glPopAttrib();
        PenObserver::notify();
    }
    Q_DISABLE_COPY_MOVE(ScopedAttributes)
};
