#pragma once

#include <QStringList>

class QWidget;

/// The texts in a widget and its visible children that cannot be read in full: too large for their
/// place, past the edge of a parent, or under another control. It tries every entry of a combo box
/// and the maximum of a spin box.
QStringList cutOffTexts(const QWidget& root);
