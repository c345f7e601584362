/*
 * Paints a label in the colour that it names; the text is the stored value, which pickColor()
 * starts from and replaces.
 */
#include "app/ColorSwatch.h"

#include "base/Color.h"

#include <QColorDialog>

#include <algorithm>

void ColorSwatch::showColor(const QString& name)
{
    const Rgb color = colorFromName(name);
    // One bright channel is enough for black text, so pure blue gets it too.
    const bool isLight = std::max({color.r, color.g, color.b}) > 0.5F;
    setStyleSheet(
        QString("color: %1; background-color: %2").arg(isLight ? "black" : "white", name));
    setText(name);
}

void ColorSwatch::pickColor()
{
    const QColor color = QColorDialog::getColor(QColor(colorName()), window());
    // A cancelled dialog returns an invalid colour, and the old one stays.
    if (color.isValid())
        showColor(color.name());
}
