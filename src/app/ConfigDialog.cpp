/*
 * Builds the preferences dialog, a list of icons beside a stack of pages, and moves values between
 * the pages and the view's drawSettings. showSettings() copies the settings into the pages, and
 * apply_config() copies them back, applies them to the view and saves them. Reload and Reset go
 * through the window's loadSettings() and then fill the pages again. The row in the list selects
 * the page by number, so both must be filled in the same order.
 */
#include "app/ConfigDialog.h"

#include "app/ConfigPages.h"
#include "app/Norvexa.h"
#include "app/SettingsFile.h"
#include "view/GLWidget.h"

#include <QBoxLayout>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>

namespace {

constexpr QSize kPageItemSize(100, 80); // Wide enough for the Russian titles.

// Has no parent yet; the dialog becomes its parent through the layout.
QListWidget* createPageList()
{
    auto* list = new QListWidget;
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Static);
    list->setGridSize(kPageItemSize);
    list->setIconSize({48, 48});
    list->setMaximumWidth(110);
    list->setSpacing(12);
    return list;
}

bool isRussian(const DrawSettings& settings)
{
    return settings.language == languageRussian;
}

} // namespace

ConfigDialog::ConfigDialog(Norvexa& window)
    : m_window(window), m_pageList(createPageList()), m_pageStack(new QStackedWidget)
{
    setWindowTitle(tr("Config Dialog"));
    auto* pages = new QHBoxLayout;
    pages->addWidget(m_pageList);
    pages->addWidget(m_pageStack, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(pages, 1);
    column->addSpacing(12);
    column->addLayout(createButtons());

    // The pages must exist first, as showSettings() fills those found in m_pages.
    createPages();
    showSettings();
}

void ConfigDialog::createPages()
{
    addPage(new ConfigurationPage, ":/draw", tr("Draw"));
    addPage(new SelectionPage, ":/selection", tr("Selection"));
    addPage(new SettingsPage, ":/settings", tr("Settings"));
    addPage(new ColorsPage, ":/colors", tr("Colors"));
    // No signal is connected yet, and none is needed: a stacked widget shows the first page added
    // to it.
    m_pageList->setCurrentRow(0);
    connect(m_pageList, &QListWidget::currentRowChanged, m_pageStack,
            &QStackedWidget::setCurrentIndex);
}

// Adds to the list, the stack and m_pages together, which keeps row n and page n the same. The
// stack takes ownership of the page.
void ConfigDialog::addPage(PreferencePage* page, const QString& icon, const QString& title)
{
    auto* item = new QListWidgetItem(QIcon(icon), title, m_pageList);
    item->setTextAlignment(Qt::AlignHCenter);
    // Leaves out the dragging that list items allow by default.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    m_pageStack->addWidget(page);
    m_pages.push_back(page);
}

QLayout* ConfigDialog::createButtons()
{
    auto* row = new QHBoxLayout;
    const auto addButton = [&](const QString& text, auto action) {
        auto* button = new QPushButton(text, this);
        connect(button, &QPushButton::clicked, this, action);
        row->addWidget(button);
        return button;
    };
    row->addStretch(1);
    addButton(tr("Reset"), &ConfigDialog::reset_config);
    addButton(tr("Reload"), &ConfigDialog::reload_config);
    // Of the free width, one part in 13 goes before Reset and twelve go here, which sets the last
    // three buttons apart on the right.
    row->addStretch(12);
    // Otherwise Enter would press the first button, which deletes the settings.
    addButton("Ok", &ConfigDialog::ok_config)->setDefault(true);
    addButton(tr("Apply"), &ConfigDialog::apply_config);
    // Closes without storing, so the view keeps the settings that were last applied.
    addButton(tr("Cancel"), &ConfigDialog::close);
    return row;
}

void ConfigDialog::showSettings()
{
    for (PreferencePage* page : m_pages)
        page->showSettings(m_window.view().drawSettings);
}

bool ConfigDialog::confirmClosingForLanguage()
{
    return QMessageBox::information(
               this, tr("Attention"),
               tr("The language changes when the program restarts. Close the program now?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void ConfigDialog::ok_config()
{
    apply_config();
    close();
}

void ConfigDialog::apply_config()
{
    GLWidget& view = m_window.view();
    // Read before the pages overwrite the language, or the change could not be noticed below.
    const bool wasRussian = isRussian(view.drawSettings);
    for (const PreferencePage* page : m_pages)
        page->storeSettings(view.drawSettings);
    view.applySettings();
    m_window.saveSettings();
    // Asked after saving, so the new language is already stored if the program closes now.
    if (isRussian(view.drawSettings) != wasRussian && confirmClosingForLanguage()) {
        // The dialog goes first: the program ends when the last window is closed.
        close();
        m_window.close();
    }
}

// Edits that were not applied are lost, as the pages are filled again.
void ConfigDialog::reload_config()
{
    m_window.loadSettings();
    showSettings();
}

void ConfigDialog::reset_config()
{
    // Must come before the reload, which would otherwise read the old file back. The result is
    // ignored, so a file that does not exist is no obstacle.
    QFile::remove(settingsPath());
    reload_config();
}
