#pragma once

#include "model/SceneDrawing.h"

#include <QPoint>

// Positions are in the pixels of `ViewVolume::pixels`, from the top left.

struct PickRequest {
    QPoint position;
    PickType type = PickType::Point;
    bool keepPrevious = false; ///< The point picked so far becomes the ruler's first point.
    bool deselect = false;     ///< In select-by-click mode, take the cell out of the selection.
    double pixelRatio = 1;     ///< Widens the reach of a point pick on a scaled screen.
};

/// Picks the nearest shown point or cell under the position, or nothing; a hidden model has none.
/// In select-by-click mode a mesh cell is selected or deselected instead of picked, with its
/// overlay rebuilt, and the result is true.
bool pick(ModelClass& model, const ViewVolume& volume, const PickRequest& request);

/// Selects or deselects the cells of the meshes under a rubber band between two corners and
/// rebuilds the overlays. Returns the number of points under it; with none, nothing changes.
/// With `rule.visibleOnly`, zones that are not shown take no part; a hidden model takes none.
int selectInBand(ModelClass& model, const ViewVolume& volume, const QPoint& from, const QPoint& to,
                 const PointSelectionRule& rule);
