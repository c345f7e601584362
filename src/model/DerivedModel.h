#pragma once

#include "model/ModelClass.h"

#include <functional>

/// What an operation that builds a model gives: one that is prepared, has its plane fitted and is
/// in no tree, or none and the reason. errNoPoints says that the operation found nothing.
struct DerivedModel {
    std::unique_ptr<ModelClass> model;
    errors status = errNone;
};

// The steps that those operations share. They throw their failures, for `deriveModel` to catch.

/// Lets `build` fill and finish a new model. A model that is left without blocks is dropped.
DerivedModel deriveModel(const char* operation, const std::function<void(ModelClass&)>& build);

/// Gives a model that will stand beside its source the settings and the choice of zones.
void startCopy(const ModelClass& source, ModelClass& result);

/// Prepares a model with new blocks, and drops the modes and choices that do not apply to them.
void finishDerivedModel(ModelClass& result);

/// A model that will be listed below its source is shown like it and shares its transform.
void startChildModel(const ModelClass& source, ModelClass& result);
/// It shows all its zones, and takes the source's centre and radius so that the view stays put.
void finishChildModel(const ModelClass& source, ModelClass& result);

/// Shows the selected cells of meshes that were copied or renumbered.
void rebuildOverlays(ModelClass& model);

// Both remove the names together with the values in every block.
void dropVertexFunctions(ModelClass& model);
void dropCellFunctions(ModelClass& model);
