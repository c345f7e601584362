#pragma once

#include "base/Errors.h"

#include <QStringList>

class ModelClass;

// Each writer takes the name that the user chose, gives it the format's suffix (see outputName) and
// writes every cell of every block, shown or not. It fails as writeFiles does.

/// With `saveMatInOFF`, the faces carry materials if any mesh has them.
errors saveOFF(const ModelClass& model, const QString& fileName, bool saveMatInOFF);

/// Vertex functions go into a ".bb" file, or cell functions when there are no vertex functions to
/// put there. A save that writes none removes an old one, which would be loaded onto the new mesh.
/// Through a link, the ".bb" file is beside the file linked to. With `saveColorAsMat`, a point's
/// single extra value is its reference.
errors saveMESH(const ModelClass& model, const QString& fileName, bool saveColorAsMat);
/// The ".bb" files that `saveMESH` writes or removes.
QStringList solutionFilesOfSave(const ModelClass& model, const QString& fileName,
                                bool saveColorAsMat);

errors saveVTK(const ModelClass& model, const QString& fileName);
errors saveOBJ(const ModelClass& model, const QString& fileName);
errors savePLY(const ModelClass& model, const QString& fileName);
errors saveDAT(const ModelClass& model, const QString& fileName);
/// Writes a ".vrt" and a ".cel" file.
errors saveStarCD(const ModelClass& model, const QString& fileName);
errors saveBinarySTL(const ModelClass& model, const QString& fileName);
errors saveTextSTL(const ModelClass& model, const QString& fileName);
