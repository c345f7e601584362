#pragma once

#include "formats/Save.h"
#include "support/ShownModel.h"
#include "support/TempFiles.h"

#include <memory>
#include <string>
#include <utility>

template <typename... Blocks>
std::unique_ptr<ModelClass> modelToSave(std::unique_ptr<Blocks>... blocks)
{
    auto model = makeModel(std::move(blocks)...);
    model->name = "part";
    return model;
}

/// The mesh "wall" has one cell of every kind, with materials 1 to 8, on the corners of the unit
/// cube. The grid "core" is that cube moved by 2 along x. "heat 0" is x + 2 y + 4 z.
std::unique_ptr<ModelClass> everyKindModel();

/// Saves into a temporary folder and gives the file with that suffix.
std::string savedBytes(const ModelClass& model, SaveFormat format, const QString& suffix,
                       const DrawSettings& settings = {});
