#pragma once

#include "support/GlCanvas.h"

/// How many pixels are near a colour.
int countPixels(const QImage& picture, const QColor& color, int tolerance = 3);

/// How many pixels differ between two pictures; all of them if the sizes do.
int countDifferences(const QImage& a, const QImage& b, int tolerance = 3);

/// The smallest rectangle around all that is not the background.
QRect drawnArea(const QImage& picture, const QColor& background);
