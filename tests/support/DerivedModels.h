#pragma once

#include "model/DerivedModel.h"
#include "support/ShownModel.h"

// What holds for the results of all operations on models.

/// The model of a result, with its view updated. It fails the test unless the model stands alone,
/// has triangles to draw and gives every block exactly its functions; it throws when there is none.
std::unique_ptr<ModelClass> soundModel(DerivedModel result);

/// The area of all the polygons.
double areaOf(const MeshClass& mesh);
