#pragma once

#include "model/ModelClass.h"

/// What an operation that builds a model gives: one that is prepared, has its plane fitted and is
/// in no tree, or none and the reason. errNoPoints says that the operation found nothing.
struct DerivedModel {
    std::unique_ptr<ModelClass> model;
    errors status = errNone;
};
