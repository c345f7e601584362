#pragma once

#include "support/TempFiles.h"

#include <variant>

/// Files, of which the first is opened, and the failure or the model that they must give. The
/// model is written as `describe` writes it.
struct ReaderRow {
    const char* what;
    std::vector<FileContent> files;
    std::variant<errors, std::string> expected;
};

/// For each block: "x y z, x y z", then "| kind: corners" with "@ materials" for each kind of a
/// mesh or "| ni x nj x nk" for a grid, then "| name: values" for each function. Blocks are
/// separated by " / ".
std::string describe(const ModelClass& model);

void expectRows(const std::vector<ReaderRow>& rows, const DrawSettings& settings = {});
