#pragma once

#include "model/DerivedModel.h"

/// The meshes of the models in one, without a name. `mode` is a JoinMode. errNoPoints when none of
/// them has a mesh.
DerivedModel joinModels(std::span<const ModelClass* const> models, int mode);
