#pragma once

#include <QKeySequence>
#include <QPoint>
#include <QStringList>

#include <optional>

class QAbstractItemView;
class QModelIndex;
class QWidget;

// What a user does with the mouse and the keys. Each of these ends with `settle`. Input to a widget
// that is hidden or disabled fails the test.

/// Handles all that is pending: frames, layouts, zero timers and deferred deletions.
void settle();

/// Gives the keys to the widget's window and waits for the window manager to agree.
void activate(QWidget& widget);

/// Without a position: the middle, or the indicator of a check box or a radio button.
void click(QWidget& widget, std::optional<QPoint> position = {},
           Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton);
void clickItem(QAbstractItemView& list, const QModelIndex& item,
               Qt::KeyboardModifiers modifiers = {});
void doubleClickItem(QAbstractItemView& list, const QModelIndex& item);

void pressMouse(QWidget& widget, const QPoint& position, Qt::MouseButtons buttons = Qt::LeftButton);
void moveMouse(QWidget& widget, const QPoint& position, Qt::MouseButtons buttons = Qt::LeftButton);
void releaseMouse(QWidget& widget, const QPoint& position,
                  Qt::MouseButtons buttons = Qt::LeftButton);
/// A press, one move and a release.
void drag(QWidget& widget, const QPoint& from, const QPoint& to,
          Qt::MouseButtons buttons = Qt::LeftButton);
/// Positive is away from the user.
void turnWheel(QWidget& widget, int notches);
void dropFiles(QWidget& widget, const QStringList& paths);

/// Focuses the widget first. Shortcuts take the keys as they would a user's.
void pressKeys(QWidget& widget, const QKeySequence& keys);
/// Replaces the text of a line edit or a spin box, and ends with that key.
void typeInto(QWidget& field, const QString& text, Qt::Key last = Qt::Key_Tab);
