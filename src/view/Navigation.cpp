/*
 * Applies rotations, shifts and zooms as small steps. changeSelected runs a step on the transform
 * of each selected model, while changePlane collects it in a new transform and applies that to the
 * active model's cutting plane; for turning and shifting, the host's isClipping decides between
 * them. The axis views and rescaleModel instead replace whole transforms, starting from
 * fittingTransform. Loops over the model list begin at index 1, and leadingModel takes an active
 * index of 0 as no model.
 */
#include "view/Navigation.h"

#include "view/GLWidget.h"

#include <numbers>

namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kEighthTurn = kQuarterTurn / 2;

template <typename Change>
void changeSelected(GLWidget& view, Change change)
{
    for (TransformClass* transform : view.modelList.selectedTransforms())
        change(*transform);
    view.update();
}

template <typename Change>
void changePlane(GLWidget& view, Change change)
{
    // Starts afresh for each call, so that the plane receives this step alone and not the sum of
    // earlier ones.
    TransformClass step;
    change(step);
    view.activeModel().intersectPlane.applyStep(step);
    view.host().planeMoved();
}

void zoom(GLWidget& view, float factor)
{
    if (!view.host().isClipping())
        scaleSelected(view, factor);
}

TransformClass fittingTransform(const ModelClass& model)
{
    TransformClass transform;
    transform.centerOn(model.center);
    transform.scale(scaleToFit(model));
    return transform;
}

/// The active model if it is selected, else the first that is.
const ModelClass* leadingModel(const ModelListClass& models)
{
    // The index is tested first, so that current() is reached only for an index above 0.
    if (models.currentIndex() > 0 && models.isSelected(models.currentIndex()))
        return &models.current();
    for (int index = 1; index < models.count(); ++index)
        if (models.isSelected(index))
            return models.at(index);
    return nullptr;
}

void viewAlongAxis(GLWidget& view, float zAngle, float xAngle)
{
    const ModelClass* leader = leadingModel(view.modelList);
    if (!leader)
        return;
    // Built from the leader alone: the other selected models take over its centre and scale as
    // well as its direction.
    TransformClass aligned = fittingTransform(*leader);
    // Rotations do not commute, so the turn about Z must stay ahead of the one about X.
    // setPlaneYZ, which uses both, would otherwise show another side.
    aligned.rotateZ(zAngle);
    aligned.rotateX(xAngle);
    changeSelected(view, [&](TransformClass& transform) { transform = aligned; });
}

} // namespace

float scaleToFit(const ModelClass& model)
{
    const float scale = 1 / model.computeRadius();
    // A radius of 4 gives 0.25, which shrinks the sphere to radius 1. A radius of 0, as for a
    // single point, gives infinity, which is not normal, so the scale falls back to 1 and the
    // matrix stays usable.
    return std::isnormal(scale) ? scale : 1;
}

void addZRotation(GLWidget& view, float angle)
{
    changeSelected(view, [&](TransformClass& transform) { transform.rotateZ(angle); });
}

void scaleSelected(GLWidget& view, float factor)
{
    changeSelected(view, [&](TransformClass& transform) { transform.scale(factor); });
}

void rotateXY(GLWidget& view)
{
    changeSelected(view, [](TransformClass& transform) { transform.rotateX(kEighthTurn); });
}

void rotateXZ(GLWidget& view)
{
    changeSelected(view, [](TransformClass& transform) { transform.rotateY(kEighthTurn); });
}

void rotateYZ(GLWidget& view)
{
    addZRotation(view, kEighthTurn);
}

void addXYZRotation(GLWidget& view, float xAngle, float yAngle, float zAngle)
{
    // One step for both targets, so that the plane and the models turn in the same order: X, Y,
    // then Z.
    const auto turn = [&](TransformClass& transform) {
        transform.rotateX(xAngle);
        transform.rotateY(yAngle);
        transform.rotateZ(zAngle);
    };
    if (view.host().isClipping())
        changePlane(view, turn);
    else
        changeSelected(view, turn);
}

void addXYmove(GLWidget& view, float dx, float dy)
{
    if (view.host().isClipping()) {
        movePlane(view, {dx, dy, 0});
        return;
    }
    changeSelected(view, [&](TransformClass& transform) {
        transform.moveX(dx);
        transform.moveY(dy);
    });
}

void zoomIn(GLWidget& view)
{
    zoom(view, 1.1F);
}

void zoomOut(GLWidget& view)
{
    zoom(view, 0.9F);
}

void movePlane(GLWidget& view, const Float3& distance)
{
    // The distance is in units of the view but the plane lies in those of the model. At a scale of
    // 0.5, a shift of 0.1 in the view becomes 0.2 in the model, which is again 0.1 once drawn.
    const float scale = view.activeModel().transform->scaleFactor;
    changePlane(view, [&](TransformClass& step) {
        step.moveX(distance.x / scale);
        step.moveY(distance.y / scale);
        step.moveZ(distance.z / scale);
    });
}

void setPlaneXY(GLWidget& view)
{
    viewAlongAxis(view, 0, 0);
}

void setPlaneXZ(GLWidget& view)
{
    viewAlongAxis(view, 0, kQuarterTurn);
}

void setPlaneYZ(GLWidget& view)
{
    viewAlongAxis(view, kQuarterTurn, kQuarterTurn);
}

void startPosition(GLWidget& view)
{
    rescaleModel(view);
}

void moveCenter(GLWidget& view)
{
    if (!view.hasActiveModel())
        return;
    const ModelClass& model = view.activeModel();
    model.transform->centerOn(model.pointOf(model.currentPick()).value_or(model.center));
    view.update();
}

// Overwrites the transform that the model already holds and does not replace the pointer. It acts
// on the active model even if its row is not selected.
void rescaleModel(GLWidget& view)
{
    *view.activeModel().transform = fittingTransform(view.activeModel());
    view.update();
}

void moveAllCenter(GLWidget& view)
{
    const ModelClass& active = view.activeModel();
    const std::optional<_DREAL3> point = active.pointOf(active.currentPick());
    // Without a picked point no model moves: unlike moveCenter, this has no fallback to the centre
    // of the box. Selection plays no part.
    for (int index = 1; point && index < view.modelList.count(); ++index)
        view.modelList.at(index)->transform->centerOn(*point);
    view.update();
}

void transformAll(GLWidget& view)
{
    // hasActiveModel is tested before the body asks for the active model. The loop also meets the
    // active model itself, for which the assignment changes nothing.
    for (int index = 1; view.hasActiveModel() && index < view.modelList.count(); ++index)
        *view.modelList.at(index)->transform = *view.activeModel().transform;
    view.update();
}
