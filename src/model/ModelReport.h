#pragma once

#include "model/ModelClass.h"

/// The counts and measures of the model as lines of text. Counting leaves the meshes without
/// border edges. When memory runs out, the text ends at the last line that could be counted.
QString modelReport(ModelClass& model);
