#pragma once

#include "base/DrawSettings.h"
#include "base/Errors.h"

#include <QStringList>

class ModelClass;

bool isSupportedFile(const QString& fileName);

/// Reads the file into a new model, names it and shows all its zones; `prepareData` follows. After
/// a failure the model is only fit to be deleted.
errors loadFile(ModelClass& model, const QString& fileName, const DrawSettings& settings);

/// Appends the file names that a ".hx" load script lists, as they stand in it.
errors readHxScript(const QString& fileName, QStringList& names);
