#pragma once

#include "walk/WalkFiles.h"

class QDialog;

/// Fills the dialog in at random and accepts it, or leaves it as it is.
void answerAtRandom(QDialog& dialog, const WalkFiles& files, Dice& dice);
