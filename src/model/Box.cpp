#include "model/Box.h"

#include "base/OpenGL.h"

BoxCorners boxCorners(const Float3& min, const Float3& max, double margin)
{
    BoxCorners corners;
    for (int axis = 0; axis < 3; ++axis) {
        const double growth = std::abs(max[axis] - min[axis]) * margin;
        const std::array sides{min[axis] - growth, max[axis] + growth};
        for (std::size_t corner = 0; corner < corners.size(); ++corner)
            corners[corner][axis] = static_cast<float>(sides[kBoxCorners[corner][axis]]);
    }
    return corners;
}

void drawBoundingBox(const Float3& min, const Float3& max, double margin)
{
    const BoxCorners corners = boxCorners(min, max, margin);
    const _DREAL3 origin = toDouble((min + max) * 0.5F);
    const ScopedOrigin placed(origin);
    glBegin(GL_LINES);
    for (const auto& [first, second] : kBoxEdges)
        for (const int corner : {first, second})
            emitVertex(toFloat(toDouble(corners[corner]) - origin));
    glEnd();
}
