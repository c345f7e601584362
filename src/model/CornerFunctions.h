#pragma once

#include "model/DerivedModel.h"

enum class CornerRefusal { None, NotTriangles, TooFewFunctions };

/// Why `convert6CellFuncsTo2VertFuncs` cannot work on the model.
CornerRefusal checkCornerFunctions(const ModelClass& model);

/// A copy whose triangles have points of their own. The first six cell functions, read as two
/// values a corner, become two vertex functions. errPrimitiveType for a model that is refused.
DerivedModel convert6CellFuncsTo2VertFuncs(const ModelClass& source);
