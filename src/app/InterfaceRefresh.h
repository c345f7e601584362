#pragma once

#include <QString>

class GLWidget;
class PanelManager;

namespace Ui {
class MainWindow;
}

// What the window offers and shows follows from the model list and the active model.

QString windowTitleFor(const GLWidget& view);

/// Enables the actions that have something to work on, and checks the tools that are in use.
void refreshCommands(const Ui::MainWindow& ui, const GLWidget& view);

/// Checks the display modes of the active model.
void refreshModes(const Ui::MainWindow& ui, const GLWidget& view);
void refreshFaceModes(const Ui::MainWindow& ui, const GLWidget& view);

/// Opens the panels that the active model has use for, closes the others, and refills them.
void refreshPanels(PanelManager& panels, const GLWidget& view);
/// Only those that come and go with a face mode.
void refreshFaceModePanels(PanelManager& panels, const GLWidget& view);
void refreshLegend(PanelManager& panels, const GLWidget& view);
