#pragma once

#include <QString>

#include <vector>

class QAbstractButton;
class QListWidget;

// A list in which the user selects numbered things: materials, cell kinds or zones.

struct Choice {
    QString text;
    int value = 0;
    bool chosen = true;
};

void fillChoices(QListWidget& list, const std::vector<Choice>& choices);
std::vector<int> chosenValues(const QListWidget& list);

void connectSelectionButtons(QListWidget& list, QAbstractButton& selectAll,
                             QAbstractButton& deselectAll);
/// From the next change of the selection on, the button is enabled while anything is selected.
void enableWithSelection(QListWidget& list, QAbstractButton& button);
