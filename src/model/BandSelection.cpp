/*
 * Selects the mesh points inside a band dragged on the screen, then the cells that the rule
 * derives from them. selectInBand turns the band into a box in the view, carries its corners back
 * into model space and asks the meshes for the points within.
 */
#include "model/Picking.h"

#include <QRectF>

namespace {

/// The point of the model that the transform brings to a position in the view.
_DREAL3 toModelSpace(const TransformClass& transform, const _DREAL3& inView)
{
    const Matrix4& M = transform.M;
    // Inverts the matrix by Cramer's rule from its columns, so these must be independent, or the
    // determinant is 0. With a pure scale of 2, each coordinate is multiplied by 4 / 8, a half.
    const _DREAL3 x{M[0], M[1], M[2]};
    const _DREAL3 y{M[4], M[5], M[6]};
    const _DREAL3 z{M[8], M[9], M[10]};
    const _DREAL3 moved = inView - transform.translation();
    return _DREAL3{dot(moved, vecCross(y, z)), dot(moved, vecCross(z, x)),
                   dot(moved, vecCross(x, y))} *
           (1 / dot(x, vecCross(y, z)));
}

SelectionFrustum bandVolume(const TransformClass& transform, const ViewVolume& volume,
                            const QRectF& band)
{
    const double pixel = volume.pixelSize();
    // Towards the viewer the band reaches one whole depth of the view beyond its near side.
    const std::array depths{3.0 * volume.orthoDepth, -1.0 * volume.orthoDepth};
    SelectionFrustum frustum;
    auto next = frustum.begin();
    for (const QPointF& corner :
         {band.topLeft(), band.topRight(), band.bottomRight(), band.bottomLeft()}) {
        const double x = corner.x() * pixel - volume.halfWidth;
        // Screen rows count downwards and the view's y upwards: with 0.01 per pixel and a half
        // height of 3, row 50 lies at 3 - 0.51 = 2.49.
        const double y = volume.halfHeight - (corner.y() + 1) * pixel;
        for (const double z : depths)
            *next++ = toModelSpace(transform, {x, y, z});
    }
    return frustum;
}

} // namespace

int selectInBand(ModelClass& model, const ViewVolume& volume, const QPoint& from, const QPoint& to,
                 const PointSelectionRule& rule)
{
    if (!model.isVisible())
        return 0;
    std::vector<MeshClass*> meshes;
    for (const auto& mesh : model.meshes)
        if (!rule.visibleOnly || model.isShown(*mesh))
            meshes.push_back(mesh.get());

    // A drag to the left or upwards gives a negative size, which normalized() turns round.
    const SelectionFrustum frustum =
        bandVolume(*model.transform, volume, QRectF(from, to).normalized());
    int caught = 0;
    for (MeshClass* mesh : meshes)
        caught += mesh->selectPointsInBox(frustum);
    if (caught == 0)
        return 0;
    for (MeshClass* mesh : meshes) {
        mesh->selectCellsByPoints(rule);
        mesh->constructSelectedTriangles();
    }
    return caught;
}
