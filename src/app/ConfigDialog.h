/*
 * Declares the preferences dialog, which reaches the settings through the main window and wires
 * its own buttons, so its users need no more than the constructor.
 */
#pragma once

#include <QDialog>

#include <vector>

class Norvexa;
class PreferencePage;
class QListWidget;
class QStackedWidget;

/// The preferences dialog. Edits stay in its pages until they are applied.
class ConfigDialog final : public QDialog {
    Q_OBJECT

public:
    explicit ConfigDialog(Norvexa& window);

private:
    void createPages();
    void addPage(PreferencePage* page, const QString& icon, const QString& title);
    QLayout* createButtons();
    void showSettings();
    bool confirmClosingForLanguage();

    void ok_config();
    void apply_config();
    void reload_config();
    void reset_config();

    // Must outlive the dialog.
    Norvexa& m_window;
    QListWidget* m_pageList;
    QStackedWidget* m_pageStack;
    // In the order of the list rows; the stack owns the pages.
    std::vector<PreferencePage*> m_pages;
};
