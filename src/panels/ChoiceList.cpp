/*
 * Fills a list widget from choices and reads the selection back. Each row carries its number under
 * Qt::UserRole, which is what `chosenValues` returns, so the texts play no part in identifying a
 * row. The buttons are wired to the widget's own selection slots and signal.
 */
#include "panels/ChoiceList.h"

#include <QAbstractButton>
#include <QListWidget>

void fillChoices(QListWidget& list, const std::vector<Choice>& choices)
{
    list.clear();
    for (const Choice& choice : choices)
        (new QListWidgetItem(choice.text, &list))->setData(Qt::UserRole, choice.value);

    // Selecting run by run, and all at once, stays quick with thousands of rows.
    const auto indexOf = [&](auto row) {
        return list.model()->index(static_cast<int>(row - choices.begin()), 0);
    };
    QItemSelection selection;
    // Rows chosen as yes, yes, no, yes give the runs 0 to 1 and 3 to 3. With only unchosen rows
    // left, both searches stop at `choices.end()` and nothing is added.
    for (auto end = choices.begin(); end != choices.end();) {
        const auto first = std::ranges::find(end, choices.end(), true, &Choice::chosen);
        end = std::ranges::find(first, choices.end(), false, &Choice::chosen);
        if (first != end)
            selection.select(indexOf(first), indexOf(end - 1));
    }
    list.selectionModel()->select(selection, QItemSelectionModel::Select);
}

std::vector<int> chosenValues(const QListWidget& list)
{
    const QList<QListWidgetItem*> items = list.selectedItems();
    std::vector<int> values;
    values.reserve(items.size());
    for (const QListWidgetItem* item : items)
        values.push_back(item->data(Qt::UserRole).toInt());
    return values;
}

void connectSelectionButtons(QListWidget& list, QAbstractButton& selectAll,
                             QAbstractButton& deselectAll)
{
    QObject::connect(&selectAll, &QAbstractButton::clicked, &list, &QListWidget::selectAll);
    QObject::connect(&deselectAll, &QAbstractButton::clicked, &list, &QListWidget::clearSelection);
}

void enableWithSelection(QListWidget& list, QAbstractButton& button)
{
    // The button is the context object, so the connection ends with it and the lambda does not use
    // its reference afterwards.
    QObject::connect(&list, &QListWidget::itemSelectionChanged, &button, [&list, &button] {
        button.setEnabled(list.selectionModel()->hasSelection());
    });
}
