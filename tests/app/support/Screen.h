#pragma once

class QWidget;

/// Waits until no window that the program has closed still lies over the widget on the screen,
/// then handles what is pending. The window manager takes the frame of a closed window away in its
/// own time, and until it does, a grab of the screen shows the window as it was.
void waitUntilUncovered(const QWidget& widget);

class QMessageBox;

/// The box and its OK button lie within the screen, and its text scrolls exactly when `scrolls`.
void expectWithinScreen(const QMessageBox& box, bool scrolls);
