#pragma once

#include "base/DrawSettings.h"
#include "base/Errors.h"

#include <QStringList>

class ModelClass;

enum class SaveFormat { OFF, MESH, VTK, OBJ, PLY, DAT, StarCD, BinarySTL, TextSTL };

/// Writes the model under the chosen name with the format's suffix. After a failure the old files
/// are as they were.
errors saveFile(const ModelClass& model, SaveFormat format, const QString& fileName,
                const DrawSettings& settings);

/// The existing files that `saveFile` would replace or remove.
QStringList filesAffectedBySave(const ModelClass& model, SaveFormat format, const QString& fileName,
                                const DrawSettings& settings);
