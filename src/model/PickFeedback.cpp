#include "model/PickFeedback.h"

#include "base/OpenGL.h"

namespace {

/// Relative to the first point, as the blocks draw relative to their middles: OpenGL would round
/// the points of a model far from the origin, and the large translation back to the view.
void drawPickedPoints(const ModelClass& model, const DrawSettings& settings)
{
    std::vector<_DREAL3> points;
    for (const Pick& pick : {model.currentPick(), model.prevPick()})
        if (const auto point = model.pointOf(pick))
            points.push_back(*point);
    const RelativePoints ends = relativeToFirst(points);
    const ScopedOrigin placed(ends.origin);

    setMaterial(model.selectionColor);
    setLineWidth(3.0 * settings.lineThickness);
    drawPrimitive(GL_LINES, ends.offsets);
    const ScopedRoundPoints round(settings.selPointThickness);
    drawPrimitive(GL_POINTS, ends.offsets);
}

} // namespace

void drawPickFeedback(const ModelClass& model, const DrawSettings& settings)
{
    const Pick& pick = model.currentPick();
    if (pick.pickType == PickType::Point)
        drawPickedPoints(model, settings);
    else if (pick.pickType == PickType::Cell)
        model.blockOf(pick)->drawTriangleCell(pick.pickElement);
}
