#pragma once

#include "model/ModelClass.h"
#include "support/Blocks.h"

/// A model that holds these blocks and nothing else.
template <typename... Blocks>
std::unique_ptr<ModelClass> makeModel(std::unique_ptr<Blocks>... blocks)
{
    auto model = std::make_unique<ModelClass>();
    const auto add = [&]<typename Block>(std::unique_ptr<Block>& block) {
        if constexpr (std::is_same_v<Block, MeshClass>)
            model->meshes.push_back(std::move(block));
        else
            model->grids.push_back(std::move(block));
    };
    (add(blocks), ...);
    return model;
}

/// A prepared model of these blocks, with all zones shown and its view up to date. The functions
/// of the first block are named "v0", "v1", ... and "c0", "c1", ...
template <typename... Blocks>
std::unique_ptr<ModelClass> makeShownModel(std::unique_ptr<Blocks>... blocks)
{
    auto model = makeModel(std::move(blocks)...);
    const BasicClass& first = *model->blocks().front();
    for (int function = 0; function < first.CountOfFunctions(); ++function)
        model->vertexFunctionNames << QString("v%1").arg(function);
    for (int function = 0; function < first.CountOfCellFunctions(); ++function)
        model->cellFunctionNames << QString("c%1").arg(function);
    model->settleModes();
    model->showAllZones();
    throwIfFailed(model->prepareData());
    model->updateView();
    return model;
}
