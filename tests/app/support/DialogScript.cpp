/*
 * Answers modal dialogs from inside their own event loops. An event filter on the application sees
 * a dialog being shown and schedules handle with a zero timer; handle takes the next queued
 * answer, or the fallback, runs it, and rejects a dialog left open so that the test can go on. The
 * typed helpers wrap their work in expect, which checks the dialog's class first.
 */
#include "app/support/DialogScript.h"

#include "app/support/Input.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

std::string describe(const QDialog& dialog)
{
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    return QString("%1 \"%2\" %3")
        .arg(dialog.metaObject()->className(), dialog.windowTitle(), box ? box->text() : "")
        .toStdString();
}

} // namespace

DialogScript::DialogScript()
    : m_fallback([](QDialog& dialog) { ADD_FAILURE() << "Unexpected " << describe(dialog); })
{
    // The helpers look for Qt child widgets, which a native dialog would not have.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    qApp->installEventFilter(this);
}

DialogScript::~DialogScript()
{
    EXPECT_EQ(m_answers.size(), 0U) << "A dialog that was expected did not appear";
}

template <typename Dialog, typename Use>
void DialogScript::expect(Use use)
{
    answer([use](QDialog& dialog) {
        auto* expected = qobject_cast<Dialog*>(&dialog);
        // The assertion leaves just this lambda; handle then rejects the dialog of the wrong
        // class.
        ASSERT_TRUE(expected) << "Expected a " << Dialog::staticMetaObject.className() << ", got "
                              << describe(dialog);
        use(*expected);
    });
}

void DialogScript::answerMessage(QMessageBox::StandardButton button)
{
    expect<QMessageBox>([button](QMessageBox& box) {
        ASSERT_TRUE(box.button(button)) << "No such button in " << describe(box);
        box.button(button)->click();
    });
}

void DialogScript::enterValue(const QString& text)
{
    expect<QInputDialog>([text](QInputDialog& dialog) {
        // A spin box holds a line edit of its own, so it is looked for first.
        QWidget* field = dialog.findChild<QAbstractSpinBox*>();
        typeInto(field ? *field : *dialog.findChild<QLineEdit*>(), text);
        dialog.accept();
    });
}

void DialogScript::chooseFiles(const QStringList& paths)
{
    expect<QFileDialog>([paths](QFileDialog& dialog) {
        dialog.findChild<QLineEdit*>("fileNameEdit")
            ->setText(paths.size() == 1 ? paths.front() : '"' + paths.join("\" \"") + '"');
        // accept is protected in QFileDialog but public in QDialog; as it is virtual, the file
        // dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
}

void DialogScript::chooseColor(const QColor& color)
{
    expect<QColorDialog>([color](QColorDialog& dialog) {
        dialog.setCurrentColor(color);
        dialog.accept();
    });
}

void DialogScript::answer(Answer answer)
{
    m_answers.push_back(std::move(answer));
}

void DialogScript::cancel()
{
    answer([](QDialog&) {});
}

ShownMessage DialogScript::lastMessage() const
{
    return m_messages.empty() ? ShownMessage() : m_messages.back();
}

bool DialogScript::eventFilter(QObject* watched, QEvent* event)
{
    // Spontaneous show events come from the window system, as when a window is restored, and would
    // use up a second answer.
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    // The timer fires in the dialog's own event loop.
    if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal())
        QTimer::singleShot(0, dialog, [this, dialog] { handle(*dialog); });
    return false;
}

void DialogScript::handle(QDialog& dialog)
{
    if (const auto* box = qobject_cast<QMessageBox*>(&dialog))
        m_messages.push_back({box->windowTitle(), box->text()});
    Answer next = m_fallback;
    if (!m_answers.empty()) {
        // Taken off the queue before it runs, because it may open a further dialog, whose handle
        // must find the next answer in front.
        next = std::move(m_answers.front());
        m_answers.pop_front();
    }
    activate(dialog);
    // The answer may delete the dialog, and the pointer then turns null.
    const QPointer<QDialog> alive(&dialog);
    next(dialog);
    if (alive && dialog.isVisible())
        dialog.reject();
}
