#pragma once

#include "model/DerivedModel.h"

// A cut hides cells of the meshes in place and updates the view. From the grids it builds a model
// that shares the source's transform and is meant to be listed below it.

/// Meshes keep the normal's side. A model with meshes is then in PlaneCutState::Cut.
errors cutMeshesByPlane(ModelClass& model, const PlaneCut& cut);

/// Hides the cells with a value of the current function outside the range.
errors cutMeshesByRange(ModelClass& model, const ValueRange& range);

/// The grid cells on the side opposite to the normal, as hexahedra.
DerivedModel setCubesIntersection(const ModelClass& source, const PlaneCut& cut);

/// The grid cells whose values of the current function lie in the range, as hexahedra.
DerivedModel setCubesIntersection(const ModelClass& source, const ValueRange& range);

/// The section of the grids. Unless `onlyIntersectPlane` is set, also the outer faces of what lies
/// on the side opposite to the normal.
DerivedModel setSmoothIntersection(const ModelClass& source, const _DREAL3& point,
                                   const _DREAL3& normal, bool onlyIntersectPlane);
