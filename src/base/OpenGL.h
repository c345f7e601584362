#pragma once

#include "base/Color.h"
#include "base/Vec3.h"

#include <qopengl.h>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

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
/// polygon offset, blending and flat shading. Whoever records a frame learns of these by being this
/// observer, of which one lives at a time.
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

inline void drawPrimitive(GLenum primitive, std::span<const Float3> vertices)
{
    glBegin(primitive);
    std::ranges::for_each(vertices, emitVertex);
    glEnd();
}

/// OpenGL refuses sizes below 1, which a settings file can hold.
inline void setLineWidth(double width)
{
    glLineWidth(static_cast<GLfloat>(std::max(width, 1.0)));
    PenObserver::notify();
}

/// Makes points round and of that size for one scope. Left on, point smoothing darkens back faces
/// with some drivers.
class ScopedRoundPoints {
public:
    explicit ScopedRoundPoints(int size)
    {
        glEnable(GL_POINT_SMOOTH);
        glPointSize(static_cast<GLfloat>(std::max(size, 1)));
        PenObserver::notify();
    }
    ~ScopedRoundPoints() { glDisable(GL_POINT_SMOOTH); }
    Q_DISABLE_COPY_MOVE(ScopedRoundPoints)
};

/// OpenGL keeps its matrices in float, whose rounding of a large translation would move what is
/// drawn far from the origin. So the model-view matrix last loaded through here is also kept in
/// double, for `ScopedOrigin` to build on while OpenGL still holds it.
class ExactModelView {
public:
    using Matrix = std::array<GLdouble, 16>;

    static void load(const Matrix& matrix)
    {
        m_matrix = matrix;
        glLoadMatrixd(matrix.data());
    }

    /// The current model-view matrix: the one loaded here, unless OpenGL has moved on since.
    static Matrix current()
    {
        Matrix held{};
        glGetDoublev(GL_MODELVIEW_MATRIX, held.data());
        const bool same = std::ranges::equal(held, m_matrix, [](GLdouble a, GLdouble b) {
            return static_cast<GLfloat>(a) == static_cast<GLfloat>(b);
        });
        return same ? m_matrix : held;
    }

    /// What is kept, to be given back when OpenGL pops the matrix that it stands for.
    static const Matrix& kept() { return m_matrix; }
    static void keep(const Matrix& matrix) { m_matrix = matrix; }

private:
    static inline Matrix m_matrix{};
};

inline void loadModelView(const std::array<GLdouble, 16>& matrix)
{
    ExactModelView::load(matrix);
}

/// Multiplies the model-view matrix from the right, in double.
inline void multiplyModelView(const std::array<GLdouble, 16>& matrix)
{
    const ExactModelView::Matrix left = ExactModelView::current();
    ExactModelView::Matrix product{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k)
                product[4 * column + row] += left[4 * k + row] * matrix[4 * column + k];
    ExactModelView::load(product);
}

/// Far from the origin a float is too coarse for a point, and the float arithmetic of OpenGL for
/// the modelview that brings it near the eye. So what is drawn there gives its points as floats
/// relative to an origin of its own, which this adds to the modelview in double precision for one
/// scope.
class ScopedOrigin {
public:
    explicit ScopedOrigin(const _DREAL3& origin) : m_outer(ExactModelView::kept())
    {
        ExactModelView::Matrix matrix = ExactModelView::current();
        for (int row = 0; row < 3; ++row)
            matrix[12 + row] +=
                matrix[row] * origin.x + matrix[4 + row] * origin.y + matrix[8 + row] * origin.z;
        glPushMatrix();
        ExactModelView::load(matrix);
    }
    ~ScopedOrigin()
    {
        glPopMatrix();
        ExactModelView::keep(m_outer);
    }
    Q_DISABLE_COPY_MOVE(ScopedOrigin)

private:
    ExactModelView::Matrix m_outer;
};

/// Points to draw within a `ScopedOrigin` of the first of them.
struct RelativePoints {
    _DREAL3 origin;
    std::vector<Float3> offsets;
};

inline RelativePoints relativeToFirst(std::span<const _DREAL3> points)
{
    RelativePoints relative{.origin = points.empty() ? _DREAL3{} : points.front(), .offsets = {}};
    relative.offsets.reserve(points.size());
    for (const _DREAL3& point : points)
        relative.offsets.push_back(toFloat(point - relative.origin));
    return relative;
}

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

/// Makes GL_MODELVIEW or GL_PROJECTION the current matrix, as the identity, for one scope. The
/// model-view matrix is the current one afterwards.
class ScopedMatrix {
public:
    explicit ScopedMatrix(GLenum mode) : m_mode(mode)
    {
        glMatrixMode(mode);
        glPushMatrix();
        glLoadIdentity();
    }

    ~ScopedMatrix()
    {
        glMatrixMode(m_mode);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }

    Q_DISABLE_COPY_MOVE(ScopedMatrix)

private:
    GLenum m_mode;
};
