#pragma once

#include <QImage>

class GLWidget;

/// The frame at `printingQuality` times the view's size or, when the driver or the memory cannot
/// give that, at the largest multiple that they can. Null when even the view's own size fails.
QImage largeFrame(GLWidget& view);
