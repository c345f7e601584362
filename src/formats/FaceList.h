#pragma once

#include <cstdint>

class ModelClass;
class OutputBuffer;

enum class FaceStyle {
    Counted,             ///< The number of points, then the points, numbered from 0.
    CountedWithMaterial, ///< Likewise, then the cell's material, or 0.
    Obj,                 ///< "f", or "l" for a segment, then the points, numbered from 1.
};

/// Writes a line for every segment, polygon, face of a volume cell and face of a grid's lattice,
/// inner ones too.
void writeFaces(OutputBuffer& out, const ModelClass& model, FaceStyle style);

/// The number of those lines.
std::int64_t faceLineCount(const ModelClass& model);
