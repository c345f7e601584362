/*
 * Paints the dragged rectangle over a copy of the grabbed frame and puts the result on the screen
 * through drawPixels.
 */
#include "view/RubberBand.h"

#include "base/OpenGL.h"
#include "view/RasterText.h"

#include <QPainter>

void RubberBand::draw() const
{
    // Painting on the copy leaves grabbedFrame clean, so no earlier rectangle remains.
    QImage frame = grabbedFrame;
    QPainter painter(&frame);
    painter.setPen(Qt::darkMagenta);
    painter.setBrush(Qt::Dense7Pattern);
    painter.drawRect(QRectF(from, to).normalized().toRect());
    painter.end();

    for (const GLenum matrix : {GL_PROJECTION, GL_MODELVIEW}) {
        glMatrixMode(matrix);
        glLoadIdentity();
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With both matrices the identity, this is the bottom left corner of the viewport.
    glRasterPos2i(-1, -1);
    drawPixels(frame);
}
