#include "view/StatusText.h"

#include "view/Feedback.h"
#include "view/GLWidget.h"

namespace {

QString boxText(const ModelClass& model)
{
    QString text = GLWidget::tr("X in [%1;%2]; Y in [%3;%4]; Z in [%5;%6]");
    for (int axis = 0; axis < 3; ++axis)
        text = text.arg(numberText(model.bboxMin[axis])).arg(numberText(model.bboxMax[axis]));
    return text;
}

QString valueText(const ModelClass& model, const Pick& pick)
{
    const ShownFunction function = model.shownFunction();
    if (model.faceMode() != FaceMode::Function || function.mode != FunctionMode::Vertex)
        return {};
    const double value = model.blockOf(pick)->vertexFunctions[function.index][pick.pickElement];
    return GLWidget::tr("; %1 = %2")
        .arg(model.vertexFunctionNames[function.index], numberText(static_cast<float>(value)));
}

QString pickText(const ModelClass& model)
{
    const Pick& pick = model.currentPick();
    if (pick.pickType == PickType::Cell)
        return " " + model.pickDescription();
    const std::optional<_DREAL3> point = model.pointOf(pick);
    if (!point || model.pointOf(model.prevPick()))
        return {};
    return GLWidget::tr("; Point: (%1;%2;%3); (Zone number=%4; Vertex number=%5)")
               .arg(numberText(point->x), numberText(point->y), numberText(point->z))
               .arg(pick.pickBlock)
               .arg(pick.pickElement) +
           valueText(model, pick);
}

} // namespace

QString statusText(const ModelClass& model)
{
    return boxText(model) + pickText(model);
}
