/*
 * Filters the cells of a model's meshes in place, by a plane or by a range of the shown function,
 * and then rebuilds the model's faces.
 */
#include "model/Sections.h"

namespace {

template <typename Filter>
errors cutMeshes(const char* operation, ModelClass& model, Filter filter)
{
    const errors status = guarded(operation, [&] {
        for (const auto& mesh : model.meshes)
            filter(*mesh);
    });
    // Done after a failure too, because the meshes ahead of the failing one may already be
    // filtered.
    model.rebuildFaces();
    return status;
}

} // namespace

errors cutMeshesByPlane(ModelClass& model, const PlaneCut& cut)
{
    return cutMeshes("cutMeshesByPlane", model, [&](MeshClass& mesh) {
        mesh.set_plane_intersect(cut);
        // Set inside the loop, so a model without meshes keeps its state.
        model.viewFlags.planeCutState = PlaneCutState::Cut;
    });
}

errors cutMeshesByRange(ModelClass& model, const ValueRange& range)
{
    const ShownFunction shown = model.shownFunction();
    if (shown.mode == FunctionMode::None)
        return errNone;
    return cutMeshes("cutMeshesByRange", model, [&](MeshClass& mesh) {
        mesh.set_func_intersect({shown.mode, shown.index, range});
    });
}
