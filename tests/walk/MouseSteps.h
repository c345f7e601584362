#pragma once

#include "walk/Dice.h"

class QTreeWidget;
class QWidget;

void clickInView(QWidget& view, Dice& dice);
/// Now and then a button stays down, and the next steps happen in the middle of the drag.
void dragInView(QWidget& view, Dice& dice);
/// Once or twice, in any column.
void clickObjectsRow(QTreeWidget& objects, Dice& dice);
