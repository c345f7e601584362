/*
 * Picks one reachable widget of a form and operates it in the way its class allows: a click, a
 * row, a tab, typed text or a key press. useRandomInput gathers the candidates, lets the dice
 * favour names that have come up least, gives the chosen widget the focus and hands it to use,
 * which tells the widget classes apart. The choices all come from the Dice passed in, so a walk
 * can be repeated as long as the form offers the same widgets.
 */
#include "walk/Inputs.h"

#include "app/support/Input.h"
#include "walk/Journal.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>

#include <limits>

namespace {

QString randomNumber(Dice& dice)
{
    // One time in four the text is a harder one, such as nothing, an infinity, a number too large
    // for float or int, or a decimal comma.
    if (dice.oneIn(4))
        return dice.oneOf({"", "nan", "inf", "-inf", "1e308", "-1e308", "3e38", "1e-320", "-7",
                           "2147483648", "0,5", "x"});
    return dice.oneOf({"0", "0", "1", "1", "2", "3", "-1", "0.5", "-0.25", "12"});
}

/// Several numbers make a vector or a list.
QString randomText(Dice& dice)
{
    QStringList numbers;
    // One number and three numbers each come up three times in seven, two numbers once in seven.
    for (int count = dice.oneOf({1, 1, 1, 2, 3, 3, 3}); count > 0; --count)
        numbers << randomNumber(dice);
    return numbers.join(';');
}

// Return confirms the text. One time in four End takes its place and just moves the cursor, so the
// text waits in the field until something else, such as a loss of focus, acts on it.
void type(QWidget& field, const QString& text, Dice& dice)
{
    const bool confirmed = !dice.oneIn(4);
    note({"  type", '"' + text + '"', confirmed ? "and Return" : ""});
    typeInto(field, text, confirmed ? Qt::Key_Return : Qt::Key_End);
}

void pressOneOf(QWidget& input, std::initializer_list<Qt::Key> keys, Dice& dice)
{
    const Qt::Key key = dice.oneOf(keys);
    note({"  press", QKeySequence(key).toString()});
    QTest::keyClick(&input, key);
}

void clickRow(QListWidget& list, Dice& dice)
{
    // An empty list has no row to roll for: below(0) would divide by zero.
    if (list.count() == 0)
        return;
    const QListWidgetItem* row = list.item(dice.below(list.count()));
    note({"  click row", row->text()});
    // The scrolling comes first, because the click goes to the place that the row then has in the
    // viewport.
    list.scrollToItem(row);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, randomModifiers(dice),
                      list.visualItemRect(row).center());
}

/// What a program may hand a combo box: a row that is not there, which leaves it with none.
void chooseMissingRow(QComboBox& box, Dice& dice)
{
    // Valid rows end at count() - 1, so a box of 5 rows gets -1, 5 or 12.
    const int row = dice.oneOf({-1, -1, box.count(), box.count() + 7});
    note({"  choose missing row", QString::number(row)});
    box.setCurrentIndex(row);
}

/// What a program may hand a spin box: a value past either end, which it takes as that end.
void setOutOfRange(QSpinBox& box, Dice& dice)
{
    const int value =
        dice.oneOf({box.minimum() - 1, box.maximum() + 1, std::numeric_limits<int>::min(),
                    std::numeric_limits<int>::max()});
    note({"  set out of range", QString::number(value)});
    box.setValue(value);
}

// The order of the tests matters. The branches for combo and spin boxes also roll the dice, and a
// box whose roll fails falls through to the general ones below: a combo box to the key presses, a
// QSpinBox, being a QAbstractSpinBox too, to typing or stepping.
void use(QWidget& input, Dice& dice)
{
    auto* combo = qobject_cast<QComboBox*>(&input);
    auto* spin = qobject_cast<QSpinBox*>(&input);
    if (auto* button = qobject_cast<QAbstractButton*>(&input))
        button->click();
    else if (auto* list = qobject_cast<QListWidget*>(&input))
        clickRow(*list, dice);
    else if (auto* tabs = qobject_cast<QTabBar*>(&input))
        tabs->setCurrentIndex(dice.below(tabs->count()));
    else if (qobject_cast<QLineEdit*>(&input))
        type(input, randomText(dice), dice);
    else if (combo && dice.oneIn(2))
        chooseMissingRow(*combo, dice);
    else if (spin && dice.oneIn(4))
        setOutOfRange(*spin, dice);
    else if (!qobject_cast<QAbstractSpinBox*>(&input))
        pressOneOf(input, {Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Home, Qt::Key_End},
                   dice);
    else if (dice.oneIn(2))
        type(input, randomNumber(dice), dice);
    else
        pressOneOf(input, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp}, dice);
}

template <typename... Classes>
bool isOneOf(const QWidget* widget)
{
    // A null widget fits no class, so a widget without a parent needs no test of its own.
    return (qobject_cast<const Classes*>(widget) || ...);
}

bool isUsableInput(const QWidget* widget)
{
    // The line edit inside a spin box is left out, as the spin box around it is already an input.
    return widget->isVisible() && widget->isEnabled() &&
           !isOneOf<QAbstractSpinBox>(widget->parentWidget()) &&
           isOneOf<QAbstractButton, QAbstractSpinBox, QComboBox, QLineEdit, QListWidget, QSlider,
                   QTabBar>(widget);
}

} // namespace

void useRandomInput(QWidget& form, Dice& dice)
{
    std::vector<QWidget*> inputs;
    std::ranges::copy_if(form.findChildren<QWidget*>(), std::back_inserter(inputs), isUsableInput);
    if (inputs.empty())
        return;
    const QPointer<QWidget> input = dice.rareOneOf(inputs);
    note({"  use", input->metaObject()->className(), input->objectName()});
    // The field that loses the focus may act on what it holds, as the isosurface count does, and
    // a new active model can take the panel of the input away.
    input->setFocus();
    settle();
    // The QPointer is null if the widget was deleted meanwhile; a hidden or disabled one counts as
    // gone too.
    if (!input || !isUsableInput(input)) {
        note({"  gone with the focus"});
        return;
    }
    use(*input, dice);
}

Qt::KeyboardModifiers randomModifiers(Dice& dice)
{
    return dice.oneOf({Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier});
}
