/*
 * Sends made-up mouse events to the view and the Objects tree. Each gesture builds a Mouse, which
 * carries the position, the modifiers and the set of held buttons from one event to the next. In
 * the view, positions are rolled around the centre in per cent of the size; in the tree, they
 * follow from the chosen row and column.
 */
#include "walk/MouseSteps.h"

#include "app/support/Input.h"
#include "walk/Inputs.h"
#include "walk/Journal.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

#include <array>
#include <span>

namespace {

/// Events that go straight to the widget, so that the real pointer plays no part.
struct Mouse {
    QWidget& widget;
    Qt::KeyboardModifiers modifiers;
    QPoint position;
    Qt::MouseButtons buttons = Qt::NoButton;

    void send(QEvent::Type type, Qt::MouseButton button)
    {
        // Qt events tell the buttons held after the event, so a release takes its button out
        // first. A move passes NoButton, which is 0 and leaves the set as it is.
        buttons.setFlag(button, type != QEvent::MouseButtonRelease);
        QMouseEvent event(type, position, button, buttons, modifiers);
        QApplication::sendEvent(&widget, &event);
    }

    void click(Qt::MouseButton button, QEvent::Type press = QEvent::MouseButtonPress)
    {
        send(press, button);
        send(QEvent::MouseButtonRelease, button);
    }
};

/// At most `reach` per cent of the widget's size from its centre.
QPoint randomPosition(const QWidget& widget, int reach, Dice& dice)
{
    // With a reach of 40, x lies between 10 and 90 per cent: 64 to 576 in a widget 640 wide. A
    // reach above 50 can leave the widget.
    const int x = 50 + dice.between(-reach, reach);
    const int y = 50 + dice.between(-reach, reach);
    return {widget.width() * x / 100, widget.height() * y / 100};
}

Qt::MouseButton randomButton(Dice& dice)
{
    return dice.oneOf({Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
}

std::vector<QTreeWidgetItem*> rowsOf(QTreeWidget& tree)
{
    std::vector<QTreeWidgetItem*> rows;
    for (QTreeWidgetItemIterator row(&tree); *row; ++row)
        rows.push_back(*row);
    return rows;
}

} // namespace

void clickInView(QWidget& view, Dice& dice)
{
    // Braces evaluate their parts from left to right, so the rolls come in the same order with
    // every compiler.
    Mouse mouse{view, randomModifiers(dice), randomPosition(view, dice.oneOf({0, 15, 40}), dice)};
    note({"  click with", QKeySequence(static_cast<int>(mouse.modifiers)).toString()});
    mouse.click(randomButton(dice));
}

void dragInView(QWidget& view, Dice& dice)
{
    Mouse mouse{view, randomModifiers(dice), randomPosition(view, 50, dice)};
    const std::array buttons{randomButton(dice), randomButton(dice)};
    // The second button counts one time in four, and it may be the same as the first.
    const std::span pressed = std::span(buttons).first(dice.oneIn(4) ? 2 : 1);
    for (const Qt::MouseButton button : pressed)
        mouse.send(QEvent::MouseButtonPress, button);
    for (int count = dice.between(1, 3); count > 0; --count) {
        mouse.position = randomPosition(view, 60, dice);
        mouse.send(QEvent::MouseMove, Qt::NoButton);
    }
    settle();
    // The Mouse ends here, so the events of later gestures do not list the button as held,
    // although the view has had no release.
    if (dice.oneIn(10))
        return;
    for (const Qt::MouseButton button : pressed)
        mouse.send(QEvent::MouseButtonRelease, button);
}

void clickObjectsRow(QTreeWidget& objects, Dice& dice)
{
    const QTreeWidgetItem* row = dice.oneOf(rowsOf(objects));
    const int column = dice.oneIn(8) ? dice.between(1, 2) : 0;
    const bool twice = dice.oneIn(2);
    note({twice ? "  double-click" : "  click", row->text(0), "column", QString::number(column)});
    // Unfolds the branches above the row and brings it into view; its rectangle is read only after
    // that.
    objects.scrollToItem(row);
    const int right = objects.columnViewportPosition(column) + objects.columnWidth(column);
    Mouse mouse{*objects.viewport(),
                randomModifiers(dice),
                {right - 3, objects.visualItemRect(row).center().y()}};
    mouse.click(Qt::LeftButton);
    // As in a real double click, a whole click precedes the double-click event, which takes the
    // place of the second press.
    if (twice)
        mouse.click(Qt::LeftButton, QEvent::MouseButtonDblClick);
}
