/*
 * Simulates mouse, wheel, drop and key input on widgets and then lets Qt catch up. Clicks and keys
 * go through QTest once activate has made the window active; presses, moves, releases, wheel turns
 * and drops are built here as events and sent straight to the widget. They settle afterwards, so a
 * caller can read the result at once. Failed checks are recorded but do not stop the input.
 */
#include "app/support/Input.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void expectUsable(const QWidget& widget)
{
    EXPECT_TRUE(widget.isVisible()) << qPrintable(widget.objectName()) << " is hidden";
    EXPECT_TRUE(widget.isEnabled()) << qPrintable(widget.objectName()) << " is disabled";
}

QPoint clickPointOf(const QWidget& widget)
{
    const bool hasIndicator =
        qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget);
    // The middle of a wide check box may lie past its text, where a click does not toggle it, so
    // the indicator is aimed at: (6, 10) for a height of 20.
    return hasIndicator ? QPoint(6, widget.height() / 2) : widget.rect().center();
}

void sendMouse(QWidget& widget, QEvent::Type type, const QPoint& position, Qt::MouseButton changed,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, position, widget.mapToGlobal(position), changed, held, {});
    QApplication::sendEvent(&widget, &event);
    settle();
}

/// One event a button, as a mouse sends them.
void switchButtons(QWidget& widget, QEvent::Type type, const QPoint& position,
                   Qt::MouseButtons buttons)
{
    // Tracks what is down after each event, as Qt reports it. Pressing left and right gives left,
    // then both; releasing them gives right, then none.
    Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::NoButton : buttons;
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (buttons & button)
            sendMouse(widget, type, position, button, held ^= button);
}

void focus(QWidget& widget)
{
    expectUsable(widget);
    // Activation precedes setFocus, since a widget gets the keys just while its window is active.
    activate(widget);
    widget.setFocus();
}

} // namespace

void settle()
{
    // One round may cause the next: a deletion, a layout, an exposure, a frame.
    for (int round = 0; round < 3; ++round) {
        // Deferred deletions are sent by hand, since processing events alone may leave them
        // pending.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QGuiApplication::sync();
    }
}

void activate(QWidget& widget)
{
    QWidget* window = widget.window();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window, 30'000));
    if (QApplication::activeWindow() != window)
        window->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 30'000));
}

void click(QWidget& widget, std::optional<QPoint> position, Qt::KeyboardModifiers modifiers,
           Qt::MouseButton button)
{
    expectUsable(widget);
    activate(widget);
    QTest::mouseClick(&widget, button, modifiers, position.value_or(clickPointOf(widget)));
    settle();
}

void clickItem(QAbstractItemView& list, const QModelIndex& item, Qt::KeyboardModifiers modifiers)
{
    // Scrolling comes first, because the item's rectangle is relative to the viewport and changes
    // as the list scrolls.
    list.scrollTo(item);
    click(*list.viewport(), list.visualRect(item).center(), modifiers);
}

void doubleClickItem(QAbstractItemView& list, const QModelIndex& item)
{
    clickItem(list, item);
    // Read after clickItem, which may have scrolled the list. The release at the end leaves no
    // button down.
    const QPoint position = list.visualRect(item).center();
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, position);
    releaseMouse(*list.viewport(), position);
}

void pressMouse(QWidget& widget, const QPoint& position, Qt::MouseButtons buttons)
{
    expectUsable(widget);
    switchButtons(widget, QEvent::MouseButtonPress, position, buttons);
}

void moveMouse(QWidget& widget, const QPoint& position, Qt::MouseButtons buttons)
{
    // A move changes no button; the held ones make it a drag.
    sendMouse(widget, QEvent::MouseMove, position, Qt::NoButton, buttons);
}

void releaseMouse(QWidget& widget, const QPoint& position, Qt::MouseButtons buttons)
{
    switchButtons(widget, QEvent::MouseButtonRelease, position, buttons);
}

void drag(QWidget& widget, const QPoint& from, const QPoint& to, Qt::MouseButtons buttons)
{
    pressMouse(widget, from, buttons);
    moveMouse(widget, to, buttons);
    releaseMouse(widget, to, buttons);
}

void turnWheel(QWidget& widget, int notches)
{
    expectUsable(widget);
    const QPoint position = widget.rect().center();
    // One notch is DefaultDeltasPerStep, which is 120, so 2 notches give 240 and -1 gives -120.
    QWheelEvent event(position, widget.mapToGlobal(position), {},
                      {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
    settle();
}

void dropFiles(QWidget& widget, const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    QMimeData data;
    data.setUrls(urls);
    // The enter event comes first because a widget decides there whether it takes the files. Both
    // events point to data, which must outlive them.
    QDragEnterEvent enter(widget.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&widget, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(widget.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&widget, &drop);
    settle();
}

void pressKeys(QWidget& widget, const QKeySequence& keys)
{
    focus(widget);
    QTest::keySequence(&widget, keys);
    settle();
}

void typeInto(QWidget& field, const QString& text, Qt::Key last)
{
    focus(field);
    QTest::keySequence(&field, QKeySequence::SelectAll);
    // Typed characters replace the selection, but an empty text types none, so Backspace clears
    // the field.
    if (text.isEmpty())
        QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, text);
    QTest::keyClick(&field, last);
    settle();
}
