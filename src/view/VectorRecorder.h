#pragma once

#include "base/OpenGL.h"
#include "model/TextRenderer.h"

/// Tells the open gl2ps page what OpenGL's feedback leaves out: the texts, and the
/// widths, offsets and blending of what is drawn while it lives.
class VectorRecorder final : public TextRenderer, private PenObserver {
public:
    VectorRecorder();

    void renderText(const _DREAL3& position, const QString& text, const QFont& font) override;

private:
    void penChanged() override;
};
