#pragma once

#include "base/Vec3.h"

class QFont;
class QString;

/// Draws the texts of a model; the view implements it.
class TextRenderer {
public:
    /// Draws in the current colour at a position under the current matrices.
    virtual void renderText(const _DREAL3& position, const QString& text, const QFont& font) = 0;

protected:
    ~TextRenderer() = default;
};
