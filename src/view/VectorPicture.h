#pragma once

class GLWidget;
class OutputBuffer;

enum class VectorFormat { SVG, PDF, PS, EPS };

/// Writes the frame on a page of the view's size, whatever the locale. Throws an `errors` value.
void writeVectorPicture(GLWidget& view, VectorFormat format, OutputBuffer& out);
