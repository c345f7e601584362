#pragma once

#include "base/Errors.h"

#include <QString>

#include <string_view>

/// Loads the bytes as a file with that suffix, prepares the model and builds what each face mode
/// shows. The bytes after a line "==companion==" go into the companion file of the format.
/// Aborts when a model that loaded has other functions than it names.
errors runFuzzInput(const QString& suffix, std::string_view bytes);
