#pragma once

#include "model/ModelClass.h"

/// The counts and measures of the model as lines of text. Counting leaves the meshes without
/// border edges.
QString modelReport(ModelClass& model);
