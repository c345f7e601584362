#pragma once

#include "walk/Dice.h"

#include <QWidget>

/// Clicks, types into or chooses from one of the inputs of the form that a user can reach.
void useRandomInput(QWidget& form, Dice& dice);

Qt::KeyboardModifiers randomModifiers(Dice& dice);
