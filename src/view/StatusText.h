#pragma once

#include <QString>

class ModelClass;

/// The model's box, and what is picked in it.
QString statusText(const ModelClass& model);
