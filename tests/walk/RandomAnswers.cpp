/*
 * Answers a dialog according to its class: a message box gets one of its buttons, a file, colour
 * or value dialog gets a value, and another dialog a few random inputs. Whatever is still visible
 * after that is accepted. One time in six a dialog other than a message box is left alone, with
 * neither accept nor reject.
 */
#include "walk/RandomAnswers.h"

#include "walk/Inputs.h"
#include "walk/Journal.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>

namespace {

void enterValue(QInputDialog& dialog, Dice& dice)
{
    if (dialog.inputMode() == QInputDialog::IntInput)
        dialog.setIntValue(dice.oneOf({0, 1, 2, 3, 9, dialog.intMaximum()}));
    else if (dialog.inputMode() == QInputDialog::DoubleInput)
        dialog.setDoubleValue(dice.oneOf({dialog.doubleValue(), 0.0, 1e-20, 0.5, 1.5, 1e308}));
    else
        dialog.setTextValue(dice.oneOf<QString>({"", "a \"b\"", "<b>%1", "x.surf", "1"}));
}

void fillForm(QDialog& dialog, Dice& dice)
{
    // From 0 to 11 inputs. One of them may be a button that closes the dialog, so its visibility
    // is asked before each.
    for (int count = dice.below(12); count > 0 && dialog.isVisible(); --count)
        useRandomInput(dialog, dice);
}

void chooseFile(QFileDialog& dialog, const WalkFiles& files, Dice& dice)
{
    const bool saving = dialog.acceptMode() == QFileDialog::AcceptSave;
    const QString path = saving ? files.pathToSave(dice) : files.pathToLoad(dice);
    dialog.selectNameFilter(dice.oneOf(dialog.nameFilters()));
    note({"  choose", path, dialog.selectedNameFilter().left(20)});
    // This is the object name of the field in Qt's own file dialog; a native dialog has no such
    // child.
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
}

} // namespace

void answerAtRandom(QDialog& dialog, const WalkFiles& files, Dice& dice)
{
    note({"  answer", dialog.metaObject()->className(), dialog.windowTitle()});
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        note({"   ", box->text().left(100).simplified()});
        // The click closes the box with the result of that button, so the accept at the end must
        // not be reached.
        dice.oneOf(box->buttons())->click();
        return;
    }
    // Accepting a preview would print.
    if (dice.oneIn(6) || qobject_cast<QPrintPreviewDialog*>(&dialog))
        return;
    if (auto* chooser = qobject_cast<QFileDialog*>(&dialog))
        chooseFile(*chooser, files, dice);
    else if (auto* colors = qobject_cast<QColorDialog*>(&dialog))
        colors->setCurrentColor(dice.oneOf({Qt::black, Qt::white, Qt::darkCyan}));
    else if (auto* input = qobject_cast<QInputDialog*>(&dialog))
        enterValue(*input, dice);
    else
        fillForm(dialog, dice);
    // The inputs may have closed the dialog already, and its result then stands.
    if (dialog.isVisible())
        dialog.accept();
}
