#pragma once

#include <QLabel>

/// Shows the name of a colour on that colour.
class ColorSwatch final : public QLabel {
public:
    QString colorName() const { return text(); }
    void showColor(const QString& name);
    /// Lets the user choose another colour.
    void pickColor();
};
