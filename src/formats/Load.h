#pragma once

#include "base/DrawSettings.h"
#include "base/Errors.h"

#include <QStringList>

#include <utility>
#include <vector>

class ModelClass;

bool isSupportedFile(const QString& fileName);

/// Reads the file into a new model, names it and shows all its zones; `prepareData` follows. After
/// a failure the model is only fit to be deleted.
errors loadFile(ModelClass& model, const QString& fileName, const DrawSettings& settings);

/// Appends the file names that a ".hx" load script lists, as they stand in it.
errors readHxScript(const QString& fileName, QStringList& names);

bool isModelList(const QString& fileName);

/// What a load script leads to, with the scripts that it names and those that they name.
struct ModelListContents {
    /// The model files in the order of the scripts, each of them once however many scripts name
    /// it. A name is taken relative to the folder of its script.
    QStringList models;
    /// The scripts below the first one that could not be read.
    std::vector<std::pair<QString, errors>> failures;
};

/// Every script is read at most once, so that scripts that name each other end. Returns the
/// status of reading the first script.
errors expandModelList(const QString& fileName, ModelListContents& contents);
