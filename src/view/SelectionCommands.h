#pragma once

#include "base/Vec3.h"

class GLWidget;

// The commands around the pick and the selected cells of the active model.

/// Switches the rubber band.
void massSelectClick(GLWidget& view, bool enabled);
/// Switches selecting by click.
void massSelectCheckClick(GLWidget& view, bool enabled);
void massSelectClearClick(GLWidget& view);
/// Asks for a material and gives it to the selected cells; while a cell with a material is picked,
/// only to those that have the same.
void massSelectEditMaterialClick(GLWidget& view);

void rulerClick(GLWidget& view, bool enabled);
void pointEditClick(GLWidget& view);
/// Moves the picked point.
void changePointAttr(GLWidget& view, const _DREAL3& position);
