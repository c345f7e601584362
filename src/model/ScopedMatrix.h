#pragma once

#include <qopengl.h>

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
