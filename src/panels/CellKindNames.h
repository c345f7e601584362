#pragma once

#include "blocks/CellKind.h"

#include <QString>

/// The kinds that a panel can list, in its order: the polygons, then the volume cells.
std::vector<CellKind> listableKinds();

/// A polygon goes by its number of points.
QString kindName(CellKind kind);
