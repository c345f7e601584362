#pragma once

#include "model/ModelClass.h"
#include "walk/Dice.h"

/// A small prepared model: meshes, grids or both, with or without materials and functions, now and
/// then with values that are not finite or hardly so.
std::unique_ptr<ModelClass> randomModel(Dice& dice);

/// The bytes of a file, cut short or with some of their words replaced.
QByteArray damaged(QByteArray bytes, Dice& dice);
