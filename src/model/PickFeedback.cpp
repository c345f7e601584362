#include "model/PickFeedback.h"

#include "base/OpenGL.h"

namespace {

void drawPickedPoints(const ModelClass& model, const DrawSettings& settings)
{
    std::vector<Float3> ends;
    for (const Pick& pick : {model.currentPick(), model.prevPick()})
        if (const auto point = model.pointOf(pick))
            ends.push_back(toFloat(*point));

    setMaterial(model.selectionColor);
    setLineWidth(3.0 * settings.lineThickness);
    drawPrimitive(GL_LINES, ends);
    const ScopedRoundPoints round(settings.selPointThickness);
    drawPrimitive(GL_POINTS, ends);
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
