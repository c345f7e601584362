#pragma once

#include <QImage>

/// A rectangle being dragged over a frozen frame, so that dragging it draws no model.
struct RubberBand {
    /// Fills the viewport.
    void draw() const;

    QImage grabbedFrame;
    QPoint from;
    QPoint to;
};
