#pragma once

#include "model/ModelClass.h"

/// Appends a cell function that holds the material numbers, 0 for a cell without one, and brings
/// the ranges and the view up to date. False, and nothing changes, when no mesh has materials or
/// memory runs out.
bool addMaterialFunction(ModelClass& model, const QString& functionName);
