/*
 * Works out the corners of an enlarged box and draws its edges as lines. Corners are numbered as
 * in kBoxCorners, and kBoxEdges refers to those numbers.
 */
#include "model/Box.h"

#include "base/OpenGL.h"

BoxCorners boxCorners(const _DREAL3& min, const _DREAL3& max, double margin)
{
    BoxCorners corners;
    for (int axis = 0; axis < 3; ++axis) {
        // From 0 to 10, a margin of 0.1 gives -1 to 11; a flat axis stays flat.
        const double growth = std::abs(max[axis] - min[axis]) * margin;
        const std::array sides{min[axis] - growth, max[axis] + growth};
        for (std::size_t corner = 0; corner < corners.size(); ++corner)
            corners[corner][axis] = sides[kBoxCorners[corner][axis]];
    }
    return corners;
}

void drawBoundingBox(const _DREAL3& min, const _DREAL3& max, double margin)
{
    const BoxCorners corners = boxCorners(min, max, margin);
    // Corners are made relative to the middle in double precision before they become floats, so a
    // small box far from zero keeps its shape.
    const _DREAL3 origin = (min + max) * 0.5;
    const ScopedOrigin placed(origin);
    glBegin(GL_LINES);
    for (const auto& [first, second] : kBoxEdges)
        for (const int corner : {first, second})
            emitVertex(toFloat(corners[corner] - origin));
    glEnd();
}
